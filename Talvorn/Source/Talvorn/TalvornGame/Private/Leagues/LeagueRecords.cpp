/*
 * Lists the reflected fields of the league types, from the records that replies are converted into
 * to the data that menus show. A league profile nests its league, members and progression, while
 * raid instances stand apart and are tied to the progression by a key. The names of the server
 * records follow the spelling of the JSON keys, such as server_data and characterArr, so renaming
 * a member also touches how replies are read.
 */
#include "Leagues/LeagueRecords.h"

#include "Catalogue/ItemData.h"
#include "Store/Price.h"

REFLECT(FLeagueServerData) {
    FIELDS(Visibility, Icon, Language, AdmissionType, IntroMessage);
}

REFLECT(FOrvexLeague) {
    FIELDS(id, name, tag, recruitment_state, server_data, created_at);
}

REFLECT(FOrvexLeagueMemberProfileData) {
    FIELDS(displayName);
}

// Replies hold the characters as an object keyed by id, not as a list, so ParseLeagueMember fills
// this field separately after the general conversion.
REFLECT(FOrvexProfileCharacterCollection) {
    FIELDS(characterArr);
}

REFLECT(FOrvexLeagueMemberProfileServerData) {
    FIELDS(localUTCHourOffset, accountLevel, collection);
}

REFLECT(FOrvexClanMemberProfile) {
    FIELDS(last_login, data, server_data);
}

REFLECT(FOrvexAccountIdentity) {
    FIELDS(username, default_username);
}

REFLECT(FOrvexAccountData) {
    FIELDS(created_at, updated_at, state, id, identity);
}

REFLECT(FLeaguePerkUpgradeRecord) {
    FIELDS(PerkUniqueKey, AssignedPoints);
}

REFLECT(FLeagueMercenarySlot) {
    FIELDS(CharacterType, UsedCount);
}

REFLECT(FLeagueMemberServerData) {
    FIELDS(LastCheckIn, PerkUpgradeRecords, MercenarySlots);
}

REFLECT(FOrvexLeagueMember) {
    FIELDS(id, clan_type_slug, created_at, status_changed_at, updated_at, is_idle, profile, account, account_id,
           joined_at, clan_id, role, status, server_data);
}

// CurrentRaidInstanceKey selects the running raid among the fetched instances; when empty, there
// is none.
REFLECT(FLeagueProgressionServerData) {
    FIELDS(LeagueCoins, PerkUpgradeLevel, ArmoryUpgradeLevel, MercenaryUpgradeLevel, CurrentRaidInstanceKey,
           PreviousRaidInstanceKey);
}

REFLECT(FLeagueProgression) {
    FIELDS(server_data);
}

// ParseLeagueProfile reads Members a second time, one by one, because of their characters.
REFLECT(FLeagueProfile) {
    FIELDS(Data, Members, ProgressionData, CombinedThreatValue);
}

REFLECT(FClanType) {
    FIELDS(slug, member_limit);
}

REFLECT(FLeagueRaidTacticRecord) {
    FIELDS(TacticKey, Level);
}

REFLECT(FLeagueRaidPlayerRecord) {
    FIELDS(AccountID, TotalDamageDealt, TacticCharacterIDs);
}

// Looked up by BattleType, where the first match wins, so an instance should hold one record per
// battle.
REFLECT(FLeagueRaidEnemyFightRecord) {
    FIELDS(BattleType, TacticRecords, PlayerRecords);
}

// CurrentBattle is text and has to be parsed before it is compared with a BattleType. Difficulty
// serves as an index into an opponent's levels.
REFLECT(FLeagueRaidInstanceServerData) {
    FIELDS(RaidTemplateKey, CurrentBattle, Difficulty, FightRecords);
}

REFLECT(FLeagueRaidInstance) {
    FIELDS(server_data);
}

REFLECT(FLeagueUpgradeData) {
    FIELDS(Level);
}

REFLECT(FPerksUpgradeData) {
    FIELDS(UpgradePrice, PerkPointsTotal);
}

REFLECT(FMercenaryUpgradeData) {
    FIELDS(UpgradePrice, MercenarySlotCount);
}

REFLECT(FArmoryUpgradeData) {
    FIELDS(UpgradePrice);
}

REFLECT(FLeagueData) {}

REFLECT(FLeaguePublicData) {
    FIELDS(ID, Name, LeaderName, Rating, Rank, TV, CurrentMemberCount, MaxMemberCount, IconName, LanguageName,
           IntroMessage, AnnouncementMessage, LeagueVisibility, LeagueJoinability, ArmoryUpgradeData, PerksUpgradeData);
}

REFLECT(FLeagueCreateData) {
    FIELDS(Name, IconName, LanguageName, Visibility, Joinability, IntroMessage);
}

REFLECT(FLeagueMemberData) {
    FIELDS(AccountID, Name, CheckedIn, LastOnlineTime, IconName, Level, Rank);
}

REFLECT(FPerkData) {
    FIELDS(PerkID, Locked, CurrentLevel, MaxLevel, DataAssetRef);
}

REFLECT(FPerkTierData) {
    FIELDS(Locked, RequiredSpentAmount);
}

REFLECT(FPerkTreeData) {
    FIELDS(TreeTitle);
}

REFLECT(FLeagueRaidEnemyLogEntryData) {
    FIELDS(ProfileName, Rank, Damage, TacticsApplied);
}

REFLECT(FLeagueRaidEnemyData) {
    FIELDS(BattleSelection, AIData, EnemyType, HealthPercent, RewardItems);
}
