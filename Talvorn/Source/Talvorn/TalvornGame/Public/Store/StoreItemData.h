#pragma once

#include "Catalogue/ItemData.h"
#include "Profile/Records/EconomyRecords.h"
#include "Store/Price.h"

/// MP is the arena's store.
DECLARE_ENUM(EStoreType, League, Main, MP, Tutorial, EStoreType_MAX);
DECLARE_ENUM(EStoreBadgeType, Bonus, BestDeal, Discount);

/// One item of a store, as the back end sends it. Times are on the server clock.
class UStoreItemData : public UDataAsset {
    DECLARE_CLASS(UStoreItemData, UDataAsset)
public:
    /// Follows the unit price, discount included. Null for an item that is not priced in a game currency.
    UCurrencyPrice* GetBulkPrice();
    /// Null unless the item is sold for real money.
    UIAPPrice* GetIAPPrice() const { return Cast<UIAPPrice>(Price); }

    /// Of one unit.
    TObjectPtr<UPrice> Price;
    FName uniqueKey;
    bool IsEnabled = true;
    EStoreType StoreOwner = EStoreType::League;
    /// The time of the next purchase is among the profile's chest store records, under the item's key.
    bool HasPurchaseCooldown = false;
    int32 PurchaseCooldownMinutes = 0;
    bool AllowBulkPurchasing = false;
    int32 BulkQuantity = 10;
    int32 AmountFreeWhenBulkPurchasing = 1;
    int32 SortOrder = 0;
    /// The units left in stock.
    int32 StoreInventoryNum = 1;
    int32 MaxStoreInventoryNum = 1;
    bool HasLifespan = false;
    FDateTime EnabledStartTime;
    FDateTime EnabledEndTime;

private:
    TObjectPtr<UCurrencyPrice> bulkPrice;
};

using FStoreItems = std::vector<TObjectPtr<UStoreItemData>>;

class UStoreCurrencyPackData : public UStoreItemData {
    DECLARE_CLASS(UStoreCurrencyPackData, UStoreItemData)
public:
    std::vector<FCurrencyPackReward> Rewards;
    TAssetPtr<UCurrencyPackDataAsset> UIData;
};

/// A currency pack that pays once a day.
class UStoreMonthlyCardData : public UStoreCurrencyPackData {
    DECLARE_CLASS(UStoreMonthlyCardData, UStoreCurrencyPackData)
public:
    int32 NumDaysActive = 0;
};

class UStoreCharacterShardData : public UStoreItemData {
    DECLARE_CLASS(UStoreCharacterShardData, UStoreItemData)
public:
    FName CharacterName;
    int32 ShardQuantity = 0;
};

class UStoreGearData : public UStoreItemData {
    DECLARE_CLASS(UStoreGearData, UStoreItemData)
public:
    FName GearName;
};

class UStoreSpecialOfferData : public UStoreItemData {
    DECLARE_CLASS(UStoreSpecialOfferData, UStoreItemData)
public:
    /// On sale now: enabled and strictly inside its window. The store's tab shows such an offer, sold out or not.
    bool IsRunning(FDateTime Now) const;
    /// Running and in stock, as the main menu's tile promotes it.
    bool IsOnOffer(FDateTime Now) const;

    FName LootTableName;
    TAssetPtr<USpecialOfferDataAsset> UIData;
};

class UStoreChestData : public UStoreItemData {
    DECLARE_CLASS(UStoreChestData, UStoreItemData)
public:
    FName LootTableName;
    FName RareLootTableName;
    TAssetPtr<UChestDataAsset> UIData;
};

/// What one promotion does to one item.
struct FStoreItemPromotion {
    DECLARE_STRUCT(FStoreItemPromotion)
    FStoreItemPromotion() { ItemChange.IsEnabled = true; }

    FPromotion Promotion;
    FPromotionTemplate Template;
    FPromotionStoreItemChange ItemChange;
};
