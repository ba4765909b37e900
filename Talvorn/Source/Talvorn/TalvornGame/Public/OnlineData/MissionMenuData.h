#pragma once

#include "Core/DateTime.h"
#include "OrvexResponse.h"
#include "Profile/Records/BattleRecords.h"
#include "Profile/Records/ModeRecords.h"
#include "Progression/Objectives.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/ResourceMissionManager.h"
#include "UI/Framework/MenuTypes.h"

class UCharacterCardData;
class UItemData;
class UTexture2D;

// What the remote mission, resource mission and objective menus hand their widgets.

/// The title and picture of a remote mission. The game data names it by path.
class URemoteMissionDataAsset : public UDataAsset {
    DECLARE_CLASS(URemoteMissionDataAsset, UDataAsset)
public:
    FText Title;
    TAssetPtr<UTexture2D> Image;
};

DECLARE_ENUM(ERemoteMissionCharacterSlotState, Unassigned, Assigned, InProgress, Locked, Completed);
DECLARE_ENUM(ERemoteMissionMissionSlotState, Unassigned, Disabled, InProgress, Locked, Selectable, Assigned, Completed);

class URemoteMissionCharacterSlotData : public UObject {
    DECLARE_CLASS(URemoteMissionCharacterSlotData, UObject)
public:
    TObjectPtr<UCharacterCardData> CurrentCharacter;
    ERemoteMissionCharacterSlotState State = ERemoteMissionCharacterSlotState::Unassigned;
};

class URemoteMissionMissionSlotData : public UObject {
    DECLARE_CLASS(URemoteMissionMissionSlotData, UObject)
public:
    FRemoteMission MissionInfo;
    FTimespan TotalDuration;
    FDateTime CompletionDateTime;
    ERemoteMissionMissionSlotState State = ERemoteMissionMissionSlotState::Unassigned;
    /// For a locked slot, the account level at which it opens; 0 when no level is known.
    int32 UnlockLevel = 0;
};

/// A character and the mission it runs. Both slots exist from the start.
class URemoteMissionEntryData : public UObject {
    DECLARE_CLASS(URemoteMissionEntryData, UObject)
public:
    URemoteMissionEntryData();

    TObjectPtr<URemoteMissionCharacterSlotData> CharacterSlotData;
    TObjectPtr<URemoteMissionMissionSlotData> MissionSlotData;
    ERemoteMissionState State = ERemoteMissionState::Locked;
};

/// The operations menu: each slot, and what the next upgrade gives for its price.
class URemoteMissionsMenuData : public UObject {
    DECLARE_CLASS(URemoteMissionsMenuData, UObject)
public:
    std::vector<TObjectPtr<URemoteMissionEntryData>> RemoteMissionEntries;
    int32 CurrentUpgradeLevel = 0;
    /// By ERemoteMissionUpgradeType.
    std::vector<float> CurrentUpgradeBonuses;
    ERemoteMissionUpgradeType NextUpgradeType = ERemoteMissionUpgradeType::CompletionSpeed;
    float CurrentUpgradeBonus = 0.0f;
    float NextUpgradeBonus = 0.0f;
    TObjectPtr<UPrice> NextUpgradePrice;
};

/// The operations that a character may take, shortest first.
class URemoteMissionsMissionSelectMenuData : public UObject {
    DECLARE_CLASS(URemoteMissionsMissionSelectMenuData, UObject)
public:
    std::vector<TObjectPtr<URemoteMissionMissionSlotData>> RemoteMissionSlots;
};

DECLARE_ENUM(EResourceEventState, Locked, Unlocked);
DECLARE_ENUM(EResourceMissionState, Locked, Unlocked);

class UResourceMissionButtonData : public UObject {
    DECLARE_CLASS(UResourceMissionButtonData, UObject)
public:
    EResourceMissionDifficulty Difficulty = EResourceMissionDifficulty::VeryEasy;
    EResourceMissionState State = EResourceMissionState::Locked;
    FBattleData BattleData;
    FName MissionName;
    std::vector<TObjectPtr<UItemData>> RewardsData;
    TAssetPtr<UTexture2D> Background;
};

/// One day's event of resource missions.
class UResourceEventButtonData : public UObject {
    DECLARE_CLASS(UResourceEventButtonData, UObject)
public:
    /// The end of the player's day for today's event, on the server's clock (UTC); unset for the other days.
    FDateTime EventExpiration;
    FText EventTitle;
    FText EventDescription;
    std::vector<TObjectPtr<UResourceMissionButtonData>> MissionData;
    int32 NumPlaysAvailable = 0;
    EResourceEventState State = EResourceEventState::Locked;
    TAssetPtr<UTexture2D> EventBackground;
    TAssetPtr<UTexture2D> EventIcon;
};

/// The resource-missions menu: each day's event, Monday first.
class UResourceMissionsMenuDataObj : public UObject {
    DECLARE_CLASS(UResourceMissionsMenuDataObj, UObject)
public:
    std::vector<TObjectPtr<UResourceEventButtonData>> DailyEventList;
};

DECLARE_ENUM(EObjectiveType, Achievement, DailyMission, League);

struct FObjectiveData {
    DECLARE_STRUCT(FObjectiveData)
    /// The name of the achievement or daily mission.
    FString name = "DEBUG TITLE";
    FText title = FText::FromString("DEBUG TITLE");
    FText desc = FText::FromString("DEBUG DESC");
    int32 numCompleted = 0;
    int32 numRequired = 5;
    EObjectiveState state = EObjectiveState::Incomplete;
    EObjectiveType type = EObjectiveType::Achievement;
    std::vector<TObjectPtr<UItemData>> RewardsData;
};

class UObjectiveEntryData : public UObject {
    DECLARE_CLASS(UObjectiveEntryData, UObject)
public:
    /// Where the objective is pursued.
    EMenuType FindMenuType = EMenuType::EMT_None;
    FObjectiveData completionData;
};

/// The three tabs of the objectives menu, and how many of each can be claimed.
class UObjectivesMenuData : public UObject {
    DECLARE_CLASS(UObjectivesMenuData, UObject)
public:
    std::vector<TObjectPtr<UObjectiveEntryData>> DailyObjectivesData;
    /// Both expirations are moments on the server's clock (UTC); the league's is unset for a player without a league.
    FDateTime DailyObjectivesExpiration;
    int32 NumNewDailyObjectives = 0;
    std::vector<TObjectPtr<UObjectiveEntryData>> LeagueObjectivesData;
    FDateTime LeagueObjectivesExpiration;
    int32 NumNewLeagueObjectives = 0;
    std::vector<TObjectPtr<UObjectiveEntryData>> AchievementData;
    int32 NumNewAchievements = 0;
};

/// The answer to a claim of an achievement or a daily mission.
struct FClaimDailyMissionRewardMenuResponse {
    DECLARE_STRUCT(FClaimDailyMissionRewardMenuResponse)
    EOrvexResult Result = EOrvexResult::Unspecified;
    /// Empty unless the claim succeeded.
    std::vector<TObjectPtr<UItemData>> Rewards;
};
