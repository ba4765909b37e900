#include "Rules/Raid.h"

#include "Rules/Days.h"
#include "Rules/LeagueMembership.h"
#include "Rules/Player.h"

namespace {

constexpr FTimespan RaidRest(FTimespan::TicksPerDay);

/// The days of the caller's raid pay, each holding the one raid that it paid.
FDocument RaidPayDays(FCall& Call) {
    FDocument Pay = Call.SharedDocument("raidPay")[Call.GetAccountId()];
    // A back end of before kept one day, as a day on the server's clock from its first pay; one not yet over is today.
    if (Pay["since"].Exists()) {
        const FJsonValue Raid = Pay["raid"].Get();
        const bool bRunning = Call.Now - Pay["since"].Date() < FTimespan(FTimespan::TicksPerDay);
        Pay = FJsonObject();
        if (bRunning) Pay["days"][PlayersToday(Call).ToIso8601()] = Raid;
    }
    return Pay["days"];
}

/// Whether pay for a defeat of that raid on that day of the player's reaches them; the day is then that raid's.
bool TakesRaidPayOn(FCall& Call, FDateTime Day, const FString& RaidKey) {
    FDocument Paid = RaidPayDays(Call)[Day.ToIso8601()];
    if (Paid.Exists()) return Paid.Text() == RaidKey;
    Paid = FJsonValue(RaidKey);
    return true;
}

/// Pay that a back end of before kept in a league that the player has left since, which is owed to them wherever they
/// are.
FDocument OwedEarlierPay(FCall& Call, const FString& AccountId) {
    return Call.SharedDocument("raidRewards")[AccountId];
}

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
    return TakesRaidPayOn(Call, PlayersToday(Call), RaidKey);
}

void KeepRaidShare(FCall& Call, const FDocument& League, const FString& AccountId, const FString& RaidKey,
                   int64 Amount) {
    if (!IsActive(MemberOf(League, AccountId))) return;
    League["raidShares"][AccountId][RaidKey][PlayersDayAt(Call, AccountId, Call.Now).ToIso8601()] += Amount;
}

void PayRaidShares(FCall& Call, const FDocument& League) {
    // Pay kept by a back end of before, which took the day as it kept it, and so is owed wherever the player is now:
    // in this league, or kept for them as they left another.
    for (FDocument Earlier : {League["raidRewards"][Call.GetAccountId()], OwedEarlierPay(Call, Call.GetAccountId())}) {
        if (Earlier.Int() > 0) AddCurrency(Call, "SoftCurrency", Earlier.Int());
        if (Earlier.Exists()) Earlier.Remove();
    }

    // A player only applying to the league, who sees it among those to join, is paid nothing from it.
    if (!IsActive(MemberOf(League, Call.GetAccountId()))) return;
    const FDateTime Today = PlayersToday(Call);
    FDocument Owed = League["raidShares"][Call.GetAccountId()];
    if (Owed.Exists()) {
        const FJsonObject Shares = Owed.Get().AsObject();
        for (const auto& [RaidKey, ByDay] : Shares) {
            // A back end of before kept a raid's share undated, to take the day on which it was paid.
            if (ByDay.IsNumber() && TakesRaidPayOn(Call, Today, FString(RaidKey)))
                AddCurrency(Call, "SoftCurrency", ByDay.AsInteger());
            for (const auto& [Day, Amount] : ByDay.AsObject()) {
                const std::optional<FDateTime> Fell = FDateTime::ParseIso8601(Day);
                if (Fell && TakesRaidPayOn(Call, *Fell, FString(RaidKey)))
                    AddCurrency(Call, "SoftCurrency", Amount.AsInteger());
            }
        }
        Owed.Remove();
    }
    // Nothing is owed to the player now for a day before today, here or in any league, and what falls from now on
    // falls on a day of theirs from today on: the days gone by need no keeping.
    FDocument Days = RaidPayDays(Call);
    const FJsonObject Kept = Days.Get().AsObject();
    for (const auto& [Day, Raid] : Kept) {
        if (FDateTime::ParseIso8601(Day).value_or(FDateTime()) < Today) Days[Day].Remove();
    }
}

void ForfeitRaidShares(FCall& Call, const FDocument& League, const FString& AccountId) {
    if (FDocument Owed = League["raidShares"][AccountId]; Owed.Exists()) Owed.Remove();
    if (FDocument Earlier = League["raidRewards"][AccountId]; Earlier.Exists()) {
        OwedEarlierPay(Call, AccountId) += Earlier.Int();
        Earlier.Remove();
    }
}
