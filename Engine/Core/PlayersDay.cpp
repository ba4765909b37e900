/*
 * Keeps the latest day while it lasts, and otherwise begins the one that the local calendar shows.
 */
#include "Core/PlayersDay.h"

#include <algorithm>

FPlayersDay GetPlayersDay(const std::optional<FPlayersDay>& Latest, FDateTime Now, FTimespan UtcOffset) {
    const auto MidnightAfter = [&](FDateTime Date) { return Date + FTimespan::FromDays(1) - UtcOffset; };
    if (Latest) {
        // A move from +2 to -5 hours puts this midnight 7 hours later.
        const FDateTime EndsAt = std::max(Latest->EndsAt, MidnightAfter(Latest->Date));
        if (Now < EndsAt) return {Latest->Date, EndsAt};
    }
    const FDateTime Today = (Now + UtcOffset).GetDate();
    return {Today, MidnightAfter(Today)};
}
