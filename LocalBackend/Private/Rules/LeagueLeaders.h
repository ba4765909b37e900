#pragma once

#include "Backend/Call.h"

// The sample leagues are run by made-up players, who act whenever a real player next comes by: their leaders settle
// the applications sent to them, and their officers start a raid when none is under way, so that a player who joins
// one finds a league that lives.

/// A member who has no account on this server.
bool IsMadeUp(FCall& Call, const FDocument& Member);

/// Settles the player's applications, at their sign-in. A made-up leader admits the player when the
/// league has room and the player reaches its "MinimumAccountLevel", and refuses them otherwise; one admission ends
/// the other applications. An application that a real leader has left for a week lapses.
void SettleApplications(FCall& Call);

/// A made-up officer or leader starts the raid's first battle, at the first difficulty, when none is under way and
/// the last one ended a day or more before.
void StartRaidByOfficers(FCall& Call, const FDocument& League);
