/*
 * Checks string searching, splitting and number parsing, stepping through text by visible
 * characters, and the formatting of text, numbers and dates for a culture and time zone. Most
 * tests are tables of inputs with the exact result expected. Culture is shared by the whole
 * process, so tests that change it put the previous one back at their end, and the date tests
 * replace the clock for as long as an override object lives.
 */
#include <gmock/gmock.h>

#include "Core/Clock.h"
#include "Core/Strings.h"
#include "Core/Text.h"
#include "Support/Engine/ScopedZone.h"

using testing::ElementsAre;

namespace {

FText Text(std::string_view String) {
    return FText::FromString(String);
}

TEST(Strings, SearchAndOrderIgnoringCase) {
    EXPECT_LT(CompareIgnoreCase("apple", "BANANA"), 0);
    EXPECT_GT(CompareIgnoreCase("apples", "APPLE"), 0);
    // The search starts at index 2, past the X at 1, and the result still counts from the start of
    // the text.
    EXPECT_EQ(FindIgnoreCase("aXbxc", "x", 2), 3u);
    EXPECT_FALSE(EndsWithIgnoreCase("ck", "pack"));
    // The replacement contains the text searched for, so the search must go on behind what was
    // inserted, or it would never end. The empty pattern below is likewise left alone.
    EXPECT_EQ(ReplaceIgnoreCase("a_Game_GAME", "_game", "_GAME2"), "a_GAME2_GAME2");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Strings, SplitKeepsOrDropsEmptyParts) {
    EXPECT_THAT(Split(".1..2.", "."), ElementsAre("1", "2"));
    EXPECT_THAT(Split(".1..2", ".", EEmptyParts::Keep), ElementsAre("", "1", "", "2"));
}

// What a reader sees as one character is one step, however many Unicode characters it takes.
TEST(Strings, StepsByWholeCharacters) {
    const FString Thumb = "\U0001F44D\U0001F3FD";
    const FString Flag = "\U0001F1EB\U0001F1F7";
    const FString Family = "\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const FString Keycap = "1\uFE0F\u20E3";
    const FString Accented = "e\u0301";
    // Boundaries are byte offsets of character ends. The family is three signs of 4 bytes and two
    // joiners of 3, so it ends at 18. Four flag letters in a row must pair up from either
    // direction, giving 8 and 16. A stray byte counts as one character, which keeps a walk moving
    // through damaged text.
    const struct {
        const char* What;
        FString Text;
        std::vector<size_t> Boundaries;
    } Cases[] = {
        {"letters of one byte and more", "n\u00E9\u20AC", {1, 3, 6}},
        {"a skin tone", "a" + Thumb + "b", {1, 9, 10}},
        {"two flags", Flag + Flag, {8, 16}},
        {"a family", Family + "!", {18, 19}},
        {"a keycap", Keycap + Keycap, {7, 14}},
        {"an accent", Accented + "x", {3, 4}},
        {"a byte that is not UTF-8",
         "a\xFF"
         "b",
         {1, 2, 3}},
    };
    for (const auto& Case : Cases) {
        std::vector<size_t> Forward, Back;
        for (size_t At = 0; At < Case.Text.size(); At = NextCharacterBoundary(Case.Text, At)) Forward.push_back(At);
        for (size_t At = Case.Text.size(); At > 0; At = PreviousCharacterBoundary(Case.Text, At)) Back.push_back(At);
        // Forward holds where characters start and Back where they end. Dropping the 0 and adding
        // the length turns {0, 1, 9} into {1, 9, 10}, so the two can be compared.
        Forward.erase(Forward.begin());
        Forward.push_back(Case.Text.size());
        EXPECT_EQ(Forward, Case.Boundaries) << Case.What;
        EXPECT_EQ(std::vector(Back.rbegin(), Back.rend()), Case.Boundaries) << Case.What;
    }
    // At either end the position stays where it is.
    EXPECT_EQ(NextCharacterBoundary("ab", 2), 2u);
    EXPECT_EQ(PreviousCharacterBoundary("ab", 0), 0u);

    EXPECT_EQ(CountCharacters("n\u00E9\u20AC"), 3);
}

TEST(Strings, ParsesNumbersStrictlyOrLeniently) {
    // The strict form allows surrounding spaces and one sign but refuses the text if anything else
    // is left over. The lenient form takes the digits it can, gives 0 if there are none, and stops
    // at the limits of int32.
    const struct {
        const char* Text;
        std::optional<int32> Strict;
        int32 Lenient;
    } Cases[] = {
        {" +12 ", 12, 12},
        {"-7", -7, -7},
        {"2.9", {}, 2},
        {"5x", {}, 5},
        {"", {}, 0},
        {"+-1", {}, 0},
        {"99999999999", {}, INT32_MAX},
        {"-99999999999", {}, INT32_MIN},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ParseInt(Case.Text), Case.Strict) << Case.Text;
        EXPECT_EQ(LeadingInt(Case.Text), Case.Lenient) << Case.Text;
    }
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
    EXPECT_EQ(ParseBool("oN"), true);
    EXPECT_EQ(ParseBool("maybe"), std::nullopt);
}

TEST(Text, FormatLeavesUnknownPlaceholdersForALaterStep) {
    // Inserted text is not searched again, so the argument "{0}" stays as it is. Doubled braces
    // are no escape: the inner {0} is filled in and the outer pair remains.
    const FText First = FText::Format(Text("{1} of {0}, {who} {2} {{0}} }"), 12345, "{0}");
    EXPECT_EQ(First.ToString(), "{0} of 12,345, {who} {2} {12,345} }");
    EXPECT_EQ(FText::Format(Text("{Who} and {0}"), FFormatNamedArguments{{"who", Text("Wren")}}).ToString(),
              "Wren and {0}");
}

TEST(Text, NumbersGroupAndRoundHalfToEven) {
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 12.5 percent gives 12. A
    // value that rounds to zero loses its minus sign. Hours in a time span run on past 24 and are
    // left out when zero.
    const std::pair<FText, const char*> Cases[] = {
        {FText::AsNumber(-1234567), "-1,234,567"},
        {FText::AsNumber(1234567, {.UseGrouping = false}), "1234567"},
        {FText::AsNumber(0.1f), "0.1"},
        {FText::AsNumber(2.5, {.MaximumFractionalDigits = 0}), "2"},
        {FText::AsNumber(3.5, {.MaximumFractionalDigits = 0}), "4"},
        {FText::AsNumber(2.9, {.RoundingMode = ERoundingMode::ToZero, .MaximumFractionalDigits = 0}), "2"},
        {FText::AsNumber(7, {.MinimumIntegralDigits = 2, .MinimumFractionalDigits = 1}), "07.0"},
        {FText::AsNumber(-0.0001), "0"},
        {FText::AsPercent(0.125), "12%"},
        {FText::AsPercent(1.0f / 3, {.MaximumFractionalDigits = 2}), "33.33%"},
        {FText::AsTimespan(FTimespan(26, 3, 9)), "26:03:09"},
        {FText::AsTimespan(FTimespan(0, 3, 9)), "3:09"},
    };
    for (const auto& [Actual, Expected] : Cases) EXPECT_EQ(Actual.ToString(), Expected);
}

TEST(Text, FollowsTheCultureAndTheClocksZone) {
    // Nine and a half hours behind UTC, 09:00 on 1 March falls at 23:30 the day before, which in
    // 2024 is 29 February.
    FManualClock Clock(FDateTime(2024, 1, 1), FTimespan(-9, -30, 0));
    const TServiceOverride<IClock> Override(Clock);
    const FString Previous = FText::GetCulture();
    FText::SetCulture("de-DE");
    EXPECT_EQ(FText::AsNumber(1234.5).ToString(), "1.234,5");
    EXPECT_EQ(FText::AsDateTime(FDateTime(2024, 3, 1, 9)).ToString(), "29.02.2024, 23:30:00");
    EXPECT_EQ(Text("straße").ToUpper().ToString(), "STRASSE");
    FText::SetCulture(Previous);
}

TEST(Text, ShowsEachMomentWithTheZonesOffsetAtThatMoment) {
    const FScopedZone Zone("Europe/Berlin");
    const FString Previous = FText::GetCulture();
    FText::SetCulture("de-DE");
    // Berlin is one hour ahead of UTC in winter and two in summer. One minute after 01:59 the
    // local clock therefore shows 03:00.
    const struct {
        FDateTime Utc;
        const char* Shown;
    } Cases[] = {
        {FDateTime(2030, 1, 20, 9), "20.01.2030, 10:00:00"},
        {FDateTime(2030, 7, 20, 9), "20.07.2030, 11:00:00"},
        // Either side of the change to summer time, at 01:00 UTC.
        {FDateTime(2030, 3, 31, 0, 59), "31.03.2030, 01:59:00"},
        {FDateTime(2030, 3, 31, 1), "31.03.2030, 03:00:00"},
    };
    // Whichever season the device's own clock is in.
    for (const FDateTime DeviceNow : {FDateTime(2030, 1, 15, 12), FDateTime(2030, 7, 15, 12)}) {
        // The shift is the distance from the present to DeviceNow. Using the device's current
        // offset for every date would show the January case as 11:00 on the July clock.
        FShiftedClock Clock(DeviceNow - FSystemClock().Read().Utc);
        const TServiceOverride<IClock> Override(Clock);
        for (const auto& Case : Cases) {
            EXPECT_EQ(FText::AsDateTime(Case.Utc).ToString(), Case.Shown) << "on " << DeviceNow.ToIso8601();
        }
    }
    FText::SetCulture(Previous);
}

TEST(Text, SortsAsADictionaryDoes) {
    // By bytes, é would come after Z.
    EXPECT_LT(Text("élan").CompareTo(Text("Zeal")), 0);
    EXPECT_NE(Text("wren").CompareTo(Text("WREN")), 0);
    EXPECT_TRUE(Text("Élan").EqualToIgnoreCase(Text("éLAN")));
}

}  // namespace
