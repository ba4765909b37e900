#include "Rules/Raid.h"

#include "Rules/LeagueMembership.h"
#include "Rules/Player.h"

namespace {

constexpr FTimespan RaidRest(FTimespan::TicksPerDay);
/// The day of a player's raid pay is the one that a league rests after its raid: a day on the server's clock, in no
/// time zone, from the first pay that reached them. Pay that reaches them after that day is over begins the next one;
/// a share that waits in a league, and that they may never come for, takes no day until it is paid.
constexpr FTimespan RaidPayDay(FTimespan::TicksPerDay);

}  // namespace

const FJsonValue& RaidTemplate(FCall& Call) {
    return FindRecord(Call.Data("GameData.RaidTemplates"), "uniqueKey", RaidTemplateKey);
}

const FJsonValue& BattleOfType(FCall& Call, const FString& Type) {
    return FindRecord(RaidTemplate(Call)["BattleList"], "BattleType", Type);
}

FJsonObject NewFightRecord(FCall& Call, const FString& Type) {
    FJsonArray Tactics;
    for (const FJsonValue& Tactic : Call.Data("GameData.RaidTactics").AsArray()) {
        Tactics.push_back(FJsonObject{{"TacticKey", Tactic["uniqueKey"]}, {"Level", int64(1)}});
    }
    return {{"BattleType", FJsonValue(Type)}, {"TacticRecords", std::move(Tactics)}, {"PlayerRecords", FJsonArray()}};
}

bool IsRestingFromRaid(FCall& Call, const FDocument& League) {
    return League[RaidEndedAtKey].Exists() && Call.Now - League[RaidEndedAtKey].Date() < RaidRest;
}

FDocument BeginRaid(FCall& Call, const FDocument& League, const FString& Type, int64 Difficulty) {
    const FString Key = NewId();
    FDocument Instance = League["raids"][Key];
    Instance = FJsonObject{{"id", FJsonValue(Key)},
                           {"unique_key", FJsonValue(Key)},
                           {"created_at", FJsonValue(Call.Now.ToIso8601())},
                           {"server_data", FJsonObject{{"RaidTemplateKey", FJsonValue(RaidTemplateKey)},
                                                       {"CurrentBattle", FJsonValue(Type)},
                                                       {"Difficulty", FJsonValue(Difficulty)},
                                                       {"FightRecords", FJsonArray{NewFightRecord(Call, Type)}}}}};
    League["progression"]["CurrentRaidInstanceKey"] = FJsonValue(Key);
    return Instance;
}

bool TakesRaidPay(FCall& Call, const FString& RaidKey) {
    FDocument Day = Call.SharedDocument("raidPay")[Call.GetAccountId()];
    if (Day.Exists() && Call.Now - Day["since"].Date() < RaidPayDay) return Day["raid"].Text() == RaidKey;
    Day = FJsonObject{{"raid", FJsonValue(RaidKey)}, {"since", FJsonValue(Call.Now.ToIso8601())}};
    return true;
}

void KeepRaidShare(const FDocument& League, const FString& AccountId, const FString& RaidKey, int64 Amount) {
    League["raidShares"][AccountId][RaidKey] += Amount;
}

void PayRaidShares(FCall& Call, const FDocument& League) {
    // Pay kept by a back end of before, which took the day as it kept it, and so is owed wherever the player is now.
    FDocument Earlier = League["raidRewards"][Call.GetAccountId()];
    if (Earlier.Int() > 0) AddCurrency(Call, "SoftCurrency", Earlier.Int());
    if (Earlier.Exists()) Earlier.Remove();

    // A player put out of the league, or only applying to it, who sees it among those to join is paid nothing from it.
    FDocument Owed = League["raidShares"][Call.GetAccountId()];
    if (!Owed.Exists() || !IsActive(MemberOf(League, Call.GetAccountId()))) return;
    const FJsonObject Shares = Owed.Get().AsObject();
    for (const auto& [RaidKey, Amount] : Shares) {
        if (TakesRaidPay(Call, FString(RaidKey))) AddCurrency(Call, "SoftCurrency", Amount.AsInteger());
    }
    Owed.Remove();
}
