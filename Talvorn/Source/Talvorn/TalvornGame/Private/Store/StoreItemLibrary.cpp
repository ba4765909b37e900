/*
 * Keeps one list of items for each store and replaces all of them at login and on a refresh, or a
 * single entry after a restock or purchase. Whole replacements go through ReplaceStores, which
 * drops nulls, sorts, and then starts the product query for items sold for real money. Initialize
 * hooks the login and online-ready events, and the second of these loads the restock costs and
 * starts the daily timer. Refresh and restock replies pass through AcceptReply first, so the
 * profile is applied before restock counts are read from it.
 */
#include "Store/StoreItemLibrary.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/StoreReplies.h"

#include <utility>

REFLECT(UStoreItemLibrary) {
    FIELDS(MainStoreItems, ArenaStoreItems, LeagueStoreItems, TutorialStoreItems, PendingIAPStoreItems, GlobalData);
}

namespace {

constexpr FTimespan RefreshPeriod(FTimespan::TicksPerDay);

}  // namespace

UTalvornGameInstance& UStoreItemLibrary::GetGame() const {
    return *GetTypedOuter<UTalvornGameInstance>();
}

void UStoreItemLibrary::Initialize() {
    // A second call must not bind the handlers again, or each event would be handled twice.
    if (std::exchange(bInitialized, true)) return;
    GetGame().m_PlayerAccountManager->OnLoginSucceeded.Add(this, &ThisClass::OnLoginSucceeded);
    GetGame().m_OnOnlineReady.Add(this, &ThisClass::OnOnlineReady);
}

// ---- The lists

FStoreItems& UStoreItemLibrary::GetList(EStoreType Store) {
    switch (Store) {
        case EStoreType::League: return LeagueStoreItems;
        case EStoreType::MP: return ArenaStoreItems;
        case EStoreType::Tutorial: return TutorialStoreItems;
        // Any other value falls back to the main list, so callers that must not touch it check the
        // range first.
        default: return MainStoreItems;
    }
}

const FStoreItems& UStoreItemLibrary::GetStoreItems(EStoreType Store) const {
    return const_cast<UStoreItemLibrary*>(this)->GetList(Store);
}

UStoreItemData* UStoreItemLibrary::FindStoreItem(FName Key, EStoreType Store) const {
    return FindObjectBy(GetStoreItems(Store), &UStoreItemData::uniqueKey, Key);
}

void UStoreItemLibrary::AddItemToStoreList(UStoreItemData* Item) {
    // An owner past Tutorial is dropped, because GetList would file it under the main store.
    if (Item->StoreOwner <= EStoreType::Tutorial) GetList(Item->StoreOwner).push_back(Item);
}

void UStoreItemLibrary::SortStoreItems(EStoreType Store) {
    if (Store > EStoreType::Tutorial) return;
    // The sort is stable, so items with an equal SortOrder keep the order in which they were
    // added.
    std::ranges::stable_sort(GetList(Store), {}, [](const UStoreItemData* Item) { return Item->SortOrder; });
}

void UStoreItemLibrary::ClearStoreItems() {
    // Going through ReplaceStores also drops items that still wait for a platform price.
    ReplaceStores({});
}

void UStoreItemLibrary::ReplaceStores(FStoreItemsUpdate Stores) {
    MainStoreItems = std::move(Stores.MainStoreItems);
    ArenaStoreItems = std::move(Stores.ArenaStoreItems);
    LeagueStoreItems = std::move(Stores.LeagueStoreItems);
    TutorialStoreItems = std::move(Stores.TutorialStoreItems);
    for (const EStoreType Store : EnumValues<EStoreType>()) {
        // Nulls go before the sort, which reads SortOrder through each pointer.
        std::erase_if(GetList(Store), [](const UStoreItemData* Item) { return !Item; });
        SortStoreItems(Store);
    }
    // Must follow the filling of the lists: it takes the items with an in-app price out of them
    // until the platform has given their prices.
    QueryIAPProductInfo();
}

void UStoreItemLibrary::OnLoginSucceeded(const FOnLoginResponse& Response) {
    ReplaceStores(FromJson<FStoreItemsUpdate>(ToJson(Response.StoreResponse)));
}

// Returns at most one offer and moves on with each call. With three on offer, successive calls
// show 0, 1 and 2; the index is then 3, which is out of range and starts again at 0. The same
// check covers a list that has shrunk since the last call.
FStoreItems UStoreItemLibrary::GetSpecialOffersToDisplay() {
    const FDateTime Now = GetOrvexServerTime();
    FStoreItems Offers;
    for (UStoreItemData* Item : MainStoreItems) {
        const auto* Offer = Cast<UStoreSpecialOfferData>(Item);
        if (Offer && Offer->IsOnOffer(Now)) Offers.push_back(Item);
    }
    if (Offers.empty()) return {};

    if (!IsValidIndex(Offers, PromotionIndexToDisplay)) PromotionIndexToDisplay = 0;
    return {Offers[PromotionIndexToDisplay++]};
}

// ---- The daily refresh

FDateTime UStoreItemLibrary::GetNextDailyRefreshTime() {
    // Adding a day and cutting off the time gives the next midnight of the server's clock: 18:30
    // on the 4th becomes 00:00 on the 5th.
    return (GetOrvexServerTime() + RefreshPeriod).GetDate();
}

void UStoreItemLibrary::OnOnlineReady() {
    GlobalData = GetGame().m_OnlineGameDataManager->GetGlobalGameData().StoreData;

    // The clock is read twice, so the clamp keeps the delay from falling below zero. At 18:30 the
    // first delay is 19800 seconds, and the timer then repeats every 86400.
    const FTimespan FirstDelay = std::max(GetNextDailyRefreshTime() - GetOrvexServerTime(), FTimespan::Zero());
    GetGame().GetTimerManager().SetTimer(DailyRefreshTimerHandle, this, &ThisClass::OnDailyRefreshTimer,
                                         static_cast<float>(RefreshPeriod.GetTotalSeconds()), true,
                                         static_cast<float>(FirstDelay.GetTotalSeconds()));
}

void UStoreItemLibrary::OnDailyRefreshTimer() {
    // The switch is read at each firing, so the timer keeps running while the stores are disabled
    // and refreshes again once they are not.
    if (!GetGame().m_OnlineGameDataManager->GetOrvexEnvironment().DisableAllStores) RefreshStores(false, {});
}

// Also false when the call succeeded but there is no profile to apply it to.
bool UStoreItemLibrary::AcceptReply(const FOrvexResponse& Response) const {
    UPlayerProfile* Profile = GetGame().GetPlayerProfile();
    if (!Response.IsSuccess() || !Profile) return false;
    UOrvexIntegration::ApplyProfileResponse(Profile, Response, "PlayerProfile");
    return true;
}

void UStoreItemLibrary::RefreshStores(bool bForceRefresh, FOnRefreshStoresComplete OnComplete) {
    const auto OnReply = [this, OnComplete](const FOrvexResponse& Response) {
        // A reply without the stores must not be taken for four empty ones.
        const FJsonValue Reply = Response.GetJsonValue();
        const bool bSuccess = AcceptReply(Response) && Reply["UpdatedStoreItems"].IsObject();
        if (bSuccess) {
            // Items with an in-app price have left the lists again by the time of the broadcast
            // below. They come back with a second broadcast when the product query ends.
            ReplaceStores(FromJson<FRefreshStoreResponse>(Reply).UpdatedStoreItems);
            OnStoresUpdated.Broadcast();
        }
        OnComplete.ExecuteIfBound(bSuccess);
    };
    UOrvexIntegration::Get().InvokeServerCodePut("refresh_stores", FJsonObject{{"force_refresh", bForceRefresh}},
                                                 {this, OnReply});
}

// ---- Restocking

void UStoreItemLibrary::RestockStore(EStoreType Store, FOnRestockStoreComplete OnComplete) {
    const auto OnReply = [this, Store, OnComplete](const FOrvexResponse& Response) {
        const bool bSuccess = AcceptReply(Response);
        if (bSuccess) {
            const auto Reply = FromJson<FRestockStoreResponse>(Response.GetJsonValue());
            for (UStoreItemData* Item : Reply.UpdatedStoreItems) {
                // An item that is not in its store's list is ignored rather than added.
                if (Item && ReplaceItem(*Item)) AnnounceStock(*Item);
            }
            OnStoresUpdated.Broadcast();
        }
        // Price and count are read after AcceptReply, and are passed on after a failure too.
        OnComplete.ExecuteIfBound(bSuccess, GetRestockPrice(Store), GetRestocksRemaining(Store));
    };
    UOrvexIntegration::Get().InvokeServerCodePut("restock_store", FJsonObject{{"store_type", ToJson(Store)}},
                                                 {this, OnReply});
}

// Swaps the new item into the slot of the one with the same key, so the list keeps its order
// without a sort. Returns false when the key is not listed, as for an item still waiting for its
// platform price.
bool UStoreItemLibrary::ReplaceItem(UStoreItemData& Item) {
    for (TObjectPtr<UStoreItemData>& Entry : GetList(Item.StoreOwner)) {
        if (Entry->uniqueKey != Item.uniqueKey) continue;
        // Only the old price knows the platform's text.
        if (Entry->GetIAPPrice()) Item.Price = Entry->Price;
        Entry = &Item;
        return true;
    }
    return false;
}

void UStoreItemLibrary::AnnounceStock(UStoreItemData& Item) {
    // The tiles that show the item take its new stock.
    if (UOnlineGameData* Service = GetGame().m_OnlineGameData) {
        if (UItemData* Card = Service->CreateStoreItemData(&Item)) OnStoreInventoryNumChanged.Broadcast(Card);
    }
}

// Stores other than these two get an empty list, and so have no restocks remaining.
std::span<const TObjectPtr<UPrice>> UStoreItemLibrary::GetRestockCosts(EStoreType Store) const {
    if (Store == EStoreType::Main) return GlobalData.MainStore.Shards.RestockCosts;
    if (Store == EStoreType::MP) return GlobalData.ArenaStore.Shards.RestockCosts;
    return {};
}

int32 UStoreItemLibrary::GetTimesRestocked(EStoreType Store) const {
    const UPlayerProfile* Profile = GetGame().GetPlayerProfile();
    // Without a profile, or with a negative record, nothing counts as restocked.
    return Profile ? std::max(Profile->GetStoreRestockRecord(EnumIndex(Store)).numTimesRestockedInPeriod, 0) : 0;
}

UPrice* UStoreItemLibrary::GetRestockPrice(EStoreType Store) const {
    // The count of past restocks is the index of the next cost: after one restock the second entry
    // applies.
    return ValueAt(GetRestockCosts(Store), GetTimesRestocked(Store));
}

int32 UStoreItemLibrary::GetRestocksRemaining(EStoreType Store) const {
    // With three costs, one restock leaves 2; five restocks leave 0, not -2.
    return std::max(static_cast<int32>(GetRestockCosts(Store).size()) - GetTimesRestocked(Store), 0);
}
