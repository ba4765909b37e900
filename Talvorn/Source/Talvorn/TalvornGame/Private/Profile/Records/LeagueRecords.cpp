/*
 * Lists for reflection the fields of the league records: raids with their battles and tactics,
 * perk trees with their tiers and perks, and the costs of league upgrades. Most kinds come as a
 * pair, an outer struct and the data struct with the content.
 */
#include "Profile/Records/LeagueRecords.h"

#include "Effects/AccountEffectDefinition.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Effects/FightModifierBase.h"

REFLECT(FLeagueRaidBattleData) {
    FIELDS(RaidBattleName, BattleType, Definition);
}

REFLECT(FLeagueRaidTemplateData) {
    FIELDS(DataAssetRef, MinimumAccountLevel, BattleList);
}

REFLECT(FLeagueRaidTemplate) {
    // Raid templates, tactics, perk trees and perks are all converted from the root of their
    // records. Moving one to the data source would mean dropping its outer struct as well.
    FIELDS(data);
}

REFLECT(FLeagueRaidTacticData) {
    FIELDS(CharacterKey, DataAssetRef, TacticModifiers);
}

REFLECT(FLeagueRaidTactic) {
    FIELDS(data);
}

REFLECT(FLeaguePerkTier) {
    FIELDS(PerkUniqueKeys, MinimumPointsUsedToUnlock);
}

REFLECT(FLeaguePerkTreeData) {
    FIELDS(uniqueKey, Title, Tiers);
}

REFLECT(FLeaguePerkTree) {
    FIELDS(data);
}

REFLECT(FLeaguePerkData) {
    FIELDS(uniqueKey, DataAssetRef, Type, CharacterEffects, AccountEffects);
}

REFLECT(FLeaguePerk) {
    FIELDS(data);
}

REFLECT(FLeaguePerkUpgrade) {
    FIELDS(LeaguePointCost, PerkPointsTotal);
}

REFLECT(FLeagueArmoryUpgrade) {
    FIELDS(LeaguePointCost);
}

REFLECT(FLeagueMercenaryUpgrade) {
    FIELDS(LeaguePointCost, TotalMercenarySlots, MercenaryCurrencyPerHour);
}

REFLECT(FLeagueGlobalData) {
    FIELDS(LeagueCreationCostSoftCurrency, LeagueCreationCostHardCurrency, PerkResetCost, PerkResetCostMax,
           NormalPerkMaxUpgradeLevel, FinalPerkMaxUpgradeLevel, PerkUpgrades, ArmoryUpgrades, MercenaryUpgrades);
}
