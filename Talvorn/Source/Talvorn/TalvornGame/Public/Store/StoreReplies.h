#pragma once

#include "Progression/ServerReplies.h"
#include "Store/StoreItemData.h"

// The replies of the store's server functions. An entry that is no store item reads as null.

struct FStoreItemsUpdate {
    DECLARE_STRUCT(FStoreItemsUpdate)
    FStoreItems MainStoreItems;
    FStoreItems ArenaStoreItems;
    FStoreItems LeagueStoreItems;
    FStoreItems TutorialStoreItems;
};

struct FRefreshStoreResponse {
    DECLARE_STRUCT(FRefreshStoreResponse)
    FStoreItemsUpdate UpdatedStoreItems;
};

struct FRestockStoreResponse {
    DECLARE_STRUCT(FRestockStoreResponse)
    FStoreItems UpdatedStoreItems;
    int32 HardCurrencyCost = 0;
};

/// The back end's verdict on a purchase.
DECLARE_ENUM(EItemPurchaseResult, Success, PlayerHasInsufficentCurrency, StoreItemDisabled, StoreItemOnCooldown = 4,
             PlayerForbiddenByKillswitch = 6, ServerFailedToGenerateRewards);

struct FBeginItemPurchaseResponse {
    DECLARE_STRUCT(FBeginItemPurchaseResponse)
    EItemPurchaseResult CanPurchaseResult = EItemPurchaseResult::Success;
};

struct FCompleteStoreItemPurchaseResponse {
    DECLARE_STRUCT(FCompleteStoreItemPurchaseResponse)
    EItemPurchaseResult Result = EItemPurchaseResult::Success;
    FRewardsReceipt Receipt;
    TObjectPtr<UStoreItemData> UpdatedStoreItem;
};

/// What a purchase hands to the menus. A failure may leave Result at Success, so read the success flag first.
struct FStorePurchaseData {
    DECLARE_STRUCT(FStorePurchaseData)
    FRewardsReceipt Receipt;
    /// A card for each reward of the receipt.
    std::vector<TObjectPtr<UItemData>> Rewards;
    EItemPurchaseResult Result = EItemPurchaseResult::Success;
    /// Why the back end refused the purchase, in its own words; empty when it gave none.
    FString Reason;
};
