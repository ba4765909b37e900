#pragma once

#include "Backend/Call.h"

// What a player is given anew each day comes with the first use of their day, not at a fixed hour: a record keeps
// the day it was last renewed, and the first call of a later day renews it.

/// The player's today: the date of the day record that `TodaysRecord` keeps, which a change of time zone can neither
/// take back nor move on early. Every daily renewal goes by it, never by the calendar of the latest call.
FDateTime PlayersToday(FCall& Call);
/// True once on each of the player's days, on its first use; the stamp then moves to today, and the caller renews
/// what the day gives. A clock that moves back, or a change of time zone, never renews a day twice.
bool RenewsToday(FCall& Call, FDocument Stamp);
/// The day on another player's calendar in which that moment, no earlier than their last call, falls: the day of their
/// last call until it ends, and after that the day that their calendar, in the zone of that call, has reached.
FDateTime PlayersDayAt(FCall& Call, const FString& AccountId, FDateTime Moment);
