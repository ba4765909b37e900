#pragma once

#include <optional>

#include "Core/DateTime.h"

/// A day on the player's calendar: its date, and the moment in UTC at which it ends.
struct FPlayersDay {
    FDateTime Date;
    FDateTime EndsAt;

    bool operator==(const FPlayersDay&) const = default;
};

/// The player's day at a moment (UTC) on a device that many hours from UTC, after the latest day that they began
/// (none before their first). The back end renews what a day gives by it and the game shows it, so the two agree
/// at every moment wherever the player goes.
///
/// A day once begun lasts until the midnight of the zone that began it, and longer while the calendar of the zone
/// now has not passed its date; then the next day is the date that the calendar now shows, until that zone's next
/// midnight. So a journey west makes the day longer, and one east begins the next day no sooner than the day would
/// have ended at home. Every day ends after it begins, so no two begin at one moment, and no zone that a device
/// claims to be in pays a day early. Each day begun is a later date than the one before it, and in the zones of -12 to
/// +14 hours no later than the easternmost zone's date at that moment, nor earlier than the westernmost's, which is
/// two dates behind it for two hours of each day. So the days begun over any span are at most those that the
/// easternmost zone's calendar turns in it, and three more: 10 June 10:30 UTC at -12 hours begins the 9th, 12:00 at
/// +11 the 10th, 13:00 at +14 the 11th, and 11 June 10:00 at +14 the 12th, where that calendar turns once.
FPlayersDay GetPlayersDay(const std::optional<FPlayersDay>& Latest, FDateTime Now, FTimespan UtcOffset);
