#include "Rules/Mercenaries.h"

#include "Rules/League.h"
#include "Rules/Player.h"

namespace {

constexpr FTimespan Hour(FTimespan::TicksPerHour);

/// Since when each of the member's lent characters, by character type, has been earning and not been paid for.
FDocument UnpaidSince(const FDocument& League, const FString& AccountId) {
    return League["mercenaryPay"][AccountId];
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
    const int64 Rate = CrestsPerHour(Call, League);
    int64 Hours = 0;
    FJsonObject Lent;
    for (const FDocument& Slot : Member["server_data"]["MercenarySlots"].Children()) {
        const FString& Type = Slot["CharacterType"].Text();
        if (Type.empty()) continue;
        FDateTime Since = Unpaid[Type].Exists() ? Unpaid[Type].Date() : Call.Now;
        // A clock set back pays nothing until it has passed the hours paid for already.
        const int64 Whole = std::max<int64>((Call.Now - Since).GetTicks() / Hour.GetTicks(), 0);
        Hours += std::min(Whole, MaxMercenaryHoursUnpaid);
        Since = Since + FTimespan(Whole * Hour.GetTicks());
        Lent.Set(Type, FJsonValue(Since.ToIso8601()));
    }
    // What no slot holds any more is no longer lent.
    if (!Lent.IsEmpty()) {
        Unpaid = FJsonValue(std::move(Lent));
    } else if (Unpaid.Exists()) {
        Unpaid.Remove();
    }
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
