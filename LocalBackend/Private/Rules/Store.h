#pragma once

#include "Backend/Call.h"

// What each player finds in the stores. The catalogue is the game data's; stock, cooldowns and paid packs are theirs.
// The stores' day is the UTC day, at whose start the game refreshes them; other daily records keep the player's day.

/// The four stores' items as the player sees them, under the names that the login and a refresh give them.
FJsonObject ListStores(FCall& Call);
/// An item as the player sees it, with their own stock.
FJsonObject ShowItem(FCall& Call, const FJsonValue& Item);

/// The number of units of an item that the player can still buy. It is theirs to change.
FDocument StockOf(FCall& Call, const FJsonValue& Item);
/// The player's restocks of a store (League, Main, MP, Tutorial) today.
FDocument TodaysRestocks(FCall& Call, int64 Store);
/// Sets the counts of restocks made on an earlier day to 0, as the game reads them from the profile.
void ForgetPastRestocks(FCall& Call);

/// The store that sells it, by its number: League, Main, MP, Tutorial.
int64 GetStoreIndex(const FJsonValue& Item);

/// The packs that pay every day whose payout of the player's today is still to be claimed: each from the day after
/// its purchase, which paid the first, until it runs out; none once the day's claim is made.
std::vector<FJsonValue> UnclaimedTimedPacks(FCall& Call);
/// What the day's claim of those packs will pay, pack by pack: what a login reply lists as timed rewards.
FJsonArray ListTimedPackPayouts(FCall& Call);
