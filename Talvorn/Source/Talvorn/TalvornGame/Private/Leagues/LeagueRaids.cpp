// The league raid: choosing a battle, fighting it, and what the raid menus show of its enemies.

#include "App/PersistentGameData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/Rewards.h"
#include "Leagues/LeagueManager.h"
#include "OnlineData/PreFightMenuData.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/OrvexStructConversion.h"
#include "Profile/PlayerProfile.h"
#include "Progression/BattleSetup.h"

namespace {

/// The one raid there is; every league fights it.
constexpr const char* TheRaidTemplate = "TestRaidTemplate_01";
constexpr int64 RaidMenuValue = 1467310895;
constexpr int32 RaidRewardSoftCurrency = 500;

// Gives the position of the first record with that key, or -1 when there is none, so a caller must
// test the sign before casting to size_t.
template <class T>
int32 IndexByUniqueKey(const std::vector<T>& Records, const FString& Key) {
    const auto Found = std::ranges::find(Records, Key, &T::unique_key);
    return Found == Records.end() ? -1 : int32(Found - Records.begin());
}

// The result points into Data.FightRecords and is only good while that list stays unchanged. Null
// means that no battle was given or that the battle has no record yet; HealthLeft reads it as no
// damage done.
const FLeagueRaidEnemyFightRecord* FindFightRecord(const FLeagueRaidInstanceServerData& Data,
                                                   std::optional<ELeagueRaidBattleType> Battle) {
    if (!Battle) return nullptr;
    const auto Found = std::ranges::find(Data.FightRecords, *Battle, &FLeagueRaidEnemyFightRecord::BattleType);
    return Found == Data.FightRecords.end() ? nullptr : &*Found;
}

// The instance keeps its battle as text, so it is parsed on use. An empty result makes
// FindFightRecord return null instead of matching some default battle.
std::optional<ELeagueRaidBattleType> CurrentBattleOf(const FLeagueRaidInstanceServerData& Data) {
    return ParseEnum<ELeagueRaidBattleType>(Data.CurrentBattle);
}

/// The first opponent of the battle of that difficulty, which is what a raid fights; none when either is missing.
const FBattleAIDefinition* RaidOpponent(const FLeagueRaidBattleData& Battle, int32 Difficulty) {
    // The test for an empty list has to come first, since the upper bound is read from AI[0]. With
    // three level entries, difficulties 0 to 2 pass and 3 gives null.
    if (Battle.Definition.AI.empty() || Difficulty < 0 ||
        Difficulty >= int32(Battle.Definition.AI[0].AILevelsPerDifficulty.size())) {
        return nullptr;
    }
    return &Battle.Definition.AI[0];
}

/// What the league has left of the enemy, on its base health alone.
float HealthLeft(const UCharacterLibrary& Characters, const FBattleAIDefinition& Opponent,
                 const FLeagueRaidEnemyFightRecord* Fight) {
    const FCharacterBaseStats* Stats = Characters.FindCharacterBaseStats(Opponent.AICharacterID);
    const double Health = Stats ? double(Stats->Health) : 0.0;
    // Unknown characters and those without health count as unhurt, which also keeps the division
    // below from running on zero.
    if (Health <= 0.0) return 1.0f;
    double Damage = 0.0;
    if (Fight) {
        // The enemy's damage is the sum over the league's players, added up as double and narrowed
        // to float only at the end.
        for (const FLeagueRaidPlayerRecord& Player : Fight->PlayerRecords) Damage += Player.TotalDamageDealt;
    }
    // With 1000 health, hits of 300 and 250 leave 450, so 0.45. Damage of 1200 stops at 0, and a
    // negative total cannot lift the share above 1.
    return float(std::min(std::max(Health - Damage, 0.0) / Health, 1.0));
}

// Indexes the levels without a check, so Opponent must come from RaidOpponent for the same
// Difficulty.
void SetOpponent(FLeagueRaidEnemyData& Enemy, const FBattleAIDefinition& Opponent, int32 Difficulty) {
    const FBattleAILevelsDefinition& Levels = Opponent.AILevelsPerDifficulty[size_t(Difficulty)];
    Enemy.AIData.AICharacterID = Opponent.AICharacterID;
    Enemy.AIData.CharacterLevel = Levels.CharacterLevel;
    Enemy.AIData.StarRating = Levels.StarRating;
}

}  // namespace

// Allocates a new value on each call, so whoever still holds the pointer from an earlier call
// keeps a separate one.
void MakeSharedLeagueRaidMenuData(std::shared_ptr<int64>& OutValue) {
    OutValue = std::make_shared<int64>(RaidMenuValue);
}

// Appends without clearing or looking for an earlier entry: two calls on one list leave two
// rewards of 500 each.
void AddFixedRaidReward(std::vector<TObjectPtr<UReward>>& Rewards) {
    UReward_FixedCurrency* Reward = NewObject<UReward_FixedCurrency>();
    Reward->CurrencyReward = {.CurrencyType = ECurrencyType::SoftCurrency, .Amount = RaidRewardSoftCurrency};
    Rewards.push_back(Reward);
}

// ---- Choosing, fighting and reporting

void ULeagueManager::SelectRaidBattle(ELeagueRaidBattleType Battle, ERaidDifficulty Difficulty,
                                      FOrvexResponseDelegate OnComplete) {
    // A value without a name is sent as "Invalid" rather than as an empty string.
    const FString& BattleName = EnumName(Battle);
    Act(
        "select_raid_battle",
        {{"league_id", PlayerLeague.Data.id},
         {"raid_template_key", TheRaidTemplate},
         {"raid_battle_selection", BattleName.empty() ? FString("Invalid") : BattleName},
         {"difficulty", double(static_cast<int32>(Difficulty))}},
        [this](const FOrvexResponse& Response) {
            const FJsonValue Reply = Response.GetJsonValue();
            // The progression is replaced whole, and with it CurrentRaidInstanceKey.
            // GetCurrentRaidInstance needs both this key and the instance stored next to find the
            // chosen raid.
            PlayerLeague.ProgressionData = FromJson<FLeagueProgression>(Reply["progression"].AsObject());
            StoreRaidInstance(Reply["raidInstance"]);
            // A new raid is fetched whole with the league at the next sync.
            SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
        },
        std::move(OnComplete));
}

// The work sits in the completion delegate, which tests for success itself, so that a failed reply
// reaches OnComplete too, as false with an empty map.
void ULeagueManager::StartRaidMatch(UCharacterLibrary* Characters, FOnRaidMatchStarted OnComplete) {
    Act("start_raid_match",
        {{"league_id", PlayerLeague.Data.id},
         {"raid_instance_key", PlayerLeague.ProgressionData.server_data.CurrentRaidInstanceKey}},
        {},
        FOrvexResponseDelegate([Self = TWeakObjectPtr<ThisClass>(this),
                                Characters = TObjectPtr<UCharacterLibrary>(Characters),
                                OnComplete](const FOrvexResponse& Response) {
            const FJsonValue Reply = Response.GetJsonValue();
            // A reply without both teams or the battle would start a fight on no map.
            const bool bComplete = Response.IsSuccess() && Self.IsValid() && Characters &&
                                   !Reply["playerClientCharacters"].AsArray().empty() &&
                                   !Reply["aiPlayerClientCharacters"].AsArray().empty() &&
                                   !Reply["battleData"]["MapName"].AsString().empty();
            // An incomplete reply ends here, before anything is stored or any fight is set up.
            if (!bComplete) {
                OnComplete.ExecuteIfBound(false, {});
                return;
            }
            // Stored before OnComplete runs, so that a listener which reads the raid instances
            // already finds the one from this reply.
            Self->StoreRaidInstance(Reply["raidInstance"]);
            OnComplete.ExecuteIfBound(true, Self->ApplyRaidBattleStart(Response, *Characters));
        }));
}

FString ULeagueManager::ApplyRaidBattleStart(const FOrvexResponse& Reply, const UCharacterLibrary& Characters) {
    // The set-up has to run before the modifiers are cleared: in the reverse order, any that it
    // writes would survive into the fight.
    const FString Map = SetUpFightFromReply(EGameModeType::Raid, Reply, Characters);
    // A raid boss is fought as it is: its battle's modifiers do not apply.
    UPersistentGameData::Get().ClearFightModifiers();
    return Map;
}

// Reports the fight together with the damage dealt, which travels beside the summary as its own
// argument. The reply updates the player's profile as well as the raid.
void ULeagueManager::EndRaidMatch(const FMatchSummary& Summary, FOrvexResponseDelegate OnComplete, float DamageDealt) {
    Act(
        "end_raid_match",
        {{"league_id", PlayerLeague.Data.id},
         {"raid_instance_key", PlayerLeague.ProgressionData.server_data.CurrentRaidInstanceKey},
         {"damage_dealt", double(DamageDealt)},
         {"matchSummary", ToJson(Summary)}},
        [this](const FOrvexResponse& Response) {
            UOrvexIntegration::ApplyProfileResponse(GetPlayerProfile(), Response, "playerProfile");
            // A reply without a raid instance leaves the stored ones as they are, because
            // StoreRaidInstance ignores anything but an object.
            StoreRaidInstance(Response.GetJsonValue()["raidInstance"]);
            // The fight may have felled the enemy, which moves the raid on or ends it.
            SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
        },
        std::move(OnComplete));
}

void ULeagueManager::StoreRaidInstance(const FJsonValue& Record) {
    // Callers pass the reply's member unchecked, and this test keeps a missing one from being
    // stored as a default instance.
    if (!Record.IsObject()) return;
    FLeagueRaidInstance Instance = FromJson<FLeagueRaidInstance>(Record.AsObject());
    const auto Known = std::ranges::find(RaidInstances, Instance.unique_key, &FLeagueRaidInstance::unique_key);
    // A known instance is overwritten in place and keeps its index; a new one goes to the end.
    if (Known != RaidInstances.end()) {
        *Known = std::move(Instance);
    } else {
        // Growing the list can move its elements, so a pointer from GetCurrentRaidInstance must
        // not be held across this call.
        RaidInstances.push_back(std::move(Instance));
    }
}

// ---- What the raid menus show

const FLeagueRaidInstance* ULeagueManager::GetCurrentRaidInstance() const {
    const FString& Key = PlayerLeague.ProgressionData.server_data.CurrentRaidInstanceKey;
    // No key means no raid under way. Without this test an instance whose own key is empty would
    // match.
    if (Key.empty()) return nullptr;
    const int32 Index = IndexByUniqueKey(RaidInstances, Key);
    // Null also covers a key whose instance has not been fetched, for example while
    // RequestRaidInstances has emptied the list and waits for its answer.
    return Index < 0 ? nullptr : &RaidInstances[size_t(Index)];
}

// Missing game data and an unknown key both give -1. An index of 0 or more therefore proves that
// GetGameData() is not null, which the callers rely on when they use it unchecked.
int32 ULeagueManager::FindRaidTemplateIndex(const FString& Key) const {
    const UOnlineGameDataManager* Data = GetGameData();
    return Data ? IndexByUniqueKey(Data->GetLeagueRaidTemplates(), Key) : -1;
}

// Follows the same rule as FindRaidTemplateIndex, and GetRaidTactics depends on it in the same
// way.
int32 ULeagueManager::FindRaidTacticIndex(const FString& Key) const {
    const UOnlineGameDataManager* Data = GetGameData();
    return Data ? IndexByUniqueKey(Data->GetLeagueRaidTactics(), Key) : -1;
}

// Gives an empty name for an account that is not in Members, so a fighter who is no longer listed
// still gets a log entry, only without a name.
FString ULeagueManager::GetMemberDisplayName(const std::vector<FOrvexLeagueMember>& Members, const FString& AccountID) {
    const auto Found = std::ranges::find(Members, AccountID, &FOrvexLeagueMember::account_id);
    return Found == Members.end() ? FString() : Found->profile.data.displayName;
}

void ULeagueManager::GetRaidTeam(FTeam& OutTeam) const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    // Without a profile the team is empty, but its type is still set below.
    OutTeam.TeamMembers = Profile ? Profile->GetTeam(ETeamType::LeagueRaid) : std::vector<FName>();
    OutTeam.TeamType = ETeamType::LeagueRaid;
}

// Reads the battle named by the instance's CurrentBattle, whichever battle the caller is showing.
void ULeagueManager::GetRaidTactics(const FLeagueRaidInstanceServerData& ServerData,
                                    std::vector<std::shared_ptr<FLeagueRaidTacticUIData>>& OutTactics) const {
    // Emptied before the early return, so that a battle without a record does not leave the
    // previous tactics in the list.
    OutTactics.clear();
    const FLeagueRaidEnemyFightRecord* Fight = FindFightRecord(ServerData, CurrentBattleOf(ServerData));
    if (!Fight) return;
    for (const FLeagueRaidTacticRecord& Record : Fight->TacticRecords) {
        const int32 Index = FindRaidTacticIndex(Record.TacticKey);
        // A tactic missing from the game data is skipped, so the output can be shorter than
        // TacticRecords and positions in the two need not agree.
        if (Index < 0) continue;
        const FLeagueRaidTacticData& Tactic = GetGameData()->GetLeagueRaidTactics()[size_t(Index)].data;
        auto Entry = std::make_shared<FLeagueRaidTacticUIData>();
        Entry->DataAssetRef = TAssetPtr<UTacticDataAsset>(Tactic.DataAssetRef);
        Entry->ActivationCharacterType = Tactic.CharacterKey;
        Entry->State = ETacticState::NewlyActivated;
        Entry->Level = Record.Level;
        OutTactics.push_back(std::move(Entry));
    }
}

void ULeagueManager::GetRaidEnemyData(const UCharacterLibrary& Characters,
                                      std::shared_ptr<FLeagueRaidEnemyData>& OutEnemy,
                                      std::optional<ELeagueRaidBattleType> Battle) const {
    // The caller gets a new object even when nothing is found below; it then holds its default
    // values and is not null.
    OutEnemy = std::make_shared<FLeagueRaidEnemyData>();
    const FLeagueRaidInstance* Raid = GetCurrentRaidInstance();
    const int32 TemplateIndex = Raid ? FindRaidTemplateIndex(Raid->server_data.RaidTemplateKey) : -1;
    if (TemplateIndex < 0) return;
    const FLeagueRaidInstanceServerData& Data = Raid->server_data;
    // A requested battle counts only if it has a fight record. Asking for one that nobody has
    // fought falls back to the raid's current battle.
    const std::optional<ELeagueRaidBattleType> Current =
        Battle && FindFightRecord(Data, Battle) ? Battle : CurrentBattleOf(Data);
    const auto& Battles = GetGameData()->GetLeagueRaidTemplates()[size_t(TemplateIndex)].data.BattleList;
    // With no current battle the predicate matches nothing, Opponent stays null and the method
    // returns. That is why Current can be dereferenced further down without another test.
    const auto Found = std::ranges::find_if(
        Battles, [&](const FLeagueRaidBattleData& Entry) { return Current && Entry.BattleType == *Current; });
    const FBattleAIDefinition* Opponent = Found != Battles.end() ? RaidOpponent(*Found, Data.Difficulty) : nullptr;
    if (!Opponent) return;

    FLeagueRaidEnemyData& Enemy = *OutEnemy;
    // Without a fight record nobody has hurt the enemy yet.
    const FLeagueRaidEnemyFightRecord* Fight = FindFightRecord(Data, Current);
    Enemy.BattleSelection = *Current;
    Enemy.EnemyType = ERaidEnemyType::ERET_SubBoss;
    Enemy.HealthPercent = HealthLeft(Characters, *Opponent, Fight);
    SetOpponent(Enemy, *Opponent, Data.Difficulty);
    GetRaidTactics(Data, Enemy.Tactics);
    // The enemy is complete at this point; only the log needs a fight record.
    if (!Fight) return;
    for (const FLeagueRaidPlayerRecord& Player : Fight->PlayerRecords) {
        auto Entry = std::make_shared<FLeagueRaidEnemyLogEntryData>();
        Entry->ProfileName = GetMemberDisplayName(PlayerLeague.Members, Player.AccountID);
        // The rank is the place in PlayerRecords, counted before the entry is added: the first
        // player gets 1, the second 2.
        Entry->Rank = int32(Enemy.LogEntries.size()) + 1;
        Entry->Damage = Player.TotalDamageDealt;
        Entry->TacticsApplied = int32(Player.TacticCharacterIDs.size());
        Enemy.LogEntries.push_back(std::move(Entry));
    }
}

// Fills one list per difficulty from the raid template, so the enemies can be shown before any
// raid has been chosen.
void ULeagueManager::GetRaidManagementEnemyData(
    const UCharacterLibrary& Characters,
    std::vector<std::vector<std::shared_ptr<FLeagueRaidEnemyData>>>& OutLists) const {
    constexpr int32 Difficulties = static_cast<int32>(ERaidDifficulty::Max);
    // Sized before the early return, so callers can index by difficulty even when the template is
    // missing and the lists are empty.
    OutLists.assign(size_t(Difficulties), {});
    const int32 TemplateIndex = FindRaidTemplateIndex(TheRaidTemplate);
    if (TemplateIndex < 0) return;
    const FLeagueRaidTemplate& Template = GetGameData()->GetLeagueRaidTemplates()[size_t(TemplateIndex)];
    // Only the raid under way has damage to show, and only at the difficulty it is fought at.
    const FLeagueRaidInstance* Raid = GetCurrentRaidInstance();
    // An instance of another template is treated as no raid, since its damage belongs to other
    // enemies.
    if (Raid && Raid->server_data.RaidTemplateKey != Template.unique_key) Raid = nullptr;
    const std::optional<ELeagueRaidBattleType> Current =
        Raid ? CurrentBattleOf(Raid->server_data) : std::optional<ELeagueRaidBattleType>();

    for (int32 Difficulty = 0; Difficulty < Difficulties; ++Difficulty) {
        const bool bFought = Raid && Raid->server_data.Difficulty == Difficulty;
        for (const FLeagueRaidBattleData& Battle : Template.data.BattleList) {
            const FBattleAIDefinition* Opponent = RaidOpponent(Battle, Difficulty);
            // Battles without levels for this difficulty are left out. The lists can differ in
            // length, so an enemy is identified by BattleSelection and not by its position.
            if (!Opponent) continue;
            auto Enemy = std::make_shared<FLeagueRaidEnemyData>();
            Enemy->BattleSelection = Battle.BattleType;
            Enemy->EnemyType = Battle.Definition.BattleData.BattleType == EBattleType::RaidBoss
                                   ? ERaidEnemyType::ERET_Boss
                                   : ERaidEnemyType::ERET_SubBoss;
            SetOpponent(*Enemy, *Opponent, Difficulty);
            // Full health holds for the difficulties that are not being fought. In a raid at
            // difficulty 1 with 400 of 1000 health gone, this enemy shows 0.6 in list 1 and 1.0 in
            // the others.
            Enemy->HealthPercent = 1.0f;
            if (bFought) {
                Enemy->HealthPercent =
                    HealthLeft(Characters, *Opponent, FindFightRecord(Raid->server_data, Battle.BattleType));
                // GetRaidTactics looks only at the current battle, so calling it for the others
                // would show them that battle's tactics.
                if (Current && Battle.BattleType == *Current) GetRaidTactics(Raid->server_data, Enemy->Tactics);
            }
            OutLists[size_t(Difficulty)].push_back(std::move(Enemy));
        }
    }
}
