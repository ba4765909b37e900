/*
 * Lists for reflection the fields of the account level, challenge, remote mission, achievement,
 * daily mission and tutorial settings. Two constructors also give remote mission upgrades and
 * daily missions their starting values.
 */
#include "Profile/Records/ProgressionRecords.h"

#include "Catalogue/UnresolvedRewards.h"
#include "Progression/MenuTutorialBase.h"
#include "Progression/ShowObjectiveCondition.h"
#include "Store/Price.h"

REFLECT(FAccountLevelStatRow) {
    FIELDS(XPToNextLevel, EnergyAwardedWhenReached);
}

REFLECT(FChallengeGlobalData) {
    FIELDS(NumberOfDifficulties, CompletionsPerDay, CompletionResetsPerDay, CompletionResetCosts);
}

REFLECT(FRemoteMissionUpgrade) {
    FIELDS(Type, Bonus, Price);
}

REFLECT(FRemoteMissionGlobalData) {
    FIELDS(MaxSlots, SlotUnlockLevels, EndEarlyPricePerMinute, Upgrades, GearRewards, ShardRewards,
           HardCurrencyAmounts);
}

REFLECT(FAchievementObjectiveData) {
    FIELDS(Count, Rewards, AchievementID);
}

REFLECT(FAchievement) {
    // Objectives are the tiers of the achievement, claimed in list order: the number of claims so
    // far is the index of the next one.
    FIELDS(Achievement, Enabled, ShowConditions, Objectives);
}

REFLECT(FAchievementGlobalData) {
    FIELDS(AchievementArr, Achievements);
}

REFLECT(FDailyMission) {
    FIELDS(Enabled, Count, ShowConditions, Rewards, FindMenuType);
}

REFLECT(FDailyMissionGlobalData) {
    FIELDS(DailyMissions);
}

REFLECT(FUnlockedFeaturesPerOrderedTutorial) {
    FIELDS(Roster, Store, Inbox, Objectives, Campaign, Arena, RemoteMissions, ResourceMission, Profile, Currency, Story,
           Chat, Combat);
}

REFLECT(FTutorialDefinition) {
    FIELDS(Type, MenuTutorial, Battle, UnlockedFeatures);
}

REFLECT(FTutorialGlobalData) {
    FIELDS(OrderedTutorials, DynamicTutorials);
}

// Gives each upgrade a bonus of 0.05 from the start, so a default-constructed record does not
// begin with the element type's own default.
FRemoteMissionGlobalData::FRemoteMissionGlobalData() {
    for (FRemoteMissionUpgrade& Upgrade : Upgrades) Upgrade.Bonus = 0.05f;
}

FDailyMissionGlobalData::FDailyMissionGlobalData() {
    // Fills every slot with the same mission, enabled and leading to the main menu. Members not
    // named here keep their own defaults.
    DailyMissions.fill({.Enabled = true, .FindMenuType = EMenuType::EMT_MainMenu});
}
