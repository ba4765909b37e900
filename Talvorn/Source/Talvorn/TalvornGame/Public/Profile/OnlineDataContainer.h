#pragma once

#include "OrvexEnvironment.h"

/// The part of a record that a conversion reads.
DECLARE_ENUM(EDataSource, data, server_data, root);

/// One downloaded record of game data. The member names are the back end's keys.
struct FOnlineData {
    DECLARE_STRUCT(FOnlineData)
    /// Empty for a record that is absent.
    FString id;
    FString unique_key;
    FDateTime updated_at;
    /// The whole record, as it was received.
    FJsonValue root;
    FJsonValue data;
    FJsonValue server_data;

    const FJsonValue& GetSource(EDataSource Source) const;
};

using FOnlineDataList = std::vector<FOnlineData>;

/// Every record of game data, by kind.
struct FOnlineDataContainer {
    DECLARE_STRUCT(FOnlineDataContainer)
    FOnlineData m_OrvexEnvironment;
    FOnlineData m_GlobalGameData;
    FOnlineData m_StoryModeData;
    FOnlineData m_CampaignModeData;
    FOnlineDataList m_RemoteMissions;
    FOnlineData m_ResourceMissionsData;
    FOnlineDataList m_Challenges;
    FOnlineDataList m_ChallengeTemplates;
    FOnlineDataList m_LeagueRaidTactics;
    FOnlineDataList m_LeaguePerks;
    FOnlineDataList m_LeaguePerkTrees;
    FOnlineDataList m_LeagueRaidTemplates;
    FOnlineDataList m_ArenaSeasons;
    FOnlineDataList m_ArenaSeasonTemplates;
    FOnlineDataList m_Promotions;
    FOnlineDataList m_PromotionTemplates;
    FOnlineDataList m_Characters;
    FOnlineDataList m_CharacterSkills;
    FOnlineDataList m_Gear;
    FOnlineDataList m_AIGearSets;
    FOnlineDataList m_AIBehaviorDefinitions;
    FOnlineDataList m_Talents;
    FOnlineDataList m_StoreItems;
    FOnlineDataList m_LootTables;
    FOnlineDataList m_DailyBonusCalendar;
    FOnlineDataList m_DeviceProfiles;
};

/// What turns the client's records into the back end's.
struct FOnlineDataContainerDiff {
    DECLARE_STRUCT(FOnlineDataContainerDiff)
    FOnlineDataContainer m_NewOnlineDataContainer;
    FOnlineDataContainer m_DeletedOnlineDataContainer;
};

/// The body of "get_online_game_data".
struct FGetOnlineDataContainerRequest {
    DECLARE_STRUCT(FGetOnlineDataContainerRequest)
    FOrvexEnvironment m_OrvexEnvironment;
    FOnlineDataContainer m_OnlineDataContainer;

    /// A record travels as its identity and time stamp alone.
    FJsonValue ToBody() const;
};

/// The reply of "get_online_game_data".
struct FGetOnlineDataContainerResponse {
    DECLARE_STRUCT(FGetOnlineDataContainerResponse)
    FOnlineDataContainerDiff m_OnlineDataContainerDiff;

    /// Also keeps each new record whole, in its `root`.
    static FGetOnlineDataContainerResponse FromReply(FJsonValue Reply);
};
