/*
 * Registers the fields of the store menu data and its cached state for reflection.
 */
#include "OnlineData/StoreMenuData.h"

REFLECT(UMainStoreMenuCachedState) {
    FIELDS(StartingDataClass, StoreType);
}

REFLECT(FStoreMenuData) {
    FIELDS(ItemDataArr, TutorialItemDataArr, RestockPrice, RestockTime, RestocksRemaining, bIsBronzeChestAvailable);
}
