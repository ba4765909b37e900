#include "Rules/Mercenaries.h"

#include "Rules/LeagueMembership.h"
#include "Rules/Player.h"

namespace {

constexpr FTimespan Hour(FTimespan::TicksPerHour);

/// Since when each of the member's lent characters, by character type, has been earning and not been paid for.
FDocument UnpaidSince(const FDocument& League, const FString& AccountId) {
    return League["mercenaryPay"][AccountId];
}

/// Where the player's mercenaries were last counted to, in any league, which outlasts their lending: one lent anew
/// starts no earlier, so that with the clock set back a mercenary taken back and lent again, here or in another league,
/// is not paid again for hours already paid.
FDocument PaidUntil(FCall& Call, const FString& AccountId) {
    return Call.SharedDocument("mercenaryHours")[AccountId];
}

int64 CrestsPerHour(FCall& Call, const FDocument& League) {
    const FJsonValue& Levels = Call.Data("GameData.Global")["LeagueData"]["MercenaryUpgrades"];
    return ElementAt(Levels, League["progression"]["MercenaryUpgradeLevel"].Int())["MercenaryCurrencyPerHour"]
        .AsInteger();
}

}  // namespace

void PayForMercenaries(FCall& Call, const FDocument& League, const FString& AccountId) {
    const FDocument Member = MemberOf(League, AccountId);
    if (!IsActive(Member)) return;
    FDocument Unpaid = UnpaidSince(League, AccountId);
    FDocument Paid = PaidUntil(Call, AccountId);
    const FDateTime Start = Paid.Exists() ? std::max(Call.Now, Paid.Date()) : Call.Now;
    const int64 Rate = CrestsPerHour(Call, League);
    int64 Hours = 0;
    FDateTime Latest = Start;
    FJsonObject Lent;
    for (const FDocument& Slot : Member["server_data"]["MercenarySlots"].Children()) {
        const FString& Type = Slot["CharacterType"].Text();
        if (Type.empty()) continue;
        FDateTime Since = Unpaid[Type].Exists() ? Unpaid[Type].Date() : Start;
        // A clock set back pays nothing until it has passed the hours paid for already.
        const int64 Whole = std::max<int64>((Call.Now - Since).GetTicks() / Hour.GetTicks(), 0);
        Hours += std::min(Whole, MaxMercenaryHoursUnpaid);
        Since = Since + FTimespan(Whole * Hour.GetTicks());
        Latest = std::max(Latest, Since);
        Lent.Set(Type, FJsonValue(Since.ToIso8601()));
    }
    // What no slot holds any more is no longer lent.
    if (!Lent.IsEmpty()) {
        Unpaid = FJsonValue(std::move(Lent));
    } else if (Unpaid.Exists()) {
        Unpaid.Remove();
    }
    if (Hours > 0) Paid = FJsonValue(Latest.ToIso8601());
    League["progression"]["LeagueCoins"] += Hours * Rate;
}

void PayForAllMercenaries(FCall& Call, const FDocument& League) {
    const FJsonObject Earning = League["mercenaryPay"].Get().AsObject();
    for (const auto& [AccountId, Unpaid] : Earning) PayForMercenaries(Call, League, FString(AccountId));
}

void TakeBackMercenaries(FCall& Call, const FDocument& League, const FString& AccountId) {
    PayForMercenaries(Call, League, AccountId);
    if (FDocument Unpaid = UnpaidSince(League, AccountId); Unpaid.Exists()) Unpaid.Remove();
}
