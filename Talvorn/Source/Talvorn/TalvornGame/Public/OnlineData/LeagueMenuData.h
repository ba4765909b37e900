#pragma once

#include "Leagues/LeagueManager.h"
#include "OnlineData/PreFightMenuData.h"

class UCharacterCardData;
class UPrice;

// What the league actions hand back to the league menus, and what those menus ask for.

/// The base of every league menu's data.
struct FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueMenuBaseData)
    ELeagueRank CurrentUserRank = ELeagueRank::ELR_None;
};

struct FLeagueCreateResult {
    DECLARE_STRUCT(FLeagueCreateResult)
    /// Null after a failure.
    std::shared_ptr<FLeaguePublicData> PublicData;
};

struct FLeagueJoinedResult {
    DECLARE_STRUCT(FLeagueJoinedResult)
    /// Null after a failure; after an application, a league with nothing in it.
    std::shared_ptr<FLeaguePublicData> PublicData;
};

struct FLeagueSearchResult {
    DECLARE_STRUCT(FLeagueSearchResult)
    std::vector<std::shared_ptr<FLeaguePublicData>> Leagues;
};

struct FLeagueCheckInResults {
    DECLARE_STRUCT(FLeagueCheckInResults)
};

struct FLeagueUpgradeResult {
    DECLARE_STRUCT(FLeagueUpgradeResult)
    /// The level after the purchase; after a failure, the level as it was.
    int32 NewLevel = 0;
};

struct FPerksMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FPerksMenuData, FLeagueMenuBaseData)
    /// Attack, defense and utility.
    std::vector<std::shared_ptr<FPerkTreeData>> PerkTrees;
    int32 UsedPoints = 0;
    int32 AvailablePoints = 0;
    std::shared_ptr<FPerksUpgradeData> UpgradeData;
};

// ---- What the league menus ask for

struct FLeagueIntroMenuData {
    DECLARE_STRUCT(FLeagueIntroMenuData)
};

struct FLeagueHubMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueHubMenuData, FLeagueMenuBaseData)
    std::shared_ptr<FLeaguePublicData> PublicData;
    bool IsRaidAvailable = false;
    /// The raid button opens the raid log when a battle is selected, and the raid management otherwise.
    bool IsRaidBattleSelected = false;
};

struct FLeagueRosterMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueRosterMenuData, FLeagueMenuBaseData)
    std::shared_ptr<FLeaguePublicData> PublicData;
    /// In the league's own order.
    std::vector<std::shared_ptr<FLeagueMemberData>> ActiveMembers;
    /// The applicants.
    std::vector<std::shared_ptr<FLeagueMemberData>> PendingMembers;
    bool UserCheckedIn = false;
};

DECLARE_ENUM(ELeagueEditMenuState, New, Edit);

struct FLeagueEditMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueEditMenuData, FLeagueMenuBaseData)
    ELeagueEditMenuState State = ELeagueEditMenuState::New;
    /// Null for a new league.
    std::shared_ptr<FLeagueData> LeagueData;
    /// Soft currency first, then hard currency; a new league costs both.
    std::vector<TObjectPtr<UPrice>> LeagueCreationCost;
};

struct FLeagueRaidManagementMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueRaidManagementMenuData, FLeagueMenuBaseData)
    bool IsRaidActive = false;
    ERaidDifficulty CurrentDifficulty = ERaidDifficulty::Difficulty1;
    std::shared_ptr<int64> RaidValue;
    /// By ERaidDifficulty, each with one enemy per battle of the raid.
    std::vector<std::vector<std::shared_ptr<FLeagueRaidEnemyData>>> EnemyLists;
};

struct FLeagueRaidLogMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueRaidLogMenuData, FLeagueMenuBaseData)
    /// Never null; empty when no raid is under way.
    std::shared_ptr<FLeagueRaidEnemyData> EnemyData;
};

struct FLeagueRaidMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueRaidMenuData, FLeagueMenuBaseData)
    bool IsAvailable = false;
    /// Never null.
    std::shared_ptr<FLeagueRaidEnemyData> EnemyData;
    ERaidDifficulty Difficulty = ERaidDifficulty::Difficulty1;
    std::shared_ptr<int64> RaidValue;
    FTeam Team;
};

struct FLeagueUpgradeMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueUpgradeMenuData, FLeagueMenuBaseData)
    int32 LeagueCoins = 0;
    // Each list has one record per level; the record at the stored level is the current one.
    std::vector<std::shared_ptr<FArmoryUpgradeData>> ArmoryUpgradeList;
    int32 ArmoryLevel = 0;
    std::vector<std::shared_ptr<FMercenaryUpgradeData>> MercenaryUpgradeList;
    int32 MercenaryLevel = 0;
    std::vector<std::shared_ptr<FPerksUpgradeData>> PerkUpgradeList;
    int32 PerkLevel = 0;
};

struct FMercenaryMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FMercenaryMenuData, FLeagueMenuBaseData)
    /// The player's own characters, each with the slot that lends it.
    std::vector<TObjectPtr<UCharacterCardData>> CharacterCollection;
    /// What the other members lend.
    std::vector<TObjectPtr<UCharacterCardData>> LeagueMercenaries;
    std::shared_ptr<FMercenaryUpgradeData> UpgradeData;
};

/// The icons that the league icon popup offers.
struct FLeagueIconPopupData {
    DECLARE_STRUCT(FLeagueIconPopupData)
    std::vector<FName> IconNames;
    FName selectedIconName;
};

/// The player's characters, offered to lend as mercenaries.
struct FMercenarySelectionMenuData : FLeagueMenuBaseData {
    DECLARE_STRUCT(FMercenarySelectionMenuData, FLeagueMenuBaseData)
    std::vector<TObjectPtr<UCharacterCardData>> LeagueMercenaries;
};
