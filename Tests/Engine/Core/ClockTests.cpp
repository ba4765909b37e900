/*
 * Checks a clock that runs at a fixed distance from the system's, under time zones set for the
 * length of a scope. What matters is that the local offset follows the zone's rules at the shifted
 * moment, whatever the season is on the machine.
 */
#include "Core/Clock.h"

#include <gtest/gtest.h>

#include "Support/Engine/ScopedZone.h"

TEST(ShiftedClock, TakesTheZonesOffsetAtItsOwnMomentNotAtTheMachinesDate) {
    const struct {
        const char* Zone;
        FDateTime Before;  // an hour before the zone's clocks change
        double HoursBefore, HoursAfter;
    } Cases[] = {
        {"Europe/Berlin", FDateTime(2030, 3, 31, 0), 1, 2},
        {"Europe/Berlin", FDateTime(2030, 10, 27, 0), 2, 1},
        {"America/New_York", FDateTime(2030, 3, 10, 6), -5, -4},
        {"Australia/Sydney", FDateTime(2030, 4, 6, 15), 11, 10},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(fmt::format("{} {}", Case.Zone, Case.Before.ToIso8601()));
        const FScopedZone Zone(Case.Zone);
        // The shift is the wanted moment less the present one, so the clock starts at Before.
        // Advancing it by 2 h lands an hour past the change: in Berlin from 00:00 UTC at +1 to
        // 02:00 UTC at +2.
        FShiftedClock Clock(Case.Before - FSystemClock().Read().Utc);
        EXPECT_EQ(Clock.Read().GetUtcOffset().GetTotalHours(), Case.HoursBefore);
        Clock.Advance(FTimespan::FromHours(2));
        EXPECT_EQ(Clock.Read().GetUtcOffset().GetTotalHours(), Case.HoursAfter) << "after the change";
    }
}

TEST(ShiftedClock, MiddayIsThatOfTheDatesOwnSeason) {
    const FScopedZone Zone("Europe/Berlin");
    const struct {
        FDateTime Date, Utc;
    } Cases[] = {
        {FDateTime(2030, 1, 15), FDateTime(2030, 1, 15, 11, 30)},  // noon less half an hour: 12:30 on the device
        {FDateTime(2030, 6, 12), FDateTime(2030, 6, 12, 11)},      // noon less an hour: 13:00 on the device
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Date.ToIso8601());
        const FClockReading Reading = FShiftedClock(FShiftedClock::ToMidday(Case.Date)).Read();
        // The clock keeps running between ToMidday and Read, hence the few seconds of tolerance.
        EXPECT_NEAR((Reading.Utc - Case.Utc).GetTotalSeconds(), 0, 5);
        EXPECT_EQ(Reading.Local.GetDate(), Case.Date);
    }
}
