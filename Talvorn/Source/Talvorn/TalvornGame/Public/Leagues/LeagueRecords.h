#pragma once

#include "Leagues/LeagueRaidTactics.h"
#include "OrvexBaseObjectData.h"
#include "Profile/ProfileRecords.h"
#include "Profile/Records/EconomyRecords.h"
#include "Profile/Records/LeagueRecords.h"

class UCurrencyPrice;
class UItemData;

// The league as the back end keeps it: a clan with members, its progression and its raids. The member names are the
// back end's keys.

DECLARE_ENUM(ELeagueRank, ELR_None, ELR_Pending, ELR_Member, ELR_Officer, ELR_Leader, ELR_Max);
DECLARE_ENUM(ELeagueVisibility, ELV_Public, ELV_Private, ELV_MAX);
DECLARE_ENUM(ELeagueJoinability, ELJ_Open, ELJ_Application, ELJ_MAX);
DECLARE_ENUM(ELeagueManagerSyncState, AssociatedLeaguesNeeded, LeagueProfileNeeded, JoinableLeaguesNeeded, FullySynced);
DECLARE_ENUM(ELeagueSyncType, AssignedLeagues, LeagueProfile, LeagueData, Roster, Progression, JoinableLeagues,
             RaidInstances);

namespace LeagueNames {
inline constexpr const char* LeaderRole = "leader";
/// The caption of the message that tells the player why the back end turned a league action down.
inline constexpr const char* RefusalCaption = "League";
inline constexpr const char* OfficerRole = "officer";
inline constexpr const char* MemberRole = "user";
inline constexpr const char* FreeRecruitment = "free";
inline constexpr const char* OpenRecruitment = "open";
inline constexpr const char* ClosedRecruitment = "closed";
inline constexpr const char* ClanTypeSlug = "tlvkleague";
inline constexpr const char* IconKey = "Icon";
inline constexpr const char* LanguageKey = "Language";
inline constexpr const char* VisibilityKey = "Visibility";
inline constexpr const char* AdmissionTypeKey = "AdmissionType";
inline constexpr const char* IntroMessageKey = "IntroMessage";
inline constexpr const char* ActiveStatus = "ACTIVE";
inline constexpr const char* AppliedStatus = "APPLIED";
}  // namespace LeagueNames

struct FLeagueServerData {
    DECLARE_STRUCT(FLeagueServerData)
    FString Visibility;
    FString Icon;
    FString Language;
    FString AdmissionType;
    FString IntroMessage;
};

struct FOrvexLeague {
    DECLARE_STRUCT(FOrvexLeague)
    FString id;
    FString name;
    /// What players see and search for.
    FString tag;
    /// "free", "open" (by application) or "closed".
    FString recruitment_state;
    FLeagueServerData server_data;
    FDateTime created_at;
};

struct FOrvexLeagueMemberProfileData {
    DECLARE_STRUCT(FOrvexLeagueMemberProfileData)
    FString displayName;
};

struct FOrvexProfileCharacterCollection {
    DECLARE_STRUCT(FOrvexProfileCharacterCollection)
    std::vector<FCharacterRecord> characterArr;
};

struct FOrvexLeagueMemberProfileServerData {
    DECLARE_STRUCT(FOrvexLeagueMemberProfileServerData)
    int32 localUTCHourOffset = 0;
    int32 accountLevel = 0;
    FOrvexProfileCharacterCollection collection;
};

struct FOrvexClanMemberProfile {
    DECLARE_STRUCT(FOrvexClanMemberProfile)
    FDateTime last_login;
    FOrvexLeagueMemberProfileData data;
    FOrvexLeagueMemberProfileServerData server_data;
};

struct FOrvexAccountIdentity {
    DECLARE_STRUCT(FOrvexAccountIdentity)
    FString username;
    bool default_username = false;
};

struct FOrvexAccountData {
    DECLARE_STRUCT(FOrvexAccountData)
    FString created_at;
    FString updated_at;
    FString state;
    FString id;
    FOrvexAccountIdentity identity;
};

struct FLeaguePerkUpgradeRecord {
    DECLARE_STRUCT(FLeaguePerkUpgradeRecord)
    FString PerkUniqueKey;
    int32 AssignedPoints = 0;
};

struct FLeagueMercenarySlot {
    DECLARE_STRUCT(FLeagueMercenarySlot)
    FString CharacterType;
    int32 UsedCount = 0;
};

struct FLeagueMemberServerData {
    DECLARE_STRUCT(FLeagueMemberServerData)
    /// ISO 8601.
    FString LastCheckIn;
    std::vector<FLeaguePerkUpgradeRecord> PerkUpgradeRecords;
    std::vector<FLeagueMercenarySlot> MercenarySlots;
};

struct FOrvexLeagueMember {
    DECLARE_STRUCT(FOrvexLeagueMember)
    FString id;
    FString clan_type_slug;
    FDateTime created_at;
    FDateTime status_changed_at;
    FDateTime updated_at;
    bool is_idle = false;
    FOrvexClanMemberProfile profile;
    FOrvexAccountData account;
    FString account_id;
    /// A text, unlike the other dates.
    FString joined_at;
    FString clan_id;
    /// "leader", "officer" or "user".
    FString role;
    /// "ACTIVE" for a member, "APPLIED" for an applicant.
    FString status;
    FLeagueMemberServerData server_data;
};

struct FLeagueProgressionServerData {
    DECLARE_STRUCT(FLeagueProgressionServerData)
    int32 LeagueCoins = 0;
    int32 PerkUpgradeLevel = 0;
    int32 ArmoryUpgradeLevel = 0;
    int32 MercenaryUpgradeLevel = 0;
    FString CurrentRaidInstanceKey;
    FString PreviousRaidInstanceKey;
};

struct FLeagueProgression : FOrvexBaseObjectData {
    DECLARE_STRUCT(FLeagueProgression, FOrvexBaseObjectData)
    FLeagueProgressionServerData server_data;
};

struct FLeagueProfile {
    DECLARE_STRUCT(FLeagueProfile)
    FOrvexLeague Data;
    std::vector<FOrvexLeagueMember> Members;
    FLeagueProgression ProgressionData;
    float CombinedThreatValue = 0.0f;
};

struct FClanType : FOrvexBaseObjectData {
    DECLARE_STRUCT(FClanType, FOrvexBaseObjectData)
    FString slug;
    int32 member_limit = 0;
};

// ---- Raids

struct FLeagueRaidTacticRecord {
    DECLARE_STRUCT(FLeagueRaidTacticRecord)
    FString TacticKey;
    int32 Level = 0;
};

struct FLeagueRaidPlayerRecord {
    DECLARE_STRUCT(FLeagueRaidPlayerRecord)
    FString AccountID;
    int32 TotalDamageDealt = 0;
    std::vector<FString> TacticCharacterIDs;
};

struct FLeagueRaidEnemyFightRecord {
    DECLARE_STRUCT(FLeagueRaidEnemyFightRecord)
    ELeagueRaidBattleType BattleType = ELeagueRaidBattleType::RaidSubBoss_01;
    std::vector<FLeagueRaidTacticRecord> TacticRecords;
    std::vector<FLeagueRaidPlayerRecord> PlayerRecords;
};

struct FLeagueRaidInstanceServerData {
    DECLARE_STRUCT(FLeagueRaidInstanceServerData)
    FString RaidTemplateKey;
    /// The name of an `ELeagueRaidBattleType` value.
    FString CurrentBattle;
    int32 Difficulty = 0;
    std::vector<FLeagueRaidEnemyFightRecord> FightRecords;
};

/// Its unique_key is the instance's key.
struct FLeagueRaidInstance : FOrvexBaseObjectData {
    DECLARE_STRUCT(FLeagueRaidInstance, FOrvexBaseObjectData)
    FLeagueRaidInstanceServerData server_data;
};

// ---- What the menus send and show

struct FLeagueUpgradeData {
    DECLARE_STRUCT(FLeagueUpgradeData)
    int32 Level = 0;
};

// A level of one of the three upgrades. The lists number their levels from 1; the current-level records carry the
// stored level, whose price is that of the level after it.

struct FPerksUpgradeData : FLeagueUpgradeData {
    DECLARE_STRUCT(FPerksUpgradeData, FLeagueUpgradeData)
    TObjectPtr<UCurrencyPrice> UpgradePrice;
    /// The perk points that every member has at this level.
    int32 PerkPointsTotal = 0;
};

struct FMercenaryUpgradeData : FLeagueUpgradeData {
    DECLARE_STRUCT(FMercenaryUpgradeData, FLeagueUpgradeData)
    TObjectPtr<UCurrencyPrice> UpgradePrice;
    int32 MercenarySlotCount = 0;
    /// League coins that the mercenaries earn each hour.
    std::vector<std::shared_ptr<FCurrencyAmount>> CurrencyPerHour;
};

struct FArmoryUpgradeData : FLeagueUpgradeData {
    DECLARE_STRUCT(FArmoryUpgradeData, FLeagueUpgradeData)
    TObjectPtr<UCurrencyPrice> UpgradePrice;
    /// What the level stocks, and how many of each, in display order.
    std::vector<std::pair<TObjectPtr<UItemData>, int32>> ItemsCountMap;
};

struct FLeaguePublicData {
    DECLARE_STRUCT(FLeaguePublicData)
    FString ID;
    FString Name;
    FString LeaderName;
    float Rating = 0.0f;
    float Rank = 0.0f;
    int32 TV = 0;
    int32 CurrentMemberCount = 0;
    int32 MaxMemberCount = 0;
    FName IconName;
    FName LanguageName;
    FString IntroMessage;
    FString AnnouncementMessage;
    // 255 when the back end's text names no value.
    ELeagueVisibility LeagueVisibility = ELeagueVisibility::ELV_Public;
    ELeagueJoinability LeagueJoinability = ELeagueJoinability::ELJ_Open;
    FLeagueUpgradeData ArmoryUpgradeData;
    FLeagueUpgradeData PerksUpgradeData;
};

/// What the edit menu shows of the league it edits.
struct FLeagueData {
    DECLARE_STRUCT(FLeagueData)
    std::shared_ptr<FLeaguePublicData> PublicData;
};

struct FLeagueCreateData {
    DECLARE_STRUCT(FLeagueCreateData)
    FString Name;
    FName IconName;
    FName LanguageName;
    ELeagueVisibility Visibility = ELeagueVisibility::ELV_Public;
    ELeagueJoinability Joinability = ELeagueJoinability::ELJ_Open;
    FString IntroMessage;
};

struct FLeagueMemberData {
    DECLARE_STRUCT(FLeagueMemberData)
    FString AccountID;
    FString Name;
    bool CheckedIn = false;
    FDateTime LastOnlineTime;
    FName IconName;
    int32 Level = 0;
    ELeagueRank Rank = ELeagueRank::ELR_None;
};

// ---- Perks as the perks menu shows them

struct FPerkData {
    DECLARE_STRUCT(FPerkData)
    FString PerkID;
    bool Locked = false;
    int32 CurrentLevel = 0;
    int32 MaxLevel = 0;
    FStringAssetReference DataAssetRef;
};

struct FPerkTierData {
    DECLARE_STRUCT(FPerkTierData)
    bool Locked = false;
    int32 RequiredSpentAmount = 0;
    std::vector<std::shared_ptr<FPerkData>> Perks;
};

struct FPerkTreeData {
    DECLARE_STRUCT(FPerkTreeData)
    FString TreeTitle;
    std::vector<std::shared_ptr<FPerkTierData>> Tiers;
};

// ---- Raid enemies as the raid menus show them

DECLARE_ENUM(ERaidEnemyType, ERET_SubBoss, ERET_Boss);

/// One member's damage on a raid enemy.
struct FLeagueRaidEnemyLogEntryData {
    DECLARE_STRUCT(FLeagueRaidEnemyLogEntryData)
    /// Empty for someone who has left the league.
    FString ProfileName;
    /// From 1, in the order the back end keeps: highest damage first.
    int32 Rank = 0;
    int32 Damage = 0;
    int32 TacticsApplied = 0;
};

struct FLeagueRaidEnemyData {
    DECLARE_STRUCT(FLeagueRaidEnemyData)
    ELeagueRaidBattleType BattleSelection = ELeagueRaidBattleType::RaidSubBoss_01;
    FAIData AIData;
    ERaidEnemyType EnemyType = ERaidEnemyType::ERET_SubBoss;
    /// What the league has left of the enemy's base health, 0 to 1.
    float HealthPercent = 0.0f;
    std::vector<TObjectPtr<UItemData>> RewardItems;
    std::vector<std::shared_ptr<FLeagueRaidEnemyLogEntryData>> LogEntries;
    std::vector<std::shared_ptr<FLeagueRaidTacticUIData>> Tactics;
};
