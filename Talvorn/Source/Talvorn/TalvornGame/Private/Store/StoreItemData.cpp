/*
 * Registers the store item types for reflection and works out the two things they compute
 * themselves: the price of a bulk purchase, and whether a special offer is on sale at a given
 * time.
 */
#include "Store/StoreItemData.h"

#include "UI/Frontend/Components/ItemDataAssets.h"

#include <algorithm>

REFLECT(UStoreItemData) {
    FIELDS(Price, uniqueKey, IsEnabled, StoreOwner, HasPurchaseCooldown, PurchaseCooldownMinutes, AllowBulkPurchasing,
           BulkQuantity, AmountFreeWhenBulkPurchasing, SortOrder, StoreInventoryNum, MaxStoreInventoryNum, HasLifespan,
           EnabledStartTime, EnabledEndTime);
    FUNCTIONS(GetBulkPrice);
}

REFLECT(UStoreCurrencyPackData) {
    FIELDS(Rewards, UIData);
}

REFLECT(UStoreMonthlyCardData) {
    FIELDS(NumDaysActive);
}

REFLECT(UStoreCharacterShardData) {
    FIELDS(CharacterName, ShardQuantity);
}

REFLECT(UStoreGearData) {
    FIELDS(GearName);
}

REFLECT(UStoreSpecialOfferData) {
    FIELDS(LootTableName, UIData);
}

REFLECT(UStoreChestData) {
    FIELDS(LootTableName, RareLootTableName, UIData);
}

REFLECT(FStoreItemPromotion) {
    FIELDS(Promotion, Template, ItemChange);
}

// Charges for the bulk quantity less the free units: at 50 each, 10 units with 2 free cost 8 * 50
// = 400. One price object is made on first use and refilled on later calls. Without a currency
// price it is returned as it stands, which is null before the first calculation.
UCurrencyPrice* UStoreItemData::GetBulkPrice() {
    const UCurrencyPrice* UnitPrice = Cast<UCurrencyPrice>(Price);
    if (!UnitPrice) return bulkPrice;

    if (!bulkPrice) bulkPrice = NewObject<UCurrencyPrice>();
    // Widened to 64 bits so that the product can be clamped before it is narrowed.
    const int64 UnitsCharged = int64{BulkQuantity} - AmountFreeWhenBulkPurchasing;
    bulkPrice->Amount =
        static_cast<int32>(std::clamp<int64>(UnitPrice->GetEffectiveAmount() * UnitsCharged, INT32_MIN, INT32_MAX));
    bulkPrice->CurrencyType = UnitPrice->CurrencyType;
    return bulkPrice;
}

// Both ends are exclusive.
bool UStoreSpecialOfferData::IsRunning(FDateTime Now) const {
    return IsEnabled && EnabledStartTime < Now && Now < EnabledEndTime;
}

bool UStoreSpecialOfferData::IsOnOffer(FDateTime Now) const {
    return IsRunning(Now) && StoreInventoryNum >= 1;
}
