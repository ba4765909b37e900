/*
 * Checks how the interface writes numbers and time spans, moves values over time, counts down to a
 * moment and orders rewards. A text widget with a text block of its own takes the formatted text,
 * and the tests read it back from there. Tweeners are driven by calling Tick directly, while the
 * countdown needs both a running game and a clock that the test moves by hand.
 */
#include <gmock/gmock.h>

#include "Catalogue/CharacterCardData.h"
#include "Core/Clock.h"
#include "Support/Game/OfflineGame.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Services/UIUtilities.h"

using testing::ElementsAre;

namespace {

class UIUtilitiesTest : public testing::Test {
protected:
    // The widget is made without a layout, so the text block it writes to is supplied here. The
    // body runs after all members exist, though Text is declared last.
    UIUtilitiesTest() { Text->MyTextBlock = NewObject<UTextBlock>(); }
    FString Shown() const { return Text->GetText().ToString(); }

    FOfflineGame Game;
    UIUtilities& Utilities = *Game->GetUiUtils();
    TObjectPtr<UQuorlTextWidget> Text = NewObject<UQuorlTextWidget>();
};

TEST_F(UIUtilitiesTest, FormatsNumbers) {
    // Abbreviation starts at 10,000 and rounds to two decimals, dropping zeros at the end.
    // Rounding can reach the next unit: 999,994 is 999.99K, but 999,999 would be 1000K and so
    // becomes 1M. The negative number is only grouped.
    const std::pair<int32, const char*> Cases[] = {
        {9'999, "9,999"},     {10'000, "10K"},     {12'349, "12.35K"},   {999'994, "999.99K"}, {999'999, "1M"},
        {1'234'567, "1.23M"}, {999'999'999, "1B"}, {INT32_MAX, "2.15B"}, {-50'000, "-50,000"},
    };
    for (const auto& [Number, Expected] : Cases) {
        Text->SetTextFromInt(Number, EQuorlTextFormattingInt::Abbreviated);
        EXPECT_EQ(Shown(), Expected);
    }
    Text->SetTextFromInt(1'234'567);
    EXPECT_EQ(Shown(), "1,234,567");
    Text->SetTextFromFloat(1 / 3.0f, EQuorlTextFormattingFloat::Percentage);
    EXPECT_EQ(Shown(), "33.33%");
}

TEST_F(UIUtilitiesTest, FormatsTimeSpans) {
    using enum EQuorlTextFormattingTimespan;
    // Three numbers are hours, minutes and seconds; four begin with days. The abbreviated form
    // keeps two units, so 8 days and 5 hours become 1w 1d. The retrospective form rounds down: 47
    // hours are one whole day, hence Yesterday.
    const struct {
        FTimespan Span;
        EQuorlTextFormattingTimespan Format;
        const char* Expected;
    } Cases[] = {
        {{0, 1, 30}, None, "1:30"},
        {{3, 5, 0}, None, "3:05:00"},
        {{8, 5, 0, 0}, Abbreviated, "1w 1d"},
        {{3, 4, 0, 0}, Abbreviated, "3d 4h"},
        {{2, 7, 0}, Abbreviated, "2h 7m"},
        {{0, 59, 30}, Abbreviated, "59:30"},
        {{48, 0, 0}, Retrospective, "2 days ago"},
        {{47, 0, 0}, Retrospective, "Yesterday"},
        {{23, 59, 0}, Retrospective, "23 hours ago"},
        {{0, 1, 30}, Retrospective, "A minute ago"},
        {{-30, 0, 0}, Retrospective, "Just now"},
    };
    for (const auto& Case : Cases) {
        Text->SetTextFromTimespan(Case.Span, Case.Format);
        EXPECT_EQ(Shown(), Case.Expected);
    }
}

TEST_F(UIUtilitiesTest, TweenerEndsOnItsEndValueAndThenCompletes) {
    constexpr float Completed = -1;
    std::vector<float> Seen;
    const auto Record = [&](float Value) { Seen.push_back(Value); };
    // Adds a tweener from within Tick. The new one has to wait for the next Tick, even though it
    // has no duration.
    const auto ChainAnInstantOne = [&] {
        Seen.push_back(Completed);
        Utilities.AddTweener({.Duration = 0, .OnUpdate = Record, .EndValue = 9});
    };
    Utilities.AddTweener({.Duration = 0.25f,
                          .EaseType = EEaseType::QUAD_EASE_OUT,
                          .OnUpdate = Record,
                          .OnComplete = {ChainAnInstantOne},
                          .StartValue = 1,
                          .EndValue = 5});

    // Halfway through, the ease has covered 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 5, which is
    // 4. The next Tick overshoots by far and still lands on 5, before the completion is called.
    Utilities.Tick(0.125f);
    Utilities.Tick(10);
    EXPECT_THAT(Seen, ElementsAre(4, 5, Completed));
    // A zero duration ends at once even when no time passes, and the Tick after it shows that a
    // finished tweener is not run again.
    Utilities.Tick(0);
    Utilities.Tick(1);
    EXPECT_THAT(Seen, ElementsAre(4, 5, Completed, 9));
}

TEST_F(UIUtilitiesTest, TweenersClearedByACallbackNeverRunAgain) {
    // Added first, yet never to be updated: this holds only if Tick comes to the later tweener
    // first, and opening a level from that one's update drops both.
    Utilities.AddTweener({.OnUpdate = [](float) { ADD_FAILURE(); }});
    Utilities.AddTweener(
        {.OnUpdate = [](float) { GEngine->Exec("open Nowhere"); }, .OnComplete = {[] { ADD_FAILURE(); }}});
    Utilities.Tick(5);
    EXPECT_FALSE(Utilities.IsTickable());
}

TEST_F(UIUtilitiesTest, CountdownRunsUntilItsMenuStopsIt) {
    FManualClock Clock;
    const TServiceOverride<IClock> Override(Clock);
    // The clock decides what is shown, and running the game lets the countdown refresh, so both
    // have to move. Six seconds after 1:00:05 the text is 59:59.
    const auto Pass = [&](int32 Seconds) {
        Clock.Advance(FTimespan::FromSeconds(Seconds));
        Game.Run(1.1f);
    };
    Utilities.AddCountdownTimer(FDateTime::UtcNow() + FTimespan(1, 0, 5), Text->MyTextBlock, EMenuType::EMT_MainMenu);
    Utilities.AddCountdownTimer(FDateTime::UtcNow(), NewObject<UTextBlock>(), EMenuType::EMT_MainMenu);

    Game.Step();
    EXPECT_EQ(Shown(), "1:00:05");
    Utilities.RemoveCountdownTimers(EMenuType::EMT_InboxMenu);
    Pass(6);
    EXPECT_EQ(Shown(), "59:59");
    // More than the 3,599 seconds left, so the text has to stop at zero and not turn negative.
    Pass(4000);
    EXPECT_EQ(Shown(), "0:00");

    Utilities.RemoveCountdownTimers(EMenuType::EMT_MainMenu);
    // Emptied by hand, so that a countdown still running would be seen to write again.
    Text->SetText({});
    Pass(1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(UIUtilitiesTest, SortsRewardsByKind) {
    auto* SimKeys = NewObject<UCurrencyCardData>();
    SimKeys->CurrencyInfo.CurrencyType = ECurrencyType::SimKey;
    const std::vector<TObjectPtr<UItemData>> Sorted = {NewObject<UCharacterCardData>(),
                                                       NewObject<UCharacterShardData>(),
                                                       NewObject<UGearCardData>(),
                                                       NewObject<UXPCardData>(),
                                                       SimKeys,
                                                       NewObject<UCurrencyCardData>()};

    // Starts in reverse, so each pair has to change places. The comparison is of pointers, which
    // shows that the same objects come back and where the two currency cards, alike in class, end
    // up.
    std::vector<TObjectPtr<UItemData>> Cards(Sorted.rbegin(), Sorted.rend());
    UIUtilities::SortCharacterCards(Cards);
    EXPECT_TRUE(Cards == Sorted);
}

}  // namespace
