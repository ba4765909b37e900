/*
 * Counts what is left of each store item, keeps the restock records, and builds the store lists
 * and timed pack payouts from the catalogue with its promotions. Counts are renewed when they are
 * read, by comparing a stored day with the current one, so even showing an item may write to the
 * stock record.
 */
#include "Rules/Store.h"

#include <algorithm>

#include "Rules/Days.h"
#include "Rules/Loot.h"
#include "Rules/Player.h"
#include "Rules/Promotions.h"

namespace {

// Both arrays keep one order: GetStoreIndex finds a position in StoreNames and ListStores uses it
// in StoreLists, so an entry moved in one must move in the other.
constexpr std::array StoreLists{"LeagueStoreItems", "MainStoreItems", "ArenaStoreItems", "TutorialStoreItems"};
constexpr std::array StoreNames{"League", "Main", "MP", "Tutorial"};

}  // namespace

FDocument StockOf(FCall& Call, const FJsonValue& Item) {
    const FString& Key = Item["uniqueKey"].AsString();
    const FDocument Record = Call.Document("store")["stock"][Key];
    // What the tutorial gives, and an offer sold once only, is sold so often in all; any other offer so often in each
    // of its runs, which come round again on the calendar; anything else comes back each day.
    const bool bIsOffer = Item["__type"].AsString() == "StoreSpecialOfferData";
    const bool bRenewsDaily = !bIsOffer && Item["StoreOwner"].AsString() != "Tutorial";
    const FJsonArray& OnceOnly = Call.Data("OnceOnlyOffers").AsArray();
    const bool bRenewsEachRun = bIsOffer && std::ranges::find(OnceOnly, FJsonValue(Key)) == OnceOnly.end();
    const FDateTime Today = Call.Now.GetDate();
    const FDateTime RunStart =
        FDateTime::ParseIso8601(Item["EnabledStartTime"].AsString()).value_or(FDateTime()).GetDate();
    // An offer last stocked on day 3 whose run began on day 10 is renewed when read on day 12. Its
    // day then becomes 12, so later reads in that run leave the count alone.
    const bool bRenews =
        bRenewsDaily ? Record["day"].Date() < Today : bRenewsEachRun && Record["day"].Date() < RunStart;
    if (!Record.Exists() || bRenews) {
        Record["left"] = Item["StoreInventoryNum"].AsInteger(1);
        Record["day"] = Today;
    }
    return Record["left"];
}

FDocument TodaysRestocks(FCall& Call, int64 Store) {
    FDocument Records = Call.Profile()["storeRestockRecords"];
    while (static_cast<int64>(Records.Num()) <= Store) Records.Add(FJsonObject());
    ForgetPastRestocks(Call);
    return Records[static_cast<size_t>(Store)];
}

void ForgetPastRestocks(FCall& Call) {
    for (FDocument Record : Call.Profile()["storeRestockRecords"].Children()) {
        if (Record["numTimesRestockedInPeriod"].Int() != 0 &&
            Record["lastRestockTime"].Date().GetDate() < Call.Now.GetDate()) {
            Record["numTimesRestockedInPeriod"] = 0;
        }
    }
}

int64 GetStoreIndex(const FJsonValue& Item) {
    const FString& Owner = Item["StoreOwner"].AsString();
    const auto Found = std::ranges::find(StoreNames, Owner);
    // An item with an unknown owner falls into the first store, League.
    return Found == StoreNames.end() ? 0 : Found - StoreNames.begin();
}

FJsonObject ShowItem(FCall& Call, const FJsonValue& Item) {
    FJsonObject Shown = Item.AsObject();
    Shown.Set("StoreInventoryNum", StockOf(Call, Item).Int());
    return Shown;
}

FJsonObject ListStores(FCall& Call) {
    std::array<FJsonArray, StoreLists.size()> Stores;
    const FJsonValue Catalogue = StoreCatalogue(Call);
    for (const FJsonValue& Item : Catalogue.AsArray()) {
        Stores[GetStoreIndex(Item)].push_back(ShowItem(Call, Item));
    }
    FJsonObject Lists;
    for (size_t Store = 0; Store < StoreLists.size(); ++Store) Lists.Set(StoreLists[Store], std::move(Stores[Store]));
    return Lists;
}

std::vector<FJsonValue> UnclaimedTimedPacks(FCall& Call) {
    std::vector<FJsonValue> Packs;
    // One flag covers all the packs, so a claim empties the whole list for that day.
    if (TodaysRecord(Call)["timedCurrencyPacksClaimed"].Bool()) return Packs;
    const FDateTime Today = PlayersToday(Call);
    const FJsonValue Catalogue = StoreCatalogue(Call);
    for (const FDocument& Record : Call.Profile()["timedCurrencyPackRecords"].Children()) {
        // Both ends are excluded: with dates at midnight, a pack from day 1 to day 4 pays on days
        // 2 and 3.
        if (Record["startDate"].Date() >= Today || Record["expirationDate"].Date() <= Today) continue;
        // The pack is looked up in the promoted catalogue, so one bought earlier pays the changed
        // amounts while a promotion on it runs.
        const FJsonValue& Pack = FindRecord(Catalogue, "uniqueKey", Record["itemID"].Text());
        if (!Pack.IsNull()) Packs.push_back(Pack);
    }
    return Packs;
}

FJsonArray ListTimedPackPayouts(FCall& Call) {
    FJsonArray Payouts;
    for (const FJsonValue& Pack : UnclaimedTimedPacks(Call)) {
        FJsonArray Rewards;
        for (const FJsonValue& Reward : Pack["Rewards"].AsArray()) Rewards.push_back(CurrencyPackPayout(Reward));
        Payouts.push_back(FJsonObject{{"PackItemID", Pack["uniqueKey"]}, {"Rewards", std::move(Rewards)}});
    }
    return Payouts;
}
