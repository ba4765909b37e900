// Asking the platform's store for the prices of what is sold for real money.

#include "Core/Strings.h"
#include "Online/OnlineStore.h"
#include "Store/StoreItemLibrary.h"

#include <utility>

namespace {

/// The platform may put the application's identifier and a dot in front of a key.
bool NamesProduct(const FString& Key, const FString& Identifier) {
    return !Key.empty() && (EqualsIgnoreCase(Identifier, Key) || EndsWithIgnoreCase(Identifier, "." + Key));
}

/// False when none of the products is this price's.
bool TakeDisplayPrice(UIAPPrice& Price, const std::vector<FInAppPurchaseProductInfo>& Products) {
    bool bFound = false;
    for (const FInAppPurchaseProductInfo& Product : Products) {
        if (!NamesProduct(Price.IAPKey, Product.Identifier)) continue;
        Price.DisplayPriceText = FText::FromString(Product.DisplayPrice);
        bFound = true;
    }
    return bFound;
}

}  // namespace

void UStoreItemLibrary::QueryIAPProductInfo() {
    // What still waits belongs to stores that have been replaced since.
    PendingIAPStoreItems.clear();
    ProductInformationRead.reset();

    for (FStoreItems* Items : {&MainStoreItems, &ArenaStoreItems, &LeagueStoreItems, &TutorialStoreItems})
        MoveIAPItemsToPending(*Items);
    if (PendingIAPStoreItems.empty()) return;

    std::vector<FString> Identifiers;
    for (const UStoreItemData* Item : PendingIAPStoreItems) Identifiers.push_back(Item->GetIAPPrice()->IAPKey);

    if (NumUnansweredQueries++ == 0)
        ProductQueryDelegateHandle =
            GetOnlineStore().OnQueryComplete.Add(this, &ThisClass::OnQueryIAPProductInfoComplete);
    ProductInformationRead = std::make_shared<FOnlineProductInformationRead>();
    GetOnlineStore().QueryProducts(Identifiers, ProductInformationRead);
}

void UStoreItemLibrary::MoveIAPItemsToPending(FStoreItems& Items) {
    const auto IsInApp = [](const UStoreItemData* Item) { return Item->GetIAPPrice() != nullptr; };
    std::copy_if(Items.rbegin(), Items.rend(), std::back_inserter(PendingIAPStoreItems), IsInApp);
    std::erase_if(Items, IsInApp);
}

void UStoreItemLibrary::OnQueryIAPProductInfoComplete(bool bWasSuccessful) {
    // An answer does not say which query it ends, so the latest is only known to be in when they all are.
    if (--NumUnansweredQueries > 0) return;
    ClearProductQueryDelegate();

    const auto Read = std::exchange(ProductInformationRead, nullptr);
    if (!Read) return;
    for (UStoreItemData* Item : std::exchange(PendingIAPStoreItems, {})) {
        if (bWasSuccessful && TakeDisplayPrice(*Item->GetIAPPrice(), Read->Products)) AddItemToStoreList(Item);
    }
    for (const EStoreType Store : EnumValues<EStoreType>()) SortStoreItems(Store);
    OnStoresUpdated.Broadcast();
    CompleteUnfinishedTransactions();
}

const UStoreItemData* UStoreItemLibrary::FindInAppItem(const FString& ProductIdentifier) const {
    for (const EStoreType Store : EnumValues<EStoreType>()) {
        for (const UStoreItemData* Item : GetStoreItems(Store)) {
            const UIAPPrice* Price = Item->GetIAPPrice();
            if (Price && NamesProduct(Price->IAPKey, ProductIdentifier)) return Item;
        }
    }
    return nullptr;
}

void UStoreItemLibrary::ClearProductQueryDelegate() {
    GetOnlineStore().OnQueryComplete.Remove(std::exchange(ProductQueryDelegateHandle, {}));
}
