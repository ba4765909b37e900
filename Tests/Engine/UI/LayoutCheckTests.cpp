#include "Core/Strings.h"
#include "UI/LayoutCheck.h"
#include "WidgetFixture.h"

namespace {

using LayoutCheck = WidgetTest;

/// The names of the widgets found at fault, in the order found.
FString FaultyNames(UWidget& Root) {
    FString Names;
    for (const FLayoutFault& Fault : FLayoutCheck::Check(Root)) {
        Names += (Names.empty() ? "" : " ") + Fault.Widget->GetName();
    }
    return Names;
}

TEST_F(LayoutCheck, FindsWhatAPlayerCannotReadOrTellApart) {
    // Each case is the children of a 400 x 200 overlay at the top left. Texts are ten units a letter.
    const struct {
        const char* What;
        const char* Children;
        const char* Faulty;
    } Cases[] = {
        {"a text in its room", "{TEXT, 'Name': 'Fits', 'Text': 'Hello'}", ""},
        {"a text wider than its box", "{TEXT, 'Name': 'Wide', 'Text': 'Hello', 'Width': 500, 'HAlign': 'Left'}",
         "Wide"},
        {"a card spilling out of a row takes its text with it",
         "{'Class': 'UHorizontalBox', 'Children': [{'Class': 'UOverlay', 'Width': 600, 'Children': "
         "[{TEXT, 'Name': 'Carried', 'Text': 'Far', 'HAlign': 'Right'}]}]}",
         "Carried"},
        {"a badge hangs over a corner on purpose",
         "{'Class': 'UOverlay', 'Width': 40, 'Height': 40, 'HAlign': 'Right', 'VAlign': 'Top', 'Margin': -10, "
         "'Children': [{TEXT, 'Name': 'Badge', 'Text': '3'}]}",
         ""},
        {"a row scrolled out of sight",
         "{'Class': 'UVerticalBox', 'bClipsToBounds': true, 'Children': [{TEXT, 'Name': 'Below', 'Text': 'Hi', "
         "'Position': [0, 300]}]}",
         ""},
        {"a text cut short by a clipping box",
         "{'Class': 'UOverlay', 'bClipsToBounds': true, 'Width': 100, 'HAlign': 'Left', 'Children': [{TEXT, "
         "'Name': 'Cut', 'Text': 'Hello', 'Width': 300, 'HAlign': 'Left'}]}",
         "Cut"},
        {"a row half scrolled in",
         "{'Class': 'UScrollBox', 'Height': 100, 'VAlign': 'Top', 'Children': [{TEXT, 'Text': 'Hi', 'Height': 80}, "
         "{TEXT, 'Text': 'Hi', 'Height': 80}]}",
         ""},
        {"a drawer waiting beyond the screen's edge",
         "{'Class': 'UOverlay', 'Width': 300, 'HAlign': 'Right', 'RenderTranslation': [2000, 0], 'Children': [{TEXT, "
         "'Text': 'Sort', 'Width': 400}]}",
         ""},
        {"a long line scaled to a fifth",
         "{'Class': 'UScaleBox', 'Children': [{TEXT, 'Name': 'Tiny', 'Text': "
         "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "x'}]}",
         "Tiny"},
        {"a short one scaled up", "{'Class': 'UScaleBox', 'Children': [{TEXT, 'Name': 'Big', 'Text': 'Hi'}]}", ""},
        {"a text squashed by a render scale", "{TEXT, 'Name': 'Flat', 'Text': 'Hi', 'RenderScale': [1, 0.3]}", "Flat"},
        {"two buttons one over the other",
         "{'Class': 'UButton', 'Name': 'Under'}, {'Class': 'UButton', 'Name': 'Over', 'Width': 100, 'Height': 50}",
         "Over"},
        {"a button's own label, and a button beside another",
         "{'Class': 'UHorizontalBox', 'Children': [{'Class': 'UButton', 'Fill': 1, 'Children': [{TEXT, 'Text': "
         "'Go'}]}, {'Class': 'UButton', 'Fill': 1}]}",
         ""},
        {"a button over a text of its neighbour",
         "{TEXT, 'Name': 'Covered', 'Text': 'Energy'}, {'Class': 'UButton', 'Name': 'Chat', 'Width': 100}", "Chat"},
        {"a text over another text",
         "{TEXT, 'Name': 'Under', 'Text': 'Attack'}, {TEXT, 'Name': 'Over', 'Text': 'Locked'}", "Over"},
        {"a text over its own shadow", "{TEXT, 'Text': 'Locked'}, {TEXT, 'Name': 'Over', 'Text': 'Locked'}", ""},
        {"a text drawn over a card's button is its label",
         "{'Class': 'UButton', 'Name': 'Card'}, {TEXT, 'Name': 'Label', 'Text': 'Hire'}", ""},
        {"a card laid on an empty place's button is that button's look",
         "{'Class': 'UButton', 'Children': [{'Class': 'UOverlay', 'Children': [{TEXT, 'Text': '+'}, {'Class': "
         "'UButton', 'Name': 'Card'}]}]}",
         ""},
        {"what is hidden or transparent is not seen",
         "{'Class': 'UButton'}, {'Class': 'UButton', 'Visibility': 'Hidden'}, {'Class': 'UButton', "
         "'ColorAndOpacity': [1, 1, 1, 0]}, {TEXT, 'Text': 'Wide', 'Width': 900, 'Visibility': 'Collapsed'}",
         ""},
    };
    for (const auto& Case : Cases) {
        UWidget* Root =
            Show(fmt::format("{{'Class': 'UOverlay', 'Width': 400, 'Height': 200, 'HAlign': 'Left', "
                             "'VAlign': 'Top', 'Children': [{}]}}",
                             Replace(Case.Children, "TEXT", "'Class': 'UTextBlock'")));
        EXPECT_EQ(FaultyNames(*Root), Case.Faulty) << Case.What;
        Viewport->RemoveAllViewportWidgets();
    }
}

TEST_F(LayoutCheck, NamesTheWidgetAndWhatHoldsIt) {
    Show(
        "{'Class': 'UOverlay', 'Name': 'Panel', 'Width': 100, 'Height': 100, 'HAlign': 'Left', 'VAlign': 'Top', "
        "'Children': [{'Class': 'UTextBlock', 'Name': 'Price', 'Text': 'Hi', 'Width': 150, 'HAlign': 'Left'}]}");
    const std::vector<FLayoutFault> Faults = FLayoutCheck::CheckScreen(*Viewport);
    ASSERT_EQ(Faults.size(), 1u);
    EXPECT_EQ(Faults[0].Problem, "Price (TextBlock) reaches 50 units outside Panel (Overlay)");
}

}  // namespace
