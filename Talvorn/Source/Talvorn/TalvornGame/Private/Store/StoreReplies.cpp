/*
 * Registers the fields of the store replies and of the purchase result for reflection;
 * StoreItemLibrary reads the replies from JSON into these types by field.
 */
#include "Store/StoreReplies.h"

REFLECT(FStoreItemsUpdate) {
    FIELDS(MainStoreItems, ArenaStoreItems, LeagueStoreItems, TutorialStoreItems);
}

REFLECT(FRefreshStoreResponse) {
    FIELDS(UpdatedStoreItems);
}

REFLECT(FRestockStoreResponse) {
    FIELDS(UpdatedStoreItems, HardCurrencyCost);
}

REFLECT(FBeginItemPurchaseResponse) {
    FIELDS(CanPurchaseResult);
}

REFLECT(FCompleteStoreItemPurchaseResponse) {
    FIELDS(Result, Receipt, UpdatedStoreItem);
}

REFLECT(FStorePurchaseData) {
    FIELDS(Receipt, Rewards, Result, Reason);
}
