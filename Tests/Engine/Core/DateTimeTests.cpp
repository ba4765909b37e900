/*
 * Pins down the calendar, the ISO 8601 reader and the limits of time spans by fixed examples.
 */
#include "Core/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, CountsFromAMondayInYearOne) {
    EXPECT_EQ(FDateTime().ToIso8601(), "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(FDateTime().GetDayOfWeek(), EDayOfWeek::Monday);
    EXPECT_EQ(FDateTime(1970, 1, 1).GetTicks(), 621'355'968'000'000'000);
    EXPECT_EQ(FDateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.999Z");

    const FDateTime Time = FDateTime::FromUnixTimestamp(1'709'296'496);
    EXPECT_EQ(Time, FDateTime(2024, 3, 1, 12, 34, 56));
    EXPECT_EQ(Time.GetDayOfWeek(), EDayOfWeek::Friday);
    // 31 days of January, 29 of February in a leap year, and 1.
    EXPECT_EQ(Time.GetDayOfYear(), 61);
    EXPECT_EQ(FDateTime::Parse(Time.ToString()), Time);
}

TEST(DateTime, ReadsIso8601) {
    // An offset is subtracted to reach UTC: 01:00 at +05:30 is 19:30 the day before, and 23:00 at
    // -0130 is 00:30 in the next year. The last case would fall before year one and is held at the
    // earliest date.
    const std::pair<const char*, const char*> Cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00.000Z"},
        {"2024-02-29T01:02:03", "2024-02-29T01:02:03.000Z"},
        {"2024-02-29T01:02:03.5Z", "2024-02-29T01:02:03.500Z"},
        {"2024-03-01T01:00:00.123+05:30", "2024-02-29T19:30:00.123Z"},
        {"2024-12-31T23:00:00-0130", "2025-01-01T00:30:00.000Z"},
        {"0001-01-01T00:00:00+01:00", "0001-01-01T00:00:00.000Z"},
    };
    for (const auto& [Text, Expected] : Cases) {
        // A text that fails to parse shows up as the year 9999 in the failure message, instead of
        // an empty optional being read.
        EXPECT_EQ(FDateTime::ParseIso8601(Text).value_or(FDateTime::MaxValue()).ToIso8601(), Expected) << Text;
    }
}

TEST(DateTime, RefusesWhatOnlyLooksLikeIso8601) {
    for (const char* Text :
         {"", "2024", "2024-1-1", "2023-02-29", "0000-01-01", "2024-13-01", "2024-01-01Z", "2024-01-01 10:00:00",
          "2024-01-01T24:00:00", "2024-01-01T10:00", "2024-01-01T10:00:00.", "2024-01-01T10:00:00.1234Z",
          "2024-01-01T10:00:00+5", "2024-01-01T10:00:00+24:00", "2024-01-01T10:00:00Zx", "2024-01-01-season"}) {
        EXPECT_FALSE(FDateTime::ParseIso8601(Text)) << Text;
    }
}

TEST(Timespan, KeepsItsSignAndSaturates) {
    const FTimespan Span = FDateTime(2024, 1, 1) - FDateTime(2024, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(Span.ToString(), "-1.03:04:05.006");
    // The hours part alone, with the sign of the whole span; the total would be about -27.
    EXPECT_EQ(Span.GetHours(), -3);
    // The conversion already stops at the maximum, and adding one more tick must not wrap around
    // to a negative span.
    EXPECT_EQ(FTimespan::FromDays(1e30) + FTimespan(1), FTimespan::MaxValue());
    EXPECT_EQ(-FTimespan::MinValue(), FTimespan::MaxValue());
}

}  // namespace
