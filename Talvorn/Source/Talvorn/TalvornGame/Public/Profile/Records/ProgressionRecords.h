/*
 * Describes what moves a player forward: account levels, achievements, daily missions, remote
 * mission upgrades and the tutorials. Achievements and daily missions share a pattern, pairing a
 * target count with rewards and with conditions for being shown. Two kinds of container appear,
 * and they differ in how an entry is identified: some records carry a type of their own, while
 * others are known just by their place in a fixed array. Tutorials hold a whole battle definition
 * and the features open to the player meanwhile.
 */
#pragma once

#include "Profile/Records/BattleRecords.h"
#include "Profile/Records/EconomyRecords.h"
#include "Progression/TutorialType.h"
#include "UI/Framework/MenuTypes.h"

class UMenuTutorialBase;
class UReward_RandomGear;
class UReward_RandomShards;
class UShowObjectiveCondition;

// MAX must stay last: the 59 values before it match the size of the Achievements array in
// FAchievementGlobalData. A new achievement goes before MAX and needs that size raised to 60.
DECLARE_ENUM(EAchievement, CompleteArenaBattle, EarnArenaTrophies, EndSeasonOnArenaLeaderboard, EndSeasonAtTier,
             EarnSilverCharacter, EarnGoldCharacter, EarnLegendaryCharacter, OwnCharacters, LevelUpCharacter,
             PromoteCharacter, LevelUpGear, AcquireGear_Head, AcquireGear_Arms, AcquireGear_Torso, AcquireGear_Legs,
             AcquireGear_Equipment, ApplyUpgradedGearSet, ApplyEliteGearSet, LevelUpGearSet, MaxOutPassiveLevel,
             OwnCharacterFromEachClass, OwnMightCharacters, OwnTechCharacters, OwnAgilityCharacters, OwnMagicCharacters,
             OwnUltrakinCharacters, PerformSupermove, CompleteChallengeBattle, JoinLeague, CreateLeague, BuyChest,
             CompleteAllDailyMissionsForXDaysInARow, CompleteDailyMissions, CompleteRemoteMissions,
             CompleteLeagueMissions, CompleteAllLeagueMissionsInEvent, CompleteAllStoryFights,
             CompleteCampaignOnStandard, CompleteCampaignOnHeroic, LevelUpPlayerAccount, WinAutocombatFight,
             WinSimcombatFight, WinAClash, LevelUpSpecial1, LevelUpSpecial2, LevelUpSuper,
             CompleteCampaignBattle_Chapter1Battle2, CompleteCampaignBattle_Chapter1Battle6,
             CompleteCampaignBattle_Chapter1Battle12, CompleteCampaignBattle_Chapter1Battle18,
             CompleteCampaignBattle_Chapter1Battle24, CompleteCampaignBattle_Chapter2Battle6,
             CompleteCampaignBattle_Chapter2Battle12, CompleteCampaignBattle_Chapter2Battle18,
             CompleteCampaignBattle_Chapter2Battle24, CompleteCampaignBattle_Chapter3Battle12,
             CompleteCampaignBattle_Chapter3Battle24, CompleteCampaignBattle_Chapter4Battle12,
             CompleteCampaignBattle_Chapter4Battle24, MAX);

DECLARE_ENUM(ERemoteMissionUpgradeType, CompletionSpeed, XPAmount, GearChance, SoftCurrencyAmount, HardCurrencyChance,
             MAX);

struct FAccountLevelStatRow {
    DECLARE_STRUCT(FAccountLevelStatRow)
    int32 XPToNextLevel = 0;
    int32 EnergyAwardedWhenReached = 0;
};

struct FChallengeGlobalData {
    DECLARE_STRUCT(FChallengeGlobalData)
    int32 NumberOfDifficulties = 0;
    int32 CompletionsPerDay = 0;
    int32 CompletionResetsPerDay = 0;
    std::vector<FCurrencyAmount> CompletionResetCosts;
};

struct FRemoteMissionUpgrade {
    DECLARE_STRUCT(FRemoteMissionUpgrade)
    ERemoteMissionUpgradeType Type = ERemoteMissionUpgradeType::CompletionSpeed;
    float Bonus = 0.0f;
    TObjectPtr<UPrice> Price;
};

// A short SlotUnlockLevels opens slots rather than locking them: with MaxSlots at 4 and levels {1,
// 10}, the third and fourth slots are open from the start. List a level for each slot that should
// be held back.
struct FRemoteMissionGlobalData {
    DECLARE_STRUCT(FRemoteMissionGlobalData)
    int32 MaxSlots = 0;
    /// The account level at which each slot opens; a slot past the list's end is open from the start.
    std::vector<int32> SlotUnlockLevels;
    // The rate is per minute, so at the default of 5 a span of 30 minutes comes to 150 hard
    // currency.
    FCurrencyAmount EndEarlyPricePerMinute = {.CurrencyType = ECurrencyType::HardCurrency, .Amount = 5};
    // There are 20 elements but five upgrade types, so types repeat and Type must be read from the
    // element. One left unset reads as CompletionSpeed with a bonus of 0.
    std::array<FRemoteMissionUpgrade, 20> Upgrades{};
    TObjectPtr<UReward_RandomGear> GearRewards;
    TObjectPtr<UReward_RandomShards> ShardRewards;
    FAmountChanceTable HardCurrencyAmounts;

    // Declaring a constructor means this struct is no aggregate, so it can't be built with
    // designated initializers the way EndEarlyPricePerMinute is.
    FRemoteMissionGlobalData();
};

/// One step of an achievement.
struct FAchievementObjectiveData {
    DECLARE_STRUCT(FAchievementObjectiveData)
    int32 Count = 0;
    std::vector<TObjectPtr<UReward>> Rewards;
    FString AchievementID;
};

struct FAchievement {
    DECLARE_STRUCT(FAchievement)
    EAchievement Achievement = EAchievement::CompleteArenaBattle;
    bool Enabled = false;
    std::vector<TObjectPtr<UShowObjectiveCondition>> ShowConditions;
    std::vector<FAchievementObjectiveData> Objectives;
};

struct FAchievementGlobalData {
    DECLARE_STRUCT(FAchievementGlobalData)
    std::vector<FAchievement> AchievementArr;
    // Default elements are disabled and all carry CompleteArenaBattle, so until an element is
    // filled its Achievement value does not identify it.
    std::array<FAchievement, 59> Achievements{};
};

// Nothing in the record says which mission it is, so its index in DailyMissions is its identity,
// and reordering that array would give missions each other's settings. An entry left unset stays
// disabled.
struct FDailyMission {
    DECLARE_STRUCT(FDailyMission)
    bool Enabled = false;
    int32 Count = 0;
    std::vector<TObjectPtr<UShowObjectiveCondition>> ShowConditions;
    std::vector<TObjectPtr<UReward>> Rewards;
    EMenuType FindMenuType = EMenuType::EMT_None;
};

struct FDailyMissionGlobalData {
    DECLARE_STRUCT(FDailyMissionGlobalData)
    std::array<FDailyMission, 11> DailyMissions{};

    FDailyMissionGlobalData();
};

/// What the player may open while a tutorial is the current one.
struct FUnlockedFeaturesPerOrderedTutorial {
    DECLARE_STRUCT(FUnlockedFeaturesPerOrderedTutorial)
    bool Roster = false;
    bool Store = false;
    bool Inbox = false;
    bool Objectives = false;
    bool Campaign = false;
    bool Arena = false;
    bool RemoteMissions = false;
    bool ResourceMission = false;
    bool Profile = false;
    bool Currency = false;
    bool Story = false;
    bool Chat = false;
    bool Combat = false;
};

struct FTutorialDefinition {
    DECLARE_STRUCT(FTutorialDefinition)
    ETutorialType Type = ETutorialType::FirstFight;
    TObjectPtr<UMenuTutorialBase> MenuTutorial;
    FBattleDefinition Battle;
    FUnlockedFeaturesPerOrderedTutorial UnlockedFeatures;
};

// Both lists use the same definition, so dynamic tutorials carry UnlockedFeatures too, despite the
// ordered tutorials in that type's name. The sequence of the ordered ones is their order in the
// vector.
struct FTutorialGlobalData {
    DECLARE_STRUCT(FTutorialGlobalData)
    std::vector<FTutorialDefinition> OrderedTutorials;
    std::vector<FTutorialDefinition> DynamicTutorials;
};
