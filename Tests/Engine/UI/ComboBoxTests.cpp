/*
 * Drives a combo box of three languages by taps, by a key and by calls, and compares its
 * selection, its shown text and a log of its selection events. ShowBox builds the box and hooks it
 * to the shared log; TakeLog returns what was logged and leaves the log empty for the next check.
 * The suffix of an entry tells a tapped selection from a direct one.
 */
#include "UI/ComboBox.h"
#include "WidgetFixture.h"

namespace {

class ComboBox : public WidgetTest {
protected:
    UComboBoxString* ShowBox(const char* Extra = "") {
        // Extra lands right after the hint, inside the box's own braces, so it has to begin with a
        // comma unless it is empty. The box is the canvas's only child and therefore the front of
        // its contents.
        auto* Box = Cast<UComboBoxString>(Show(FString(R"({'Class': 'UCanvasPanel', 'Children': [
            {'Class': 'UComboBoxString', 'Name': 'Language', 'Width': 240, 'Height': 40, 'Position': [100, 100],
             'DefaultOptions': ['English', 'Japanese', 'French'], 'HintText': 'Pick one')") +
                                               Extra + "}]}")
                                              ->GetContents()
                                              .front()
                                              .Get());
        // Bound after Show, so an option preselected through Extra leaves no entry in the log.
        Box->OnSelectionChanged.Add([](const FString& Option, ESelectInfo How) {
            UProbeWidget::Log.push_back(Option + (How == ESelectInfo::Direct ? " direct" : " tapped"));
        });
        return Box;
    }
    FString Shown() { return Find<UTextBlock>("Language.SelectedText")->GetText().ToString(); }
};

TEST_F(ComboBox, ATapOpensTheListBelowAndATapOnAnOptionSelectsItAndCloses) {
    UComboBoxString* Box = ShowBox();
    EXPECT_EQ(Shown(), "Pick one");
    ASSERT_TRUE(Tap("Language"));
    ASSERT_TRUE(Box->IsOpen());
    // The box starts at 100 and is 40 high, so a list right below it begins at 140.
    const FRect Frame = Find("ListFrame")->GetGeometry().GetScreenBounds();
    EXPECT_FLOAT_EQ(Frame.Y, 140) << "the list hangs from the box";
    EXPECT_FLOAT_EQ(Frame.Width, 240);

    // The names of the list's entries count from 1 and the selected index from 0: Options.2 is
    // Japanese, at index 1.
    EXPECT_TRUE(Tap("Options.2"));
    EXPECT_FALSE(Box->IsOpen());
    EXPECT_EQ(Box->GetSelectedOption(), "Japanese");
    EXPECT_EQ(Box->GetSelectedIndex(), 1);
    EXPECT_EQ(Shown(), "Japanese");
    EXPECT_EQ(TakeLog(), (FLog{"Japanese tapped"}));

    Tap("Language");
    Tap("Options.2");
    EXPECT_EQ(TakeLog(), FLog()) << "choosing the selected option again changes nothing";
}

TEST_F(ComboBox, ATapBesideTheOpenListOrEscapeClosesItAndReachesNothingBelow) {
    UComboBoxString* Box = ShowBox();
    Show("{'Class': 'UButton', 'Name': 'Under', 'Width': 100, 'Height': 100, 'HAlign': 'Right', 'VAlign': 'Bottom'}");
    Find<UButton>("Under")->OnClicked.Add([] { UProbeWidget::Log.push_back("under"); });
    Box->Open();
    // The tap counts as taken, yet Under logs nothing: the open list used it up to close itself.
    EXPECT_TRUE(Tap("Under"));
    EXPECT_FALSE(Box->IsOpen());
    EXPECT_EQ(Box->GetSelectedIndex(), -1);
    EXPECT_EQ(TakeLog(), FLog());

    Box->Open();
    Viewport->InputKey(EEditKey::Escape);
    EXPECT_FALSE(Box->IsOpen()) << "Escape closes it as a tap beside it does";

    Box->Open();
    // Removes the canvas that holds the box, so the list has to go even when it is a parent that
    // leaves the screen.
    Find("Language")->GetParent()->RemoveFromParent();
    EXPECT_EQ(Find("Options"), nullptr) << "the list goes with the box";
}

TEST_F(ComboBox, TheCodeSelectsByTextOrIndexAndAnythingElseClears) {
    UComboBoxString* Box = ShowBox(", 'SelectedOption': 'French'");
    EXPECT_EQ(Shown(), "French");
    // The cases run in order on one box, each starting from the selection that the last one left.
    // Removing English moves Japanese from index 1 to 0 without an event, as the selected text
    // stays the same; removing Japanese clears the selection and reports an empty text, hence the
    // entry that starts with a space. A null entry means that no event may fire.
    const std::tuple<std::function<void()>, int32, const char*> Cases[] = {
        {[&] { Box->SetSelectedOption("English"); }, 0, "English direct"},
        {[&] { Box->SetSelectedOption("Korean"); }, -1, " direct"},
        {[&] { Box->SetSelectedIndex(2); }, 2, "French direct"},
        {[&] { Box->SetSelectedIndex(3); }, -1, " direct"},
        {[&] { Box->SetSelectedIndex(1); }, 1, "Japanese direct"},
        {[&] { EXPECT_TRUE(Box->RemoveOption("English")); }, 0, nullptr},
        {[&] { EXPECT_FALSE(Box->RemoveOption("English")); }, 0, nullptr},
        {[&] { EXPECT_TRUE(Box->RemoveOption("Japanese")); }, -1, " direct"},
    };
    for (const auto& [Change, Index, Logged] : Cases) {
        Change();
        EXPECT_EQ(Box->GetSelectedIndex(), Index);
        EXPECT_EQ(TakeLog(), Logged ? FLog{Logged} : FLog());
    }
    EXPECT_EQ(Box->GetOptionCount(), 1);
    // Only French is left, and an index past the end gives an empty text.
    EXPECT_EQ(Box->GetOptionAtIndex(5), "");
    EXPECT_EQ(Shown(), "Pick one");

    Box->SetSelectedOption("French");
    Box->ClearOptions();
    EXPECT_EQ(Box->GetSelectedOption(), "");
    Box->Open();
    EXPECT_FALSE(Box->IsOpen()) << "an empty box opens no list";
    Box->AddOption("Korean");
    Box->SetSelectedOption("Korean");
    EXPECT_EQ(Shown(), "Korean");
}

}  // namespace
