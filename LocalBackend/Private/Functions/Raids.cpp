// A league's raid: an officer or the leader picks a battle of the raid template, and the members wear its enemy
// down over as many fights as it takes. The enemy's base health is its life; once it is spent, everyone who hurt it
// is paid, and the next battle of the template comes up, until the final boss falls.

#include "Rules/Battles.h"
#include "Rules/League.h"
#include "Rules/Loot.h"
#include "Rules/Player.h"
#include "Rules/Raid.h"
#include "Rules/RaidDamage.h"
#include "Rules/Resends.h"
#include "ServerFunction.h"

namespace {

constexpr int64 DefeatReward = 500;
constexpr const char* PaidForAnotherRaid =
    "You were paid for another raid today, so felling this enemy pays you nothing.";

/// The type of the battle that follows, or empty after the last.
FString NextBattleType(FCall& Call, const FString& Type) {
    const FJsonArray& Battles = RaidTemplate(Call)["BattleList"].AsArray();
    for (size_t Index = 0; Index + 1 < Battles.size(); ++Index) {
        if (Battles[Index]["BattleType"].AsString() == Type) return Battles[Index + 1]["BattleType"].AsString();
    }
    return {};
}

/// The life of a battle's enemy: the base health of its first opponent.
int64 EnemyHealth(FCall& Call, const FJsonValue& Battle) {
    const FString& Id = ElementAt(Battle["Definition"]["AI"], 0)["AICharacterID"].AsString();
    return FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id)["Health"].AsInteger();
}

FDocument FightRecordOf(const FDocument& Instance, const FString& Type) {
    return Instance["server_data"]["FightRecords"].FindBy("BattleType", FJsonValue(Type));
}

int64 DamageOn(const FDocument& FightRecord) {
    int64 Damage = 0;
    for (const FDocument& Record : FightRecord["PlayerRecords"].Children()) Damage += Record["TotalDamageDealt"].Int();
    return Damage;
}

/// The league's raid under way, which the caller names; the call is refused when there is none or it is another.
FDocument RunningRaid(FCall& Call, const FDocument& League) {
    const FString& Key = League["progression"]["CurrentRaidInstanceKey"].Text();
    Require(!Key.empty(), "The league has no raid under way.");
    Require(Call.Args["raid_instance_key"].Text() == Key, "That raid is not the league's current one.");
    return League["raids"][Key];
}

/// Pays those who hurt the fallen enemy: the caller at once, on the fight's receipt, the others when they next come to
/// the league, as their day of raid pay on which it fell allows. Gives false when the caller's pay is withheld.
bool PayForDefeat(FCall& Call, FLoot& Loot, const FDocument& League, const FDocument& Instance,
                  const FDocument& FightRecord) {
    const FString& RaidKey = Instance["unique_key"].Text();
    bool bCallerPaid = true;
    for (const FDocument& Record : FightRecord["PlayerRecords"].Children()) {
        if (Record["TotalDamageDealt"].Int() <= 0) continue;
        const FString& AccountId = Record["AccountID"].Text();
        if (AccountId != Call.GetAccountId()) {
            KeepRaidShare(Call, League, AccountId, RaidKey, DefeatReward);
        } else if (TakesRaidPay(Call, RaidKey)) {
            Loot.Grant(FJsonObject{
                {"__type", "Reward_FixedCurrency"},
                {"CurrencyReward", FJsonObject{{"CurrencyType", "SoftCurrency"}, {"Amount", DefeatReward}}}});
        } else {
            bCallerPaid = false;
        }
    }
    return bCallerPaid;
}

/// Moves the raid on to the next battle, or ends it after the last.
void Advance(FCall& Call, const FDocument& League, const FDocument& Instance) {
    const FString Next = NextBattleType(Call, Instance["server_data"]["CurrentBattle"].Text());
    if (Next.empty()) {
        League["progression"]["PreviousRaidInstanceKey"] = League["progression"]["CurrentRaidInstanceKey"].Get();
        League["progression"]["CurrentRaidInstanceKey"] = FJsonValue("");
        League[RaidEndedAtKey] = Call.Now;
        return;
    }
    Instance["server_data"]["CurrentBattle"] = FJsonValue(Next);
    if (!FightRecordOf(Instance, Next).Exists())
        Instance["server_data"]["FightRecords"].Add(NewFightRecord(Call, Next));
}

}  // namespace

SERVER_FUNCTION(select_raid_battle) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League, RankOfRole("officer"));
    const FString& Type = Call.Args["raid_battle_selection"].Text();
    const int64 Difficulty = Call.Args["difficulty"].Int(0, RaidDifficultyCount - 1);
    if (const auto Kept = ReplyToResend(Call, "select_raid_battle")) return *Kept;
    Require(Call.Args["raid_template_key"].Text() == RaidTemplateKey, "There is no such raid.");
    RequireFound(!BattleOfType(Call, Type).IsNull(), "The raid has no such battle.");
    Require(League["progression"]["CurrentRaidInstanceKey"].Text().empty(), "The league's raid is under way.");
    Require(!IsRestingFromRaid(Call, League), "The league's next raid begins a day after its last one ended.");

    const FDocument Instance = BeginRaid(Call, League, Type, Difficulty);
    return KeepReply(Call, "select_raid_battle",
                     {{"progression", ProgressionRecord(League)}, {"raidInstance", Instance.Get()}});
}

SERVER_FUNCTION(start_raid_match) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League);
    const FDocument Instance = RunningRaid(Call, League);
    const FJsonArray Team = Call.Profile()["teamSets"]["LeagueRaid"].Get().AsArray();
    Require(!Team.empty(), "Choose a raid team first.");
    for (const FJsonValue& Member : Team) OwnedCharacter(Call, Member.AsString());

    const FString& Type = Instance["server_data"]["CurrentBattle"].Text();
    const FJsonValue& Battle = BattleOfType(Call, Type);
    RequireFound(!Battle.IsNull(), "The raid has no such battle.");

    FJsonObject Reply = DescribeBattle(Call, Battle["Definition"], Instance["server_data"]["Difficulty"].Int(), Team);
    const int64 Left = std::max<int64>(EnemyHealth(Call, Battle) - DamageOn(FightRecordOf(Instance, Type)), 1);
    // The report of this fight is held to what the team that starts it could deal from now on. A start sent again, or
    // one after a fight that was never reported, keeps the first one's time; but the team may have changed meanwhile,
    // and it is the team that starts it now that fights.
    const FRaidDamageBound Bound = FRaidDamageBound::For(Call, Reply["playerClientCharacters"].AsArray(), Left);
    FMatch Match(Call, "raidMatch");
    Match.Begin(Instance["unique_key"].Text() + "/" + Type,
                FJsonObject{{"startedAt", FJsonValue(Call.Now.ToIso8601())}});
    Match.Details()["damagePerSecond"] = FJsonValue(Bound.PerSecond);
    Match.Details()["mostDamage"] = FJsonValue(Bound.Ceiling);
    FJsonArray Opponents;
    for (const FJsonValue& Defined : Reply["aiPlayerClientCharacters"].AsArray()) {
        FJsonObject Opponent = Defined.AsObject();
        Opponent.Set("Health", FJsonValue(Left));
        Opponents.push_back(std::move(Opponent));
    }
    Reply.Set("aiPlayerClientCharacters", std::move(Opponents));
    Reply.Set("raidInstance", Instance.Get());
    return Reply;
}

SERVER_FUNCTION(end_raid_match) {
    FDocument League = LeagueById(Call, Call.Args["league_id"].Text());
    RequireMember(Call, League);
    const FString& InstanceKey = Call.Args["raid_instance_key"].Text();
    FMatch Match(Call, "raidMatch");
    // A resend after the raid moved on, or ended, is answered from what the first report left.
    if (Match.IsReported() && MayBeResend(Call) && League["raids"][InstanceKey].Exists()) {
        FJsonObject Reply = Match.Result()["reply"].Get().AsObject();
        Reply.Set("raidInstance", League["raids"][InstanceKey].Get());
        return Reply;
    }
    const FDocument Instance = RunningRaid(Call, League);
    const FString Type = Instance["server_data"]["CurrentBattle"].Text();
    Match.RequireStarted(InstanceKey + "/" + Type);
    Require(!Match.IsReported(), "That fight was reported already.");

    const double Reported = Call.Args["damage_dealt"].Number();
    const FDocument Started = Match.Details();
    const FRaidDamageBound Bound{Started["damagePerSecond"].Number(), Started["mostDamage"].Int()};
    Require(Reported >= 0 && Reported <= double(Bound.MostAfter(Call.Now - Started["startedAt"].Date())),
            "That is more damage than the team could deal in that fight.");

    FDocument FightRecord = FightRecordOf(Instance, Type);
    const int64 Life = EnemyHealth(Call, BattleOfType(Call, Type));
    const int64 Damage = std::min(int64(Reported), std::max<int64>(Life - DamageOn(FightRecord), 0));
    FDocument Own = FightRecord["PlayerRecords"].FindBy("AccountID", FJsonValue(Call.GetAccountId()));
    if (!Own.Exists()) {
        Own = FJsonObject{{"AccountID", FJsonValue(Call.GetAccountId())},
                          {"TotalDamageDealt", int64(0)},
                          {"TacticCharacterIDs", FJsonArray()}};
        Own = FightRecord["PlayerRecords"].FindBy("AccountID", FJsonValue(Call.GetAccountId()));
    }
    Own["TotalDamageDealt"] += Damage;
    FJsonArray Records = FightRecord["PlayerRecords"].Get().AsArray();
    std::ranges::stable_sort(Records, std::greater{},
                             [](const FJsonValue& Record) { return Record["TotalDamageDealt"].AsInteger(); });
    FightRecord["PlayerRecords"] = FJsonValue(std::move(Records));
    FLoot Loot(Call);
    // What the results show beside the receipt: whether the enemy fell, and why a defeat paid nothing.
    FJsonObject Outcome{{"enemyDefeated", FJsonValue(Life > 0 && DamageOn(FightRecord) >= Life)}};
    if (Outcome["enemyDefeated"].AsBool()) {
        if (!PayForDefeat(Call, Loot, League, Instance, FightRecord)) Outcome.Set("rewardsNote", PaidForAnotherRaid);
        Advance(Call, League, Instance);
    }
    Outcome.Set("rewardsReceipt", Loot.GetReceipt());
    Match.Result() = FJsonObject{{"damage", FJsonValue(Damage)}, {"reply", Outcome}};
    Outcome.Set("raidInstance", Instance.Get());
    Outcome.Set("playerProfile", Call.ProfileRecord());
    return Outcome;
}
