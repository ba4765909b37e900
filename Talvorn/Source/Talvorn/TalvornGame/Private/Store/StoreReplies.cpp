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
