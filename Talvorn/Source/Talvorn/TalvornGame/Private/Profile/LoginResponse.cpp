/*
 * Registers the fields of the login response, its store, league and inbox parts and the timed
 * currency pack rewards for reflection.
 */
#include "Profile/LoginResponse.h"

REFLECT(FTimedCurrencyPackRewards) {
    FIELDS(PackItemID, Rewards);
}

REFLECT(FStoreLoginResponse) {
    FIELDS(TimedCurrencyCardRewards, MainStoreItems, ArenaStoreItems, LeagueStoreItems, TutorialStoreItems);
}

REFLECT(FLeagueLoginResponse) {
    FIELDS(JoinedLeague);
}

REFLECT(FInboxLoginResponse) {
    FIELDS(MessageObjects);
}

REFLECT(FOnLoginResponse) {
    FIELDS(StoreResponse, LeagueResponse, InboxResponse, SessionToken);
}
