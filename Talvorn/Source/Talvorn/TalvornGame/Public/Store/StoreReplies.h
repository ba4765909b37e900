#pragma once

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
