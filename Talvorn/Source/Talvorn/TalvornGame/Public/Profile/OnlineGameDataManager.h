#pragma once

#include "Object/SaveGame.h"
#include "Profile/OnlineDataContainer.h"
#include "Profile/Records/GlobalGameData.h"
#include "Profile/Records/ModeRecords.h"

class UStoreItemData;
struct FOrvexResponse;

/// The game data as typed records. It is never saved: each refresh rebuilds it from the cached records.
class UOnlineGameDataManagerPrivateImp : public UObject {
    DECLARE_CLASS(UOnlineGameDataManagerPrivateImp, UObject)
public:
    /// Chat stays off unless the back end says otherwise.
    UOnlineGameDataManagerPrivateImp() { OrvexEnvironment.DisableGlobalChat = true; }

    FOrvexEnvironment OrvexEnvironment;
    FGlobalGameData GlobalGameData;
    /// Stays empty: the story's battles are those of the first campaign.
    FStoryModeData StoryModeData;
    FCampaignModeData CampaignModeData;
    std::vector<FRemoteMission> RemoteMissions;
    FResourceMissionsData ResourceMissionsData;
    std::vector<FChallenge> Challenges;
    std::vector<FChallengeTemplate> ChallengeTemplates;
    std::vector<FLeagueRaidTemplate> LeagueRaidTemplates;
    std::vector<FLeagueRaidTactic> LeagueRaidTactics;
    std::vector<FLeaguePerkTree> LeaguePerkTrees;
    std::vector<FLeaguePerk> LeaguePerks;
    std::vector<FArenaSeason> ArenaSeasons;
    std::vector<FArenaSeasonTemplate> ArenaSeasonTemplates;
    std::vector<FCharacterBaseStats> Characters;
    std::vector<TObjectPtr<UCharacterSkill>> CharacterSkills;
    std::vector<TObjectPtr<UGearBaseStats>> Gear;
    std::vector<FAIGearSet> AIGearSets;
    std::vector<FAIBehaviorDefinition> AIBehaviorDefinitions;
    std::vector<TObjectPtr<UTalent>> Talents;
    std::vector<TObjectPtr<UStoreItemData>> StoreItems;
    std::vector<FLootTable> LootTables;
    std::vector<FDailyBonusCalendar> DailyBonusCalendars;
    std::vector<FPromotion> Promotions;
    std::vector<FPromotionTemplate> PromotionTemplates;
};

/// The back end's game data. A copy is kept in a save slot, and every start and restart downloads what has changed.
class UOnlineGameDataManager : public USaveGame {
    DECLARE_CLASS(UOnlineGameDataManager, USaveGame)
public:
    using FOnLoaded = TDelegate<void(UOnlineGameDataManager*)>;

    static constexpr std::string_view SlotName = "CachedData";
    /// A slot of any other version is thrown away.
    static constexpr int32 CurrentVersion = 2;

    /// OnLoaded runs later, once a refresh has succeeded. After a failure the player is asked to try again.
    static void LoadCachedDataAndRefresh(FOnLoaded OnLoaded);

    const FOrvexEnvironment& GetOrvexEnvironment() const { return m_PrivateImp->OrvexEnvironment; }
    const FGlobalGameData& GetGlobalGameData() const { return m_PrivateImp->GlobalGameData; }
    const FCampaignModeData& GetCampaignModeData() const { return m_PrivateImp->CampaignModeData; }
    const std::vector<FChallenge>& GetChallenges() const { return m_PrivateImp->Challenges; }
    /// The challenge event whose dates hold at that moment, on the server's clock; null between events. The game data
    /// holds the next event beside the running one, so a game left running across the calendar's turn finds it here.
    const FChallenge* FindRunningChallenge(FDateTime Now) const;
    const std::vector<FChallengeTemplate>& GetChallengeTemplates() const { return m_PrivateImp->ChallengeTemplates; }
    const std::vector<FLeagueRaidTactic>& GetLeagueRaidTactics() const { return m_PrivateImp->LeagueRaidTactics; }
    const std::vector<FLeagueRaidTemplate>& GetLeagueRaidTemplates() const { return m_PrivateImp->LeagueRaidTemplates; }
    const std::vector<FLeaguePerk>& GetLeaguePerks() const { return m_PrivateImp->LeaguePerks; }
    const std::vector<FLeaguePerkTree>& GetLeaguePerkTrees() const { return m_PrivateImp->LeaguePerkTrees; }
    const std::vector<FArenaSeason>& GetArenaSeasons() const { return m_PrivateImp->ArenaSeasons; }
    const std::vector<FArenaSeasonTemplate>& GetArenaSeasonTemplates() const {
        return m_PrivateImp->ArenaSeasonTemplates;
    }
    const std::vector<FCharacterBaseStats>& GetCharacters() const { return m_PrivateImp->Characters; }
    const std::vector<TObjectPtr<UGearBaseStats>>& GetGear() const { return m_PrivateImp->Gear; }
    const std::vector<FAIGearSet>& GetAIGearSets() const { return m_PrivateImp->AIGearSets; }
    const std::vector<TObjectPtr<UTalent>>& GetTalents() const { return m_PrivateImp->Talents; }
    const std::vector<FLootTable>& GetLootTables() const { return m_PrivateImp->LootTables; }
    const std::vector<FDailyBonusCalendar>& GetDailyBonusCalendars() const { return m_PrivateImp->DailyBonusCalendars; }

    // The steps of a refresh.

    static void MergeNewRecords(FOnlineDataContainer& Cached, FOnlineDataContainer Received);
    /// Records match by key, or by id when neither has a key. One that matches none is appended.
    static void MergeNewRecordsIntoArray(FOnlineDataList Received, FOnlineDataList& Cached);
    /// Removes from the lists every record with the key or the id of a deleted one.
    static void RemoveDeletedRecords(FOnlineDataContainer& Cached, const FOnlineDataContainer& Deleted);
    static void RebuildTypedData(UOnlineGameDataManagerPrivateImp& Typed, const FOnlineDataContainer& Records);
    /// Types the environment record, and has the plug-in send its build number with every request.
    static void ApplyEnvironmentBuildNumber(UOnlineGameDataManagerPrivateImp& Typed,
                                            const FOnlineDataContainer& Records);
    void SaveToSlot();

    /// False, with Out untouched, when that part of the record is no object.
    template <class T>
    static bool ConvertRecordToStruct(const FOnlineData& Record, T& Out, EDataSource Source = EDataSource::data) {
        return Record.GetSource(Source).IsObject() && FillFromJson(Out, Record.GetSource(Source));
    }

    /// Null, with nothing created, unless the "__type" of the record's data names a concrete `T`.
    template <class T>
    static T* ConvertRecordToObject(const FOnlineData& Record) {
        return ObjectFromJson<T>(Record.data, Record.unique_key);
    }

    FOnlineDataContainer m_OnlineDataContainer;
    TObjectPtr<UOnlineGameDataManagerPrivateImp> m_PrivateImp = NewObject<UOnlineGameDataManagerPrivateImp>();
    int32 Version = 0;

private:
    static UOnlineGameDataManager* LoadOrCreate();
    void RequestRefresh(FOnLoaded OnLoaded);
    void OnGetOnlineGameDataComplete(const FOrvexResponse& Response, const FOnLoaded& OnLoaded);
    void OfferRetry(const FOnLoaded& OnLoaded);
};
