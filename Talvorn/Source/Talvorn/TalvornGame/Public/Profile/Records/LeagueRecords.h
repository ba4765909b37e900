/*
 * Describes the league content: raids with their battles and tactics, perk trees, and the costs of
 * founding and upgrading a league. Raid templates, tactics, trees and perks are separate objects,
 * each a common base plus a payload in its data member. A tree doesn't contain its perks; its
 * tiers list their keys, and the perk records hold the effects. The global record stands apart and
 * carries the costs, the level caps and the upgrade lists.
 */
#pragma once

#include "OrvexBaseObjectData.h"
#include "Profile/Records/BattleRecords.h"

class UAccountEffectDefinition;
class UCharacterEffectDefinition;

DECLARE_ENUM(ELeagueRaidBattleType, RaidSubBoss_01, RaidSubBoss_02, RaidSubBoss_03, RaidSubBoss_04, RaidFinalBoss);
DECLARE_ENUM(EPerkType, Normal, Final);

/* BattleType, rather than the place in BattleList, tells which boss this is. It starts as
   RaidSubBoss_01, so an entry that leaves it unset reads as the first sub-boss. */
struct FLeagueRaidBattleData {
    DECLARE_STRUCT(FLeagueRaidBattleData)
    FName RaidBattleName;
    ELeagueRaidBattleType BattleType = ELeagueRaidBattleType::RaidSubBoss_01;
    FBattleDefinition Definition;
};

struct FLeagueRaidTemplateData {
    DECLARE_STRUCT(FLeagueRaidTemplateData)
    FStringAssetReference DataAssetRef;
    int32 MinimumAccountLevel = 0;
    std::vector<FLeagueRaidBattleData> BattleList;
};

struct FLeagueRaidTemplate : FOrvexBaseObjectData {
    DECLARE_STRUCT(FLeagueRaidTemplate, FOrvexBaseObjectData)
    FLeagueRaidTemplateData data;
};

/* UFightModifierBase is not declared in this header; its declaration comes in through the
   includes. */
struct FLeagueRaidTacticData {
    DECLARE_STRUCT(FLeagueRaidTacticData)
    FString CharacterKey;
    FStringAssetReference DataAssetRef;
    std::vector<TObjectPtr<UFightModifierBase>> TacticModifiers;
};

struct FLeagueRaidTactic : FOrvexBaseObjectData {
    DECLARE_STRUCT(FLeagueRaidTactic, FOrvexBaseObjectData)
    FLeagueRaidTacticData data;
};

/* The keys are plain strings, so a perk whose uniqueKey changes must be changed here too, or the
   tier refers to nothing. A minimum of 0 asks for no points. */
struct FLeaguePerkTier {
    DECLARE_STRUCT(FLeaguePerkTier)
    std::vector<FString> PerkUniqueKeys;
    int32 MinimumPointsUsedToUnlock = 0;
};

struct FLeaguePerkTreeData {
    DECLARE_STRUCT(FLeaguePerkTreeData)
    FString uniqueKey;
    FString Title;
    std::vector<FLeaguePerkTier> Tiers;
};

struct FLeaguePerkTree : FOrvexBaseObjectData {
    DECLARE_STRUCT(FLeaguePerkTree, FOrvexBaseObjectData)
    FLeaguePerkTreeData data;
};

struct FLeaguePerkData {
    DECLARE_STRUCT(FLeaguePerkData)
    FString uniqueKey;
    FStringAssetReference DataAssetRef;
    EPerkType Type = EPerkType::Normal;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> CharacterEffects;
    std::vector<TObjectPtr<UAccountEffectDefinition>> AccountEffects;
};

struct FLeaguePerk : FOrvexBaseObjectData {
    DECLARE_STRUCT(FLeaguePerk, FOrvexBaseObjectData)
    FLeaguePerkData data;
};

struct FLeaguePerkUpgrade {
    DECLARE_STRUCT(FLeaguePerkUpgrade)
    int32 LeaguePointCost = 0;
    int32 PerkPointsTotal = 0;
};

struct FLeagueArmoryUpgrade {
    DECLARE_STRUCT(FLeagueArmoryUpgrade)
    int32 LeaguePointCost = 0;
};

struct FLeagueMercenaryUpgrade {
    DECLARE_STRUCT(FLeagueMercenaryUpgrade)
    int32 LeaguePointCost = 0;
    int32 TotalMercenarySlots = 0;
    int32 MercenaryCurrencyPerHour = 0;
};

struct FLeagueGlobalData {
    DECLARE_STRUCT(FLeagueGlobalData)
    int32 LeagueCreationCostSoftCurrency = 15000;
    int32 LeagueCreationCostHardCurrency = 500;
    int32 PerkResetCost = 25;
    int32 PerkResetCostMax = 250;
    /* The cap goes by EPerkType: by default a Normal perk has up to five upgrade levels and a
       Final perk has one. */
    int32 NormalPerkMaxUpgradeLevel = 5;
    int32 FinalPerkMaxUpgradeLevel = 1;
    std::vector<FLeaguePerkUpgrade> PerkUpgrades;
    std::vector<FLeagueArmoryUpgrade> ArmoryUpgrades;
    std::vector<FLeagueMercenaryUpgrade> MercenaryUpgrades;
};
