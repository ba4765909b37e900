#pragma once

#include "Backend/Call.h"

// A promotion changes the stores for a while: a template of the game data names the items and what becomes of them,
// and a promotion runs one template from its start to its end. The game downloads the templates and the promotions
// with the game data; the stores sell what a running promotion makes of their items.

/// Runs that template from now on for so many minutes, and gives the promotion's record. Refuses a template that
/// the game data does not have.
FJsonObject StartPromotion(FCall& Call, const FString& TemplateKey, int64 Minutes);
/// The promotions that have not ended, as records of the game data.
FJsonArray PromotionRecords(FCall& Call);

/// The stores' items, as the promotions running now change them.
FJsonValue StoreCatalogue(FCall& Call);
/// The names of the items that a promotion running now changes.
std::vector<FString> PromotedItemNames(FCall& Call);
