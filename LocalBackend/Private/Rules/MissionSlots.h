#pragma once

#include "Backend/Call.h"

// The slots that operations are run in.

/// The player's slots, as many as the game data gives, the last one locked below an account level. A profile of
/// before they existed gains them.
FDocument MissionSlots(FCall& Call);
FJsonObject EmptyMissionSlot();
/// Whether a slot holds the character: from the start of its operation until it is collected.
bool IsAwayOnOperation(FCall& Call, const FString& Id);
