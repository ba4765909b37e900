/*
 * Drives a viewport with touches, text and keys and checks which widget reacts and in what order.
 * Watch makes a button write its presses, releases and clicks into the log that the probe widgets
 * share, so a test shows a tree, acts, and compares the whole sequence. TakeLog empties the log as
 * it returns it, which lets one test check several actions in turn. Loops that show a new tree for
 * each case clear the viewport at the end of the round. The later tests type into text boxes and,
 * with a fixture of their own, close panels by tapping outside them.
 */
#include "UI/EditableText.h"
#include "UI/ProgressBar.h"
#include "UI/ScrollBox.h"
#include "WidgetFixture.h"

namespace {

class WidgetInput : public WidgetTest {
protected:
    // The path must lead to a button, as the result is used unchecked. Lines have the form that
    // UProbeWidget::Note writes, so entries of buttons and probes can be compared in one list.
    UButton* Watch(std::string_view Path) {
        auto* Button = Find<UButton>(Path);
        const auto Note = [Name = Button->GetName()](const char* What) {
            // The line is built now and owned by the handler, which therefore needs neither the
            // button nor its name later.
            return [Line = Name + " " + What] { UProbeWidget::Log.push_back(Line); };
        };
        Button->OnPressed.Add(Note("pressed"));
        Button->OnReleased.Add(Note("released"));
        Button->OnClicked.Add(Note("clicked"));
        return Button;
    }

    void ShowTwoButtons() {
        Show(R"({'Class': 'UHorizontalBox', 'Name': 'Pair', 'Height': 100, 'Children': [
            {'Class': 'UButton', 'Name': 'A', 'Width': 100}, {'Class': 'UButton', 'Name': 'B', 'Width': 100}]})");
        Watch("A");
        Watch("B");
    }

    // Ten rows of 100 in a box of 300 leave 700 to scroll. The rows share one name, so tests reach
    // them by position, counted from 1: "List.3" spans 200 to 300.
    UScrollBox* ShowList() {
        auto* List = Cast<UScrollBox>(Show("{'Class': 'UScrollBox', 'Name': 'List', 'Height': 300, 'VAlign': 'Top'}"));
        for (int32 Index = 0; Index < 10; ++Index) {
            auto* Row = NewObject<UButton>(List, UButton::StaticClass(), "Row");
            Row->Height = 100;
            List->AddChild(Row);
        }
        return List;
    }
};

TEST_F(WidgetInput, AClickIsAPressAndAReleaseOnTheButton) {
    ShowTwoButtons();
    EXPECT_TRUE(Tap("A"));
    EXPECT_EQ(TakeLog(), (FLog{"A pressed", "A released", "A clicked"}));

    // The finger goes down on A and lifts over B: A's press still ends, but neither button is
    // clicked.
    Drag(CenterOf("A"), CenterOf("B"));
    EXPECT_EQ(TakeLog(), (FLog{"A pressed", "A released"}));

    // The two buttons end at x = 200, so this point lies to the right of both.
    EXPECT_FALSE(TapAt({600, 360})) << "a touch on no control is left for the world";
}

TEST_F(WidgetInput, APressAlwaysEndsButClicksOnlyIfTheButtonStillTakesTouches) {
    // Each case interferes between the press and the lift. The suppressed one has to stay last: no
    // tick in the loop wears the suppression off, and a case after it would miss its click for
    // that reason instead of its own.
    const std::pair<const char*, std::function<void()>> Cases[] = {
        {"disabled", [&] { Find("Pair")->SetIsEnabled(false); }},
        {"gated", [&] { Find("Pair")->SetVisibility(EVisibility::HitTestInvisible); }},
        {"removed", [&] { Find("Pair")->RemoveFromParent(); }},
        {"covered", [&] { Show("{'Class': 'UImage', 'bBlocksTouches': true}"); }},
        {"suppressed", [&] { Viewport->SetClickSuppression(1); }},
    };
    for (const auto& [What, Interfere] : Cases) {
        ShowTwoButtons();
        const FVector2D Point = CenterOf("A");
        Viewport->InputTouch(0, Point, true);
        Interfere();
        // The lift still belongs to the widgets, even when the button has left the screen or lies
        // under a cover.
        EXPECT_TRUE(Viewport->InputTouch(0, Point, false)) << What;
        EXPECT_EQ(TakeLog(), (FLog{"A pressed", "A released"})) << What;
        Viewport->RemoveAllViewportWidgets();
    }
}

// A button that takes back held presses is pressed again by a finger that stayed on it while it was away, and takes up
// one that was put down anew where it comes back, from the world, which is told it has lost that finger. A finger that
// has moved meanwhile is left to whoever had it.
TEST_F(WidgetInput, AButtonTakenOffTheScreenUnderAHeldFingerTakesItBackWhenItReturns) {
    const FVector2D Off{600, 360};
    const std::pair<const char*, std::function<void(FVector2D)>> Cases[] = {
        {"held", [](FVector2D) {}},
        {"held on a tapped button", [](FVector2D) {}},
        {"lifted and pressed again",
         [&](FVector2D Point) {
             Viewport->InputTouch(0, Point, false);
             EXPECT_FALSE(Viewport->InputTouch(0, Point, true)) << "the world has the finger";
         }},
        {"lifted and pressed again, then moved off and back",
         [&](FVector2D Point) {
             Viewport->InputTouch(0, Point, false);
             Viewport->InputTouch(0, Point, true);
             Viewport->InputTouch(0, Off, true);
             Viewport->InputTouch(0, Point, true);
         }},
        {"moved off and back",
         [&](FVector2D Point) {
             Viewport->InputTouch(0, Off, true);
             Viewport->InputTouch(0, Point, true);
         }},
    };
    std::vector<int32> CancelledForTheWorld;
    Viewport->OnWorldTouchCancelled = [&](int32 Finger) { CancelledForTheWorld.push_back(Finger); };
    for (const auto& [What, Meanwhile] : Cases) {
        // As a string_view the name is compared by its text below; comparing the bare pointers
        // would not do that.
        const std::string_view Case = What;
        ShowTwoButtons();
        UWidget* Pair = Find("Pair");
        // The flag is what sets this case apart from "held": the finger does the same in both.
        Find<UButton>("A")->bTakesBackHeldPress = Case != "held on a tapped button";
        const FVector2D Point = CenterOf("A");
        Viewport->InputTouch(0, Point, true);
        // Taking the parent away ends the press, which gives the "A released" that every case
        // expects, before Meanwhile moves the finger.
        Pair->RemoveFromParent();
        Viewport->Tick(0.1f);
        Meanwhile(Point);
        Pair->AddToViewport(0);
        Viewport->Tick(0.1f);
        // One case alone takes a finger from the world: it was pressed anew while the button was
        // away and had not moved since. The world must then hear of finger 0 once.
        const bool bTakenFromTheWorld = Case == "lifted and pressed again";
        const bool bPressed = Case == "held" || bTakenFromTheWorld;
        FLog Expected{"A pressed", "A released"};
        if (bPressed) Expected.emplace_back("A pressed");
        EXPECT_EQ(TakeLog(), Expected) << What;
        // This has to be asked before the lift below, which ends the press.
        EXPECT_EQ(Find<UButton>("A")->IsPressed(), bPressed) << What;
        EXPECT_EQ(CancelledForTheWorld, bTakenFromTheWorld ? std::vector{0} : std::vector<int32>{}) << What;
        // After "moved off and back" the button is not pressed, yet the widgets still have the
        // finger, because its first press was theirs. In the exception the second press went to
        // the world and stayed there.
        EXPECT_EQ(Viewport->InputTouch(0, Point, false), Case != "lifted and pressed again, then moved off and back")
            << What << ": whether the widgets have the lift";
        Viewport->RemoveAllViewportWidgets();
        // The lift may have added a release and a click, which must not run into the next case.
        TakeLog();
        CancelledForTheWorld.clear();
    }
}

TEST_F(WidgetInput, ClickSuppressionWearsOffByTheTick) {
    ShowTwoButtons();
    Viewport->SetClickSuppression(2);
    // Each round taps before it ticks. The count is 2 at the first tap and 1 at the second, so
    // both are suppressed; the second tick brings it to 0 and the third tap clicks.
    for (const char* Last : {"A released", "A released", "A clicked"}) {
        Tap("A");
        EXPECT_EQ(TakeLog().back(), Last);
        Viewport->Tick(0.1f);
    }
}

TEST_F(WidgetInput, FingersAreIndependent) {
    ShowTwoButtons();
    Viewport->InputTouch(0, CenterOf("A"), true);
    TapAt(CenterOf("B"), 1);
    // A is still held by finger 0, so a second finger on it logs nothing, and its lift does not
    // end the first finger's press.
    TapAt(CenterOf("A"), 2);
    EXPECT_EQ(TakeLog(), (FLog{"A pressed", "B pressed", "B released", "B clicked"}));
    EXPECT_TRUE(Find<UButton>("A")->IsPressed());
}

TEST_F(WidgetInput, TheHighestLayerIsHitAndAmongEqualsTheLatest) {
    Show("{'Class': 'UButton', 'Name': 'Earlier'}", 4);
    UWidget* Later = Show("{'Class': 'UButton', 'Name': 'Later'}", 4);
    UWidget* Below = Show("{'Class': 'UButton', 'Name': 'Below'}", 1);
    // A plain image does not block touches, so although it is on the highest layer, Later can
    // still be tapped.
    Show("{'Class': 'UImage'}", 9);

    EXPECT_TRUE(Viewport->FindTapPoint(*Later).Point);
    EXPECT_EQ(Viewport->FindTapPoint(*Below).Problem, "the touch would go to Later (Button)");
    Later->SetIsEnabled(false);
    EXPECT_EQ(Viewport->FindTapPoint(*Later).Problem, "it is disabled");
    // Later is still disabled here, so being off the screen is reported ahead of being disabled.
    Later->RenderTranslation = {2000, 0};
    EXPECT_EQ(Viewport->FindTapPoint(*Later).Problem, "it is off the screen");
}

// Card answers the press with DetectDrag and its operation carries Card itself as payload, which
// is the name that Site logs. Face shares its touch, so the same press reaches both the button and
// the card around it.
TEST_F(WidgetInput, ADragCarriesItsPayloadToASiteOrComesBack) {
    Show(R"({'Class': 'UHorizontalBox', 'Children': [
        {'Class': 'UProbeWidget', 'Name': 'Card', 'Fill': 1, 'bDraggable': true,
         'Tree': {'Class': 'UButton', 'Name': 'Face', 'bSharesTouch': true}},
        {'Class': 'UProbeWidget', 'Name': 'Wall', 'Fill': 1, 'Visibility': 'Visible'},
        {'Class': 'UProbeWidget', 'Name': 'Site', 'Fill': 1, 'bTakesDrops': true, 'Tree': {'Class': 'UButton'}}]})");
    Watch("Face");
    // Showing the tree logged the construction of the three probes, which is dropped here.
    TakeLog();

    Drag(CenterOf("Card"), CenterOf("Site"));
    EXPECT_EQ(TakeLog(), (FLog{"Face pressed", "Face released", "Site took Card"}));
    // Wall has bTakesDrops unset, so its drop handler returns false and the drag is cancelled back
    // to Card.
    Drag(CenterOf("Card"), CenterOf("Wall"));
    EXPECT_EQ(TakeLog().back(), "Card came back");
    Drag(CenterOf("Card"), CenterOf("Card") + FVector2D{3, 0});
    EXPECT_EQ(TakeLog().back(), "Face clicked") << "a tremble is no drag";
}

TEST_F(WidgetInput, AScrollBoxTakesADragFromItsButtonsAndStopsAtItsEnds) {
    UScrollBox* List = ShowList();
    Watch("List.3");
    int32 Releases = 0;
    List->OnScrollRelease.Add([&] { ++Releases; });

    // The finger starts on the third row, the watched one, and moves up by 160, which becomes the
    // offset. The row's press ends without a click because the box takes the finger over.
    Drag({50, 250}, {50, 90});
    EXPECT_EQ(TakeLog(), (FLog{"Row pressed", "Row released"}));
    EXPECT_EQ(List->GetScrollOffset(), 160);
    EXPECT_EQ(Releases, 1);

    // From 160 a further 2250 would lead to 2410; the offset stops at 1000 - 300 = 700.
    Drag({50, 250}, {50, -2000});
    EXPECT_EQ(List->GetScrollOffset(), 700);
    List->ScrollToStart();
    // With the offset at 0 the fifth row spans 400 to 500, below the box's 300.
    EXPECT_FALSE(Viewport->FindTapPoint(*Find("List.5")).Point) << "it lies outside the box";
}

TEST_F(WidgetInput, AScrollBoxBringsAWidgetIntoView) {
    UScrollBox* List = ShowList();
    // The sixth row spans 500 to 600. Scrolling just far enough puts its lower edge at the box's
    // lower edge: 600 - 300 = 300.
    List->ScrollWidgetIntoView(Find("List.6"), false);
    EXPECT_EQ(List->GetScrollOffset(), 300);

    // The second row begins at 100, above the visible part, so this time the upper edges meet. The
    // true asks for an animated scroll, which needs ticks to get there.
    List->ScrollWidgetIntoView(Find("List.2"), true);
    EXPECT_TRUE(List->IsScrolling());
    // Sixty frames make one second, time enough for the scroll to finish.
    for (int32 Frame = 0; Frame < 60; ++Frame) Viewport->Tick(1 / 60.f);
    EXPECT_FALSE(List->IsScrolling());
    EXPECT_EQ(List->GetScrollOffset(), 100);
}

TEST_F(WidgetInput, CheckBoxesAndSlidersReportWhatThePlayerDoes) {
    // Widgets without a name are found by their class below. The slider lies under the check box,
    // from y = 40 to 60.
    Show(R"({'Class': 'UVerticalBox', 'Children': [{'Class': 'UCheckBox', 'Height': 40},
        {'Class': 'USlider', 'Width': 220, 'Height': 20, 'HAlign': 'Left'}]})");
    std::vector<float> Values;
    Find<UCheckBox>("UCheckBox")->OnCheckStateChanged.Add([&](bool bChecked) { Values.push_back(bChecked); });
    Find<USlider>("USlider")->OnValueChanged.Add([&](float Value) { Values.push_back(Value); });

    Tap("UCheckBox");
    Tap("UCheckBox");
    // The value 0.25 is (60 - 10) / 200: a width of 220 with 10 kept free at each end. The lift
    // far to the right is still the slider's and is held at 1.
    Viewport->InputTouch(0, {60, 50}, true);
    Viewport->InputTouch(0, {900, 400}, false);
    EXPECT_EQ(Values, (std::vector<float>{1, 0, 0.25f, 1}));
}

TEST_F(WidgetInput, TypedTextIsCommittedByEnterOrByATapElsewhere) {
    auto* Box = Cast<UEditableText>(Show("{'Class': 'UEditableTextBox', 'Name': 'Box', 'Height': 40}"));
    FLog Commits;
    Box->OnTextCommitted.Add([&](const FText& Text, ETextCommit Method) {
        Commits.push_back(fmt::format("{} {}", Text.ToString(), EnumName(Method)));
    });

    // No box has the focus yet, so this text goes nowhere and must not turn up in the first
    // commit.
    Viewport->InputText("lost");
    Tap("Box");
    Viewport->InputText("Zoë");
    // One Backspace removes the whole "ë", although it is two bytes in UTF-8.
    Viewport->InputKey(EEditKey::Backspace);
    Viewport->InputKey(EEditKey::Enter);
    // The box still holds "Zo", so the "e" typed next makes it "Zoe".
    Tap("Box");
    Viewport->InputText("e");
    // The box is 40 high and centred, which leaves the screen's corner outside it.
    TapAt({0, 0});
    EXPECT_EQ(Commits, (FLog{"Zo OnEnter", "Zoe OnUserMovedFocus"}));
    EXPECT_FALSE(Viewport->WantsTextInput());
}

TEST_F(WidgetInput, ABoxTakesNoMoreCharactersThanItsMostWhateverTheirBytes) {
    auto* Box =
        Cast<UEditableText>(Show("{'Class': 'UEditableTextBox', 'Name': 'Box', 'Height': 40, 'MaxCharacters': 5}"));
    FLog Changes;
    Box->OnTextChanged.Add([&](const FText& Text) { Changes.push_back(Text.ToString()); });
    Tap("Box");
    Viewport->InputText("Zoë");
    // Three characters are there and two more fit, so the "c" is dropped and "ab" stays. "Zoëab"
    // is six bytes but five characters.
    Viewport->InputText("abc");
    // The box is full: nothing changes, so OnTextChanged is not called and Changes has no entry
    // for it.
    Viewport->InputText("d");
    Viewport->InputKey(EEditKey::Backspace);
    // One place is free. The emoji counts as one character despite its four bytes and takes it;
    // the "x" no longer fits.
    Viewport->InputText("\U0001F600x");
    EXPECT_EQ(Changes, (FLog{"Zoë", "Zoëab", "Zoëa", "Zoëa\U0001F600"})) << "a full box hears nothing of a key";
}

// What a reader sees as one character, an emoji with its skin tone or its joined people, a flag or a letter with its
// accent, is several to the count, and may come in two inputs, as a long paste does.
TEST_F(WidgetInput, ABoxThatIsAlmostFullTakesWhatIsSeenAsOneCharacterWholeOrNotAtAll) {
    // The limit is 5 code points. Thumb and skin tone are 2, so after "abcd" they would make 6 and
    // both are refused, not just the tone. The family is 5 and would make 7 after "ab". Its second
    // half, a joiner and a girl, would make 6 after the 4 already there, and a joiner left alone
    // must not stay either. In "what fits after", 1 + 2 + 1 makes 4, so "y" fits and "z" does not.
    const struct {
        const char* What;
        const char* Before;
        std::vector<FString> Typed;
        const char* After;
    } Cases[] = {
        {"a skin tone", "abcd", {"\U0001F44D\U0001F3FD"}, "abcd"},
        {"a flag", "abcd", {"\U0001F1EB\U0001F1F7"}, "abcd"},
        {"an accent", "abcd", {"e\u0301"}, "abcd"},
        {"a family", "ab", {"\U0001F469\u200D\U0001F467\u200D\U0001F466"}, "ab"},
        {"a family's second half", "abc\U0001F469", {"\u200D\U0001F467"}, "abc\U0001F469"},
        {"what fits after", "a", {"\U0001F44D\U0001F3FDx", "yz"}, "a\U0001F44D\U0001F3FDxy"},
        {"a tone that fits", "abc\U0001F44D", {"\U0001F3FD"}, "abc\U0001F44D\U0001F3FD"},
    };
    auto* Box =
        Cast<UEditableText>(Show("{'Class': 'UEditableTextBox', 'Name': 'Box', 'Height': 40, 'MaxCharacters': 5}"));
    Tap("Box");
    for (const auto& Case : Cases) {
        // Setting the text leaves the focus where it is, so the one tap before the loop serves
        // every case.
        Box->SetText(FText::FromString(Case.Before));
        for (const FString& Typed : Case.Typed) Viewport->InputText(Typed);
        EXPECT_EQ(Box->GetText().ToString(), Case.After) << Case.What;
    }
}

TEST_F(WidgetInput, BackspaceTakesWhatIsSeenAsOneCharacterWhole) {
    // Two flags are four regional indicators in a row. They have to be paired from the start, so
    // that one Backspace removes the last two and leaves the first flag intact. The keycap is
    // three code points: the digit, a variation selector and the enclosing key.
    const struct {
        const char* What;
        const char* Before;
        const char* After;
    } Cases[] = {
        {"a skin tone", "ab\U0001F44D\U0001F3FD", "ab"},
        {"a flag", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", "\U0001F1EB\U0001F1F7"},
        {"a family", "a\U0001F469\u200D\U0001F467\u200D\U0001F466", "a"},
        {"a keycap", "x1\uFE0F\u20E3", "x"},
        {"an accent", "Zoe\u0301", "Zo"},
    };
    auto* Box = Cast<UEditableText>(Show("{'Class': 'UEditableTextBox', 'Name': 'Box', 'Height': 40}"));
    Tap("Box");
    for (const auto& Case : Cases) {
        Box->SetText(FText::FromString(Case.Before));
        Viewport->InputKey(EEditKey::Backspace);
        EXPECT_EQ(Box->GetText().ToString(), Case.After) << Case.What;
    }
}

TEST_F(WidgetInput, ATapThatCommitsATextStillReachesTheButtonUnderItWhateverTheCommitBringsUp) {
    Show(R"({'Class': 'UVerticalBox', 'Children': [{'Class': 'UEditableTextBox', 'Name': 'Box', 'Height': 40},
        {'Class': 'UButton', 'Name': 'Face', 'Height': 100}]})");
    Watch("Face");
    Cast<UEditableText>(Find("Box"))->OnTextCommitted.Add([&](const FText& Text, ETextCommit) {
        UProbeWidget::Log.push_back("committed " + Text.ToString());
        // What a rename does while it waits for the server: a cover over everything.
        Show("{'Class': 'UImage', 'Name': 'Wait', 'bBlocksTouches': true}", 6);
    });

    Tap("Box");
    Viewport->InputText("Wren");
    Tap("Face");
    // The commit comes after the click. Had it come at the press, the cover would have been up
    // before the lift, and a covered button is released without a click.
    EXPECT_EQ(TakeLog(), (FLog{"Face pressed", "Face released", "Face clicked", "committed Wren"}));
    EXPECT_FALSE(Viewport->WantsTextInput());
}

TEST_F(WidgetInput, ALineThatKeepsItsFocusOnEnterTakesTheNextLineAtOnce) {
    auto* Box = Cast<UEditableText>(
        Show("{'Class': 'UEditableTextBox', 'Name': 'Box', 'Height': 40, 'bKeepFocusOnEnter': true}"));
    FLog Commits;
    Box->OnTextCommitted.Add([&](const FText& Text, ETextCommit Method) {
        Commits.push_back(fmt::format("{} {}", Text.ToString(), EnumName(Method)));
        // The handler empties the box itself, so the next line starts afresh although the focus
        // stays.
        Box->SetText(FText());
    });

    Tap("Box");
    Viewport->InputText("hi");
    Viewport->InputKey(EEditKey::Enter);
    EXPECT_TRUE(Viewport->WantsTextInput());
    Viewport->InputText("again ");
    Viewport->InputKey(EEditKey::Enter);
    Viewport->InputKey(EEditKey::Escape);
    // "again  OnEnter" has two spaces: one was typed and kept, the other comes from the format.
    // Escape commits as well, here the empty text, and ends the focus.
    EXPECT_EQ(Commits, (FLog{"hi OnEnter", "again  OnEnter", " OnCleared"}));
    EXPECT_FALSE(Viewport->WantsTextInput());
}

// ---- Panels that a tap outside closes

class ClosingPanel : public WidgetInput {
protected:
    /// A button on the menu's layer, a panel over it on the same layer with a button of its own, and a popup's
    /// button on a layer above, beside the panel.
    UWidget* ShowPanelOverMenu() {
        Show("{'Class': 'UButton', 'Name': 'Tile', 'Width': 400, 'Height': 400, 'HAlign': 'Left', 'VAlign': 'Top'}", 1);
        // Panel shares layer 1 with Tile and is shown after it, which puts it in front where the
        // two overlap.
        UWidget* Panel = Show(R"({'Class': 'UBorder', 'Name': 'Panel', 'Width': 200, 'Height': 200, 'HAlign': 'Left',
            'VAlign': 'Top', 'bClosesOnTapOutside': true, 'Children': [{'Class': 'UVerticalBox', 'Children': [
                {'Class': 'UButton', 'Name': 'Inside', 'Height': 100},
                {'Class': 'UEditableTextBox', 'Name': 'Entry', 'Height': 40}]}]})",
                              1);
        Show(R"({'Class': 'UButton', 'Name': 'PopupButton', 'Width': 100, 'Height': 100, 'HAlign': 'Right',
            'VAlign': 'Bottom'})",
             4);
        for (const char* Name : {"Tile", "Inside", "PopupButton"}) Watch(Name);
        // The panel only asks to be closed; this handler does the closing. It hides the panel
        // without removing it from the viewport.
        Panel->OnCloseRequested.Add([Panel] {
            UProbeWidget::Log.push_back("closed");
            Panel->SetShown(false);
        });
        return Panel;
    }
};

TEST_F(ClosingPanel, ATapOutsideOnlyClosesItWhileATapInsideOrOnALayerAboveGoesOn) {
    // Inside and Entry fill 140 of the panel's 200, so a tap at y = 170 meets bare panel: it
    // neither closes the panel nor falls through to Tile. At (300, 300) Tile lies beyond the
    // panel, but the tap is used up by closing and Tile logs nothing.
    const struct {
        const char* what;
        FVector2D at;
        bool bTaken;
        FLog log;
    } cases[] = {
        {"inside", {100, 50}, true, {"Inside pressed", "Inside released", "Inside clicked"}},
        {"inside, on its bare background over the menu's button", {100, 170}, true, {}},
        {"on a popup above", {1230, 670}, true, {"PopupButton pressed", "PopupButton released", "PopupButton clicked"}},
        {"over the menu's button beside it", {300, 300}, true, {"closed"}},
        {"over nothing, which the world would take", {800, 300}, true, {"closed"}},
    };
    for (const auto& c : cases) {
        ShowPanelOverMenu();
        EXPECT_EQ(TapAt(c.at), c.bTaken) << c.what;
        EXPECT_EQ(TakeLog(), c.log) << c.what;
        Viewport->RemoveAllViewportWidgets();
    }
}

TEST_F(ClosingPanel, OnceClosedItLetsTapsThroughAndEscapeClosesTheFrontOne) {
    UWidget* Panel = ShowPanelOverMenu();
    Viewport->InputKey(EEditKey::Escape);
    EXPECT_EQ(TakeLog(), FLog{"closed"});
    EXPECT_FALSE(Panel->IsOnScreen());
    Tap("Tile");
    EXPECT_EQ(TakeLog(), (FLog{"Tile pressed", "Tile released", "Tile clicked"}));
    // The hidden panel is still on the viewport, yet it must not be asked to close a second time.
    Viewport->InputKey(EEditKey::Escape);
    EXPECT_EQ(TakeLog(), FLog()) << "no panel is open";
}

TEST_F(ClosingPanel, ATapOutsideCommitsWhatWasTypedInIt) {
    ShowPanelOverMenu();
    FLog Commits;
    Find<UEditableText>("Entry")->OnTextCommitted.Add(
        [&](const FText& Text, ETextCommit Method) { Commits.push_back(Text.ToString() + " " + EnumName(Method)); });
    Tap("Entry");
    Viewport->InputText("hello");
    // Here the tap is swallowed by the panel's closing, and the focus must move all the same, or
    // the typed text would be lost.
    TapAt({300, 300});
    EXPECT_EQ(Commits, FLog{"hello OnUserMovedFocus"});
    EXPECT_EQ(TakeLog(), FLog{"closed"});
    EXPECT_FALSE(Viewport->WantsTextInput());
}

}  // namespace
