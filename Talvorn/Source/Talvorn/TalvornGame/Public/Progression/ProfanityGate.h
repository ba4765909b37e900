#pragma once

#include "WebPurifyIntegration.h"

class UTalvornGameInstance;

// The one gate for what a player types for others to see. "FilterProfanity=" on the command line decides when it has a
// value; otherwise the filter is on unless the environment's `DisableProfanityFilter` is set.

bool IsProfanityFilterOn(const UTalvornGameInstance& Game);

/// For chat: the text with profanity masked, or unchanged at once while the filter is off. Empty when the service
/// failed.
void FilterProfanityIfEnabled(const UTalvornGameInstance& Game, const FString& Text, FOnProfanityReplaced OnFiltered);

/// For names: whether the text holds profanity; false at once while the filter is off, and false when the service
/// failed.
void CheckTextForProfanity(const UTalvornGameInstance& Game, const FString& Text, FOnProfanityChecked OnChecked);
