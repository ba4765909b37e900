#pragma once

#include "Object/Object.h"

// The game's basic vocabulary. Values travel by name in back-end replies, data tables and text keys.

/// The roster: the playable characters, then the thugs that only appear as opponents.
DECLARE_ENUM(EBaseCharacterType, Morvath, Zelkor, Drummok, Veyric, Silvane, Prelle, Tarnex, Cobrin, Halvek, Omberic,
             Brakkus, Lorrin, Quessa, Pirouel, Verdaine, Kitrel, Gaunwick, Solenne, Auridan, Bogrin, Velmarr, Grinnet,
             Amarael, MAX_PLAYABLE, NoxulonThug, BruteThug, BanditThug, GuardThug, VexilThug, MAX);

/// The five card classes. Random and RandomSameType stand for a class that a reward has yet to choose.
DECLARE_ENUM(ECharacterCardClasses, Agility, Magic, Ultrakin, Might, Tech, None, Random, RandomSameType, MAX);

DECLARE_ENUM(ECharacterCardTiers, Silver, Gold, Legendary, Platinum, Diamond, Unobtainium, Boss, MAX);

DECLARE_ENUM(ECurrencyType, Invalid, SoftCurrency, HardCurrency, LeagueCurrency, ArenaCurrency, SimKey, ModMaterial,
             AccountEnergy, MAX);

/// The kind of a store or reward item.
DECLARE_ENUM(EItemType, Currency, CurrencyPack, Character, LootTable, Gear, Shards, SpecialOffer, XP, AccountXP,
             Invalid, MAX);

/// A character's visual grade: Upgraded with all five gear slots filled, Elite with all five pieces at their maximum.
DECLARE_ENUM(ECharacterMeshType, Basic, Upgraded, Elite, MAX);

DECLARE_ENUM(EGearSlotType, Head, Torso, Legs, Arms, Equipment, MAX);

DECLARE_ENUM(EGearRarity, Common, Rare, Epic, Legendary, Max);

DECLARE_ENUM(ETalentRarity, Common, Rare, Epic, Legendary, MAX);

/// The sizes of experience consumables.
DECLARE_ENUM(EXPCurrencyAmount, ExtraSmall, Small, Medium, Large, ExtraLarge, ExtraExtraLarge, MAX);

/// A character's five skill slots.
DECLARE_ENUM(ESpecialAbilities, SPECIAL1, SPECIAL2, SPECIAL3, PASSIVE, SUPER, MAX);

/// The kind of a fight. Debug means that no battle was set up through the back end.
DECLARE_ENUM(EGameModeType, Debug, Story, Campaign, Resource, Challenge, Arena, Raid, Tutorial, MAX);

inline constexpr int32 NumCardClasses = static_cast<int32>(ECharacterCardClasses::None);
inline constexpr int32 NumGearSlots = static_cast<int32>(EGearSlotType::MAX);
inline constexpr int32 NumSpecialAbilities = static_cast<int32>(ESpecialAbilities::MAX);

constexpr bool IsPlayable(EBaseCharacterType Type) {
    return Type < EBaseCharacterType::MAX_PLAYABLE;
}

/// Every menu of the front end and of the fight; a visual template keys its menu poses by it.
DECLARE_ENUM(EMenuType, EMT_None, EMT_BootupMenu, EMT_CampaignMenu, EMT_ChallengeEventMenu, EMT_ChapterMenu,
             EMT_ChestPurchaseMenu, EMT_CollectionMenu, EMT_CreditsMenu, EMT_DailyLoginMenu, EMT_DiagnosticMenu,
             EMT_EditTeamMenu, EMT_GearRosterMenu, EMT_InboxMenu, EMT_LeagueArmoryMenu, EMT_LeagueRaidMenu,
             EMT_LeagueRaidLogMenu, EMT_LeagueRaidManagementMenu, EMT_LeagueIntroMenu, EMT_LeagueEditMenu,
             EMT_LeagueRosterMenu, EMT_LeagueSettingsMenu, EMT_LeagueUpgradesMenu, EMT_LeagueHubMenu,
             EMT_LeagueWarsMenu, EMT_MainMenu, EMT_MainStoreMenu, EMT_MapMenu, EMT_MatchResultsMenu, EMT_MercMenu,
             EMT_MercSelectionMenu, EMT_MPActivityLogMenu, EMT_MPHubMenu, EMT_ObjectivesMenu, EMT_PauseMenu,
             EMT_PerksMenu, EMT_PersistentMenu, EMT_PreFightMenu, EMT_RemoteMissionsMenu,
             EMT_RemoteMissionsCharacterSelectMenu, EMT_RemoteMissionsMissionSelectMenu, EMT_ResourceMissionsMenu,
             EMT_RewardMenu, EMT_ScreenNameMenu, EMT_SettingsMenu, EMT_SpecialOfferPurchaseMenu, EMT_StoryMenu,
             EMT_SurvivalMenu, EMT_TrainingMenu, EMT_UpgradeMenu, EMT_XPConsumableMenu, EMT_TestMenu,
             EMT_PellorTestMenu, EMT_Max);
