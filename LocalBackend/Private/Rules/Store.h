#pragma once

#include "Backend/Call.h"

// What each player finds in the stores. The catalogue is the game data's; stock, cooldowns and paid packs are theirs.

/// The four stores' items as the player sees them, under the names that the login and a refresh give them.
FJsonObject ListStores(FCall& Call);
/// An item as the player sees it, with their own stock.
FJsonObject ShowItem(FCall& Call, const FJsonValue& Item);

/// The number of units of an item that the player can still buy. It is theirs to change.
FDocument StockOf(FCall& Call, const FJsonValue& Item);
/// The store that sells it, by its number: League, Main, MP, Tutorial.
int64 GetStoreIndex(const FJsonValue& Item);

/// The day's payouts of the packs that pay every day, once a day: what a login reply lists as timed rewards.
FJsonArray PayTimedPacks(FCall& Call);
