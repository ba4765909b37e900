#pragma once

#include "Catalogue/Rewards.h"

// The reply of "on_login". The items, the league and the messages are kept as they came, for their managers to read.

/// What a running currency pack pays today.
struct FTimedCurrencyPackRewards {
    DECLARE_STRUCT(FTimedCurrencyPackRewards)
    FName PackItemID;
    FResolvedRewards Rewards;
};

struct FStoreLoginResponse {
    DECLARE_STRUCT(FStoreLoginResponse)
    std::vector<FTimedCurrencyPackRewards> TimedCurrencyCardRewards;
    FJsonArray MainStoreItems;
    FJsonArray ArenaStoreItems;
    FJsonArray LeagueStoreItems;
    FJsonArray TutorialStoreItems;
};

struct FLeagueLoginResponse {
    DECLARE_STRUCT(FLeagueLoginResponse)
    FJsonObject JoinedLeague;
};

struct FInboxLoginResponse {
    DECLARE_STRUCT(FInboxLoginResponse)
    FJsonArray MessageObjects;
};

struct FOnLoginResponse {
    DECLARE_STRUCT(FOnLoginResponse)
    FStoreLoginResponse StoreResponse;
    FLeagueLoginResponse LeagueResponse;
    FInboxLoginResponse InboxResponse;
    /// Sent with every later request.
    FString SessionToken;
};
