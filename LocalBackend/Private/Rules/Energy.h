#pragma once

#include "Backend/Call.h"

// The player's energy: stored with the time of its last change, it recharges at the game data's hourly rate up to the
// maximum of the account level. The game works it out by the same rules.

/// With what has recharged since it last changed. An amount above the maximum neither grows nor shrinks.
double GetEnergy(FCall& Call);
/// The entry of the account level in the game data's table, the last one past its end; 10 without a table.
int64 GetMaxEnergy(FCall& Call);
/// Stores the amount as of now.
void SetEnergy(FCall& Call, double Amount);
