#pragma once

#include "Backend/Call.h"

// The slots that operations are run in.

/// The player's slots, as many as the game data gives, the last one locked below an account level. A profile of
/// before they existed gains them.
FDocument MissionSlots(FCall& Call);
FJsonObject EmptyMissionSlot();
/// Whether the slot's operation has not yet come to its end.
bool IsOperationUnderWay(FCall& Call, const FDocument& Slot);
/// Whether a slot holds the character while its operation runs, or while the slot is locked. Once the time is up the
/// character is free for a team or the next operation, though what it earned waits in the slot to be collected.
bool IsAwayOnOperation(FCall& Call, const FString& Id);
