/*
 * Follows widgets as they join, leave and move about the tree, and checks when they are
 * constructed, ticked, animated and freed. Probe widgets report construction and destruction
 * through the log and ticks through their counters and the Ticked list. Trees come from JSON or
 * from a dialog class loaded by path. Tests that make a change first take the log, so that they
 * compare only what the change caused. Time moves on when a test calls Tick, which makes animation
 * positions exact.
 */
#include "UI/MenuAnchor.h"
#include "WidgetFixture.h"

namespace {

class WidgetTree : public WidgetTest {
protected:
    UProbeWidget* ShowDialog() {
        auto* Dialog = CreateWidget<UProbeWidget>(nullptr, LoadClass("/Test/UI/Dialog"));
        Dialog->AddToViewport();
        return Dialog;
    }
};

// Three probes and a plain overlay: the overlay keeps no log, so constructions and destructions
// show up for Parent, First and Second.
constexpr const char* Family =
    R"({'Class': 'UProbeWidget', 'Name': 'Parent', 'Tree': {'Class': 'UOverlay', 'Name': 'Panel', 'Children': [
    {'Class': 'UProbeWidget', 'Name': 'First'}, {'Class': 'UProbeWidget', 'Name': 'Second'}]}})";

TEST_F(WidgetTree, ConstructsChildrenFirstAndAtOnceOnEveryJoining) {
    const FLog Constructions{"First constructed", "Second constructed", "Parent constructed"};
    auto* Parent = Cast<UProbeWidget>(Show(Family));
    EXPECT_EQ(TakeLog(), Constructions);

    Parent->AddToViewport();
    EXPECT_EQ(TakeLog(), FLog()) << "adding what is shown";

    Parent->RemoveFromParent();
    // The second removal finds the widget already gone and must log nothing.
    Parent->RemoveFromParent();
    // Destruction runs the other way from construction: the parent goes first, then its children
    // in order.
    EXPECT_EQ(TakeLog(), (FLog{"Parent destructed", "First destructed", "Second destructed"}));

    Parent->AddToViewport();
    EXPECT_EQ(TakeLog(), Constructions);
    // It was constructed twice, but initialization belongs to the object and not to its joining
    // the screen.
    EXPECT_EQ(Parent->Initializations, 1);
}

TEST_F(WidgetTree, APanelTakesAWidgetFromItsOldParentAndConstructsItOnlyWhenLive) {
    Show(Family);
    auto* First = Find("First");
    auto* Offstage = NewObject<UOverlay>();
    TakeLog();

    // Offstage is not on the viewport, so First is destructed on leaving Panel and not constructed
    // again until Offstage joins the live tree below.
    Offstage->AddChild(First);
    EXPECT_EQ(TakeLog(), FLog{"First destructed"});
    EXPECT_EQ(Find<UPanelWidget>("Panel")->GetChildrenCount(), 1);

    Find<UPanelWidget>("Panel")->AddChild(Offstage);
    EXPECT_EQ(TakeLog(), FLog{"First constructed"});
}

TEST_F(WidgetTree, SurvivesAChildThatRemovesItsParentWhileBeingConstructed) {
    UWidget* Parent = Show(Family);
    // The delegate is set while the family is already on screen, so the family is taken off and
    // added again to make it run.
    Find<UProbeWidget>("First")->OnConstruct = [Parent] { Parent->RemoveFromParent(); };
    Parent->RemoveFromParent();
    TakeLog();

    Parent->AddToViewport();
    // First logs its construction before its delegate removes Parent. Second and Parent were not
    // yet constructed at that point, so they log neither a construction nor a destruction.
    EXPECT_EQ(TakeLog(), (FLog{"First constructed", "First destructed"}));
    EXPECT_FALSE(Parent->IsLive());
}

TEST_F(WidgetTree, TicksOnlyWhatIsOnScreen) {
    Show(Family);
    auto* First = Find<UProbeWidget>("First");
    const std::pair<EVisibility, int32> Cases[] = {{EVisibility::Visible, 1},
                                                   {EVisibility::HitTestInvisible, 1},
                                                   {EVisibility::SelfHitTestInvisible, 1},
                                                   {EVisibility::Hidden, 0},
                                                   {EVisibility::Collapsed, 0}};
    for (const auto& [Visibility, Ticks] : Cases) {
        // The visibility is set on the panel above the probe, so this checks what a widget
        // inherits and not its own setting.
        Find("Panel")->SetVisibility(Visibility);
        First->Ticks = 0;
        Viewport->Tick(0.1f);
        EXPECT_EQ(First->Ticks, Ticks) << EnumName(Visibility);
    }
}

TEST_F(WidgetTree, AWidgetThatTicksIsReachedWhereverItJoinsATreeOfPlainOnes) {
    Show(R"({'Class': 'UOverlay', 'Name': 'Outer', 'Children': [{'Class': 'UTextBlock'},
        {'Class': 'UOverlay', 'Name': 'Inner', 'Children': [{'Class': 'UTextBlock'}]}]})");
    auto* Probe = NewObject<UProbeWidget>();
    auto* Offstage = NewObject<UOverlay>();
    Offstage->AddChild(Probe);
    // Resets the counter and runs one frame. A result of 1 thus also shows that a moved widget is
    // not ticked a second time through its former place.
    const auto TicksOf = [&] {
        Probe->Ticks = 0;
        Viewport->Tick(0.1f);
        return Probe->Ticks;
    };

    Find<UPanelWidget>("Inner")->AddChild(Offstage);
    EXPECT_EQ(TicksOf(), 1) << "under two plain panels";
    Find<UPanelWidget>("Outer")->AddChild(Probe);
    EXPECT_EQ(TicksOf(), 1) << "moved up a level";
    Offstage->RemoveFromParent();
    // Offstage is off the screen again, and adding the probe to it takes the probe out of Outer.
    Offstage->AddChild(Probe);
    EXPECT_EQ(TicksOf(), 0) << "taken away";
    // The probe itself is not touched here. Its panel joins a live tree, and the probe inside must
    // be found again.
    Find<UPanelWidget>("Inner")->InsertChildAt(0, Offstage);
    EXPECT_EQ(TicksOf(), 1) << "back with its panel";
}

TEST_F(WidgetTree, TicksParentsBeforeChildrenAndSiblingsInOrderPastWidgetsThatDoNotTick) {
    Show(R"({'Class': 'UProbeWidget', 'Name': 'A', 'Tree': {'Class': 'UVerticalBox', 'Children': [
        {'Class': 'UUserWidget', 'Tree': {'Class': 'UProbeWidget', 'Name': 'B'}}, {'Class': 'UTextBlock'},
        {'Class': 'UProbeWidget', 'Name': 'C', 'Tree': {'Class': 'UOverlay', 'Children': [
            {'Class': 'UProbeWidget', 'Name': 'D'}]}}]}})");
    Show("{'Class': 'UProbeWidget', 'Name': 'E'}", 1);
    Show("{'Class': 'UProbeWidget', 'Name': 'Under'}", -1);
    Viewport->Tick(0.1f);
    // Layers run from low to high: -1, then 0, then 1. Within a tree a parent comes before its
    // children. B is reached through a user widget that does not tick, and D follows C directly
    // because it lies inside it.
    EXPECT_EQ(UProbeWidget::Ticked, (FLog{"Under", "A", "B", "C", "D", "E"}));
}

TEST_F(WidgetTree, AnAnimationOfAWidgetThatDoesNotTickPlaysOnUnderHiddenPanelsWhereverItMoves) {
    Show(R"({'Class': 'UOverlay', 'Children': [
        {'Class': 'UOverlay', 'Name': 'Shelf', 'Visibility': 'Collapsed', 'Children': [
            {'Class': 'UUserWidget', 'Name': 'Plain', 'Tree': {'Class': 'UTextBlock', 'Name': 'Message'},
             'Animations': [{'Class': 'UWidgetAnimation', 'Name': 'Slide', 'Tracks': [{'Widget': 'Message',
                'Property': 'X', 'Keys': [{'Time': 0, 'Value': 0}, {'Time': 1, 'Value': 100}]}]}]}]},
        {'Class': 'UOverlay', 'Name': 'OtherShelf', 'Visibility': 'Hidden'}]})");
    auto* Plain = Find<UUserWidget>("Plain");
    UWidgetAnimation* Slide = Plain->FindAnimation("Slide");
    int32 Finishes = 0;
    Slide->OnAnimationFinished.Add([&] { ++Finishes; });
    const auto Position = [&] { return Find("Message")->RenderTranslation.X; };

    // Time that passes before the animation plays must not count: after the next quarter second
    // the position is 25, not 50.
    Viewport->Tick(0.25f);
    Plain->Play(Slide);
    Viewport->Tick(0.25f);
    EXPECT_FLOAT_EQ(Position(), 25);
    Find<UPanelWidget>("OtherShelf")->AddChild(Plain);
    Viewport->Tick(0.5f);
    EXPECT_FLOAT_EQ(Position(), 75) << "moved to another hidden panel";
    // This goes to 1.25, past the end at 1, and must report one finish.
    Viewport->Tick(0.5f);
    EXPECT_EQ(Finishes, 1);

    Plain->PlayLooping(Slide);
    // Stopped before any tick, the loop has not moved on, so the message stays at the track's
    // start value of 0.
    Plain->StopAnimation(Slide);
    Viewport->Tick(0.5f);
    EXPECT_FLOAT_EQ(Position(), 0) << "stopped where it started";
    Plain->Play(Slide);
    Viewport->Tick(0.5f);
    EXPECT_FLOAT_EQ(Position(), 50) << "played again after a stop";
}

TEST_F(WidgetTree, ALayoutIsBoundByNameAndWiredToItsScript) {
    UProbeWidget* Other = ShowDialog();
    UProbeWidget* Dialog = ShowDialog();
    // No widget of the layout matches this field, so it stays null and the dialog works all the
    // same.
    EXPECT_EQ(Dialog->mAbsent, nullptr);
    EXPECT_TRUE(Dialog->GetWidgetFromName("Message")->IsWithin(Dialog->GetWidgetFromName("Frame")));
    EXPECT_EQ(Dialog->GetWidgetFromName("Body"), nullptr) << "it belongs to the frame's own layout";

    // Two dialogs of one class are shown, and the tap lands on the later one. Its script must
    // change its own title and leave the other's alone.
    Tap("RenameButton");
    EXPECT_EQ(Dialog->mTitle->GetText().ToString(), "Hello");
    EXPECT_EQ(Other->mTitle->GetText().ToString(), "Untitled");
}

TEST_F(WidgetTree, AnimationsPlayInEveryModeAndFinishOnALaterTick) {
    // Each tick advances 0.25 times the speed through an animation one second long. Two loops at
    // speed 3 go from 0.5 to 1.25, which is 0.25 into the second loop, and then to its end at 1.
    // There and back counts as a single loop.
    const struct {
        const char* What;
        float StartAt;
        int32 Loops;
        EPlayMode Mode;
        float Speed;
        std::vector<float> Positions;
    } Cases[] = {
        {"forward", 0, 1, EPlayMode::Forward, 1, {0, 25, 50, 75, 100}},
        {"backward, twice as fast", 0, 1, EPlayMode::Reverse, 2, {100, 50, 0}},
        {"two loops", 0.5f, 2, EPlayMode::Forward, 3, {50, 25, 100}},
        {"there and back", 0, 1, EPlayMode::PingPong, 2, {0, 50, 100, 50, 0}},
        {"from its end", 1, 1, EPlayMode::Forward, 1, {100, 100}},
    };
    UProbeWidget* Dialog = ShowDialog();
    // The dialog is collapsed from here on, so the animations also have to run where nothing is
    // drawn.
    Dialog->SetVisibility(EVisibility::Collapsed);
    int32 Finishes = 0;
    Dialog->mSlide->OnAnimationFinished.Add([&] { ++Finishes; });

    for (const auto& Case : Cases) {
        Finishes = 0;
        Dialog->PlayAnimation(Dialog->mSlide, Case.StartAt, Case.Loops, Case.Mode, Case.Speed);
        // The first position is read before any tick: playing puts the widget at its start at
        // once. From its end, the finish still waits for a tick, which gives 100 twice.
        std::vector<float> Positions{Find("Message")->RenderTranslation.X};
        // The limit of ten positions ends the loop, and fails the test, if the finish does not
        // come.
        while (Finishes == 0 && Positions.size() < 10) {
            Viewport->Tick(0.25f);
            Positions.push_back(Find("Message")->RenderTranslation.X);
        }
        // One more tick shows that the finish is not reported again.
        Viewport->Tick(0.25f);
        EXPECT_EQ(Positions, Case.Positions) << Case.What;
        EXPECT_EQ(Finishes, 1) << Case.What;
    }

    Dialog->PlayLooping(Dialog->mSlide);
    Viewport->Tick(10.5f);
    // Ten whole loops drop out of 10.5 seconds, even in a single tick.
    EXPECT_FLOAT_EQ(Dialog->mSlide->GetCurrentTime(), 0.5f);
    Dialog->StopAllAnimations();
    Viewport->Tick(1);
    EXPECT_FALSE(Dialog->IsAnyAnimationPlaying());
    // The count is still the one from the last case in the table.
    EXPECT_EQ(Finishes, 1) << "a stop is no finish";
}

TEST_F(WidgetTree, AFrameThatNobodySeesLaysNothingOut) {
    UProbeWidget* Dialog = ShowDialog();
    Dialog->PlayLooping(Dialog->mSlide);
    Viewport->InputTouch(0, {10, 10}, false);
    Viewport->Tick(0.1f);
    // Neither a running animation nor a lift without a press nor a tick may cause a layout.
    EXPECT_EQ(Viewport->GetLayoutCount(), 0u);
}

TEST_F(WidgetTree, ARemovedWidgetIsFreedWithAllItsParts) {
    // A first dialog comes and goes before anything is counted, so that what stays behind after
    // loading its class is already in the baseline.
    ShowDialog()->RemoveFromParent();
    FObjectHeap::EndFrame();
    const int32 Before = FObjectHeap::GetLiveObjectCount();

    UProbeWidget* Dialog = ShowDialog();
    // The animation is left running and the button has been used, so that references from either
    // would show up as objects that are not freed.
    Dialog->PlayLooping(Dialog->mSlide);
    Tap("RenameButton");
    Dialog->RemoveFromParent();
    FObjectHeap::EndFrame();
    EXPECT_EQ(FObjectHeap::GetLiveObjectCount(), Before);
}

TEST_F(WidgetTree, AMenuAnchorOpensItsMenuBesideItAndTakesItAlongWhenItGoes) {
    auto* Anchor = Cast<UMenuAnchor>(Show(R"({'Class': 'UMenuAnchor', 'HAlign': 'Left', 'VAlign': 'Top',
        'Position': [100, 50], 'MenuClass': 'UProbeWidget', 'Children': [{'Class': 'UOverlay', 'Width': 80,
        'Height': 30}]})"));
    // The anchor is 80 by 30 at (100, 50). Below it starts at y = 50 + 30, to its right at x = 100
    // + 80. The menu is a probe without content and has no size, so above and left both come out
    // at the anchor's own corner.
    const struct {
        EMenuPlacement Placement;
        FVector2D Expected;
    } Cases[] = {{EMenuPlacement::MenuPlacement_BelowAnchor, {100, 80}},
                 {EMenuPlacement::MenuPlacement_AboveAnchor, {100, 50}},
                 {EMenuPlacement::MenuPlacement_MenuLeft, {100, 50}},
                 {EMenuPlacement::MenuPlacement_MenuRight, {180, 50}}};
    for (const auto& Case : Cases) {
        Anchor->Placement = Case.Placement;
        Anchor->SetIsOpen(true);
        // Opening an open menu must not create a second one: the log holds a single construction.
        Anchor->SetIsOpen(true);
        EXPECT_EQ(TakeLog().size(), 1u) << "opened twice";
        UWidget* Menu = Anchor->GetMenu();
        ASSERT_TRUE(Menu && Menu->IsLive());
        EXPECT_EQ(Menu->GetGeometry().GetScreenBounds().GetPosition(), Case.Expected) << EnumName(Case.Placement);
        Anchor->Close();
        EXPECT_FALSE(Menu->IsLive());
        // Closing logged a destruction, which would spoil the next round's count of 1.
        TakeLog();
    }

    Anchor->Open(false);
    UWidget* Menu = Anchor->GetMenu();
    // The anchor goes without being closed first, and its menu must go with it.
    Anchor->RemoveFromParent();
    EXPECT_FALSE(Anchor->IsOpen());
    EXPECT_FALSE(Menu->IsLive());
}

}  // namespace
