#pragma once

#include "Backend/Call.h"

// What the mercenaries that members lend earn their league: the league currency per hour of the league's mercenary
// level, for each mercenary and each whole hour on the server's clock that it has been lent. Each is paid for when its
// owner next comes to the league, when it is taken back, and before the league's level changes the rate; an hour is
// paid once, whatever the clock does after and wherever the mercenary is lent again, and no more than a day's hours
// wait to be paid. What the made-up members lend earns nothing.

inline constexpr int64 MaxMercenaryHoursUnpaid = 24;

/// Pays the league for the whole hours that the member's mercenaries have been lent since they were last paid for, and
/// starts the hours of one newly lent. Nothing while the member is not active.
void PayForMercenaries(FCall& Call, const FDocument& League, const FString& AccountId);
/// The same for every member whose mercenaries earn.
void PayForAllMercenaries(FCall& Call, const FDocument& League);
/// Pays for the member's mercenaries and ends their lending, as the member leaves the league or is put out of it.
void TakeBackMercenaries(FCall& Call, const FDocument& League, const FString& AccountId);
