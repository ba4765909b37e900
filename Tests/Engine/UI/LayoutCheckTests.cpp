/*
 * Checks which widgets the layout check reports as hard to read, overlapping or standing before a
 * figure of the world. Tests on widgets alone show a small tree and compare the names found at
 * fault or the wording of the fault. The fixture with a camera and a square figure measures the
 * figure's box on the screen and lays panels out from it, so the results depend on shares of that
 * box and not on fixed positions. An empty string of names stands for no fault.
 */
#include "Animation/SkeletalMeshActor.h"
#include "Animation/SkeletalMeshComponent.h"
#include "Core/Strings.h"
#include "Support/Engine/TestEngine.h"
#include "UI/LayoutCheck.h"
#include "WidgetFixture.h"
#include "World/CameraActor.h"
#include "World/PlayerController.h"
#include "World/Visual/MeshComponent.h"
#include "World/Visual/ScreenBox.h"
#include "World/Visual/SkeletalMesh.h"

namespace {

using LayoutCheck = WidgetTest;

/// The names of the widgets found at fault, in the order found.
FString FaultyNames(UWidget& Root) {
    FString Names;
    for (const FLayoutFault& Fault : FLayoutCheck::Check(Root)) {
        // Names are joined by a space, so an unexpected second fault makes the string longer and
        // fails the case.
        Names += (Names.empty() ? "" : " ") + Fault.Widget->GetName();
    }
    return Names;
}

TEST_F(LayoutCheck, FindsWhatAPlayerCannotReadOrTellApart) {
    // Each case is the children of a 400 x 200 overlay at the top left. Texts are ten units a letter.
    const struct {
        const char* What;
        // The root is 400 wide and 200 high, which decides the cases of overflow. The card of 600
        // units ends at 600, and its right-aligned text of three letters covers 570 to 600, wholly
        // outside. The badge is 40 wide with a margin of -10, so it hangs 10 units over the
        // corner, but its text stays inside the badge and is no fault. The drawer is moved 2000
        // units to the right, past the screen's edge at 1280, and counts as out of sight.
        const char* Children;
        // Where two widgets overlap, the one named is the one that comes later in the tree and so
        // is drawn on top: Over, Chat. A text over a button is taken for its label, and a text
        // over one with the same words for its shadow, so neither is named.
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
        {"a badge over the corner of a scroll box's first row, which no scroll brings in",
         "{'Class': 'UScrollBox', 'Height': 100, 'VAlign': 'Top', 'Children': [{'Class': 'UOverlay', 'Height': 80, "
         "'Children': [{'Class': 'UOverlay', 'Width': 40, 'Height': 40, 'HAlign': 'Right', 'VAlign': 'Top', "
         "'Margin': -10, 'Children': [{TEXT, 'Name': 'Badge', 'Text': '3'}]}]}, {TEXT, 'Text': 'Hi', 'Height': 80}]}",
         "Badge"},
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
        // The scrolling cases turn on heights. Two rows of 80 in a scroll box of 100 make 160, so
        // the second row is cut at 100, but scrolling brings it in whole. A badge hanging 10 units
        // above the first row lies at -10, before the start of the content, where no scroll
        // reaches. In a box that merely clips, a row at 300 is wholly out of sight and no fault,
        // whereas a text of 300 units cut at 100 is seen in part and is one.
        UWidget* Root =
            Show(fmt::format("{{'Class': 'UOverlay', 'Width': 400, 'Height': 200, 'HAlign': 'Left', "
                             "'VAlign': 'Top', 'Children': [{}]}}",
                             Replace(Case.Children, "TEXT", "'Class': 'UTextBlock'")));
        EXPECT_EQ(FaultyNames(*Root), Case.Faulty) << Case.What;
        // Leaves the screen empty for the next case, whose tree is shown afresh.
        Viewport->RemoveAllViewportWidgets();
    }
}

TEST_F(LayoutCheck, NamesTheWidgetAndWhatHoldsIt) {
    Show(
        "{'Class': 'UOverlay', 'Name': 'Panel', 'Width': 100, 'Height': 100, 'HAlign': 'Left', 'VAlign': 'Top', "
        "'Children': [{'Class': 'UTextBlock', 'Name': 'Price', 'Text': 'Hi', 'Width': 150, 'HAlign': 'Left'}]}");
    // Goes by the whole viewport, where Check starts from one root widget.
    const std::vector<FLayoutFault> Faults = FLayoutCheck::CheckScreen(*Viewport);
    ASSERT_EQ(Faults.size(), 1u);
    // The text starts at the panel's left edge and is 150 wide in a panel of 100, so 50 units
    // stick out. Classes are named without their leading U.
    EXPECT_EQ(Faults[0].Problem, "Price (TextBlock) reaches 50 units outside Panel (Overlay)");
}

/// A square figure, 200 units a side, that stands 500 units ahead of the camera.
class FigureLayoutCheck : public WidgetTest {
protected:
    // Camera and figure share the height of 100 and the same Y, so the figure lands on the middle
    // of the 1280 x 720 screen, around 640, 360.
    FigureLayoutCheck() {
        // The engine made its own viewport current.
        Viewport->MakeCurrent();
        Engine.Player().SetViewTarget(Engine.Spawn<ACameraActor>({-500, 0, 100}));
        Mesh = NewObject<USkeletalMesh>();
        Mesh->Shapes = {{.Points = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, .Surface = ESurface::Flat}};
        Figure = Engine.Spawn<ASkeletalMeshActor>({0, 0, 100});
        Figure->SkeletalMeshComponent->SetSkeletalMesh(Mesh);
        // Comes last, so that the camera, the mesh and the figure are all in place for the step
        // before a test measures the figure.
        Engine.Step();
    }

    /// A dark box at that place of the screen, on a layer of its own.
    FString Box(const char* Name, const FRect& Rect, const FString& Children = "") const {
        // Alignment and position together place the box from the top left corner of whatever holds
        // it. Doubled braces come out as single ones; Children is pasted between the brackets as
        // it is, so it may be empty or the result of another call of Box.
        return fmt::format(
            "{{'Class': 'UBorder', 'Name': '{}', 'Brush': {{'Box': {{'Color': [0, 0, 0, 0.8]}}}}, "
            "'HAlign': 'Left', 'VAlign': 'Top', 'Position': [{}, {}], 'Width': {}, 'Height': {}, "
            "'Children': [{}]}}",
            Name, Rect.X, Rect.Y, Rect.Width, Rect.Height, Children);
    }

    // Hides the free function of the same name within this fixture and checks the whole viewport,
    // since a figure belongs to the scene behind the widgets and not to a root widget.
    FString FaultyNames() const {
        FString Names;
        for (const FLayoutFault& Fault : FLayoutCheck::CheckScreen(*Viewport)) {
            Names += (Names.empty() ? "" : " ") + Fault.Widget->GetName();
        }
        return Names;
    }

    // Built after the base class and its Viewport, which is why the constructor has to make that
    // viewport current again.
    FTestEngine Engine;
    USkeletalMesh* Mesh = nullptr;
    ASkeletalMeshActor* Figure = nullptr;
};

TEST_F(FigureLayoutCheck, FindsAFigureStandingBehindAPanelByMoreThanATwentiethOfItsBox) {
    // Measured before any panel is shown; the panels below are derived from it.
    const FRect Seen = GetActorScreenBox(*Figure);
    ASSERT_NEAR(Seen.GetCenter().X, 640, 1);
    ASSERT_NEAR(Seen.GetCenter().Y, 360, 1);
    // Begins 10 units outside the box at the top and left and ends at half its height, as the 10
    // units added to the height make up for the earlier start. It hides half of the figure at
    // whatever size that is drawn.
    const FRect TopHalf{Seen.X - 10, Seen.Y - 10, Seen.Width + 20, Seen.Height / 2 + 10};
    // Begins at 0.8 of the width and the height, so it covers 0.2 x 0.2 = 0.04 of the box, just
    // below the twentieth, 0.05, that is still allowed. The 300 units only have to reach past the
    // figure's corner.
    const FRect Corner{Seen.X + Seen.Width * 0.8f, Seen.Y + Seen.Height * 0.8f, 300, 300};
    // With neither size nor alignment the image fills the screen. It hides the scene already, so
    // the popup above it has no figure left to cover.
    const FString WholeScreen = "{'Class': 'UImage', 'Name': 'Dim', 'Brush': {'Box': {'Color': [0, 0, 0, 0.7]}}}";
    const struct {
        const char* What;
        std::vector<FString> Layers;
        bool bHidden;
        const char* Faulty;
    } Cases[] = {
        {"a panel over its top half", {Box("Panel", TopHalf)}, false, "Panel"},
        {"a card on that panel is the panel's", {Box("Panel", TopHalf, Box("Card", TopHalf))}, false, "Panel"},
        {"a panel over a twentieth of a corner", {Box("Panel", Corner)}, false, ""},
        {"a popup's panel over the dim that hides the scene", {WholeScreen, Box("Popup", TopHalf)}, false, ""},
        {"a hidden figure", {Box("Panel", TopHalf)}, true, ""},
    };
    for (const auto& Case : Cases) {
        // Set in each case, shown or hidden, so that no case inherits the state of the one before.
        Figure->SetActorHiddenInGame(Case.bHidden);
        // The position in Layers is also the layer on the screen, so a later entry lies over an
        // earlier one.
        for (size_t Layer = 0; Layer < Case.Layers.size(); ++Layer) Show(Case.Layers[Layer], int32(Layer));
        EXPECT_EQ(FaultyNames(), Case.Faulty) << Case.What;
        Viewport->RemoveAllViewportWidgets();
    }
}

TEST_F(FigureLayoutCheck, APropIsMeasuredByItsSkeletalMeshesWithoutTheGlowItStandsIn) {
    // The prop's chest stands where the figure does.
    const FRect Seen = GetActorScreenBox(*Figure);
    // Hidden only after it was measured. The prop is spawned at the same spot with the same mesh,
    // so Seen now stands for the prop's chest.
    Figure->SetActorHiddenInGame(true);
    AActor* Prop = Engine.Spawn<AActor>({0, 0, 100});
    Cast<USkeletalMeshComponent>(Prop->AddComponent(USkeletalMeshComponent::StaticClass()))->SetSkeletalMesh(Mesh);
    auto* Glow = NewObject<UStaticMesh>();
    // The glow is 800 wide and the chest 200, four times as much, which leaves room for the check
    // below that asks for more than three.
    Glow->Shapes = {{.Points = {{-400, -300}, {400, -300}, {400, 300}, {-400, 300}}, .Surface = ESurface::Flat}};
    Cast<UStaticMeshComponent>(Prop->AddComponent(UStaticMeshComponent::StaticClass()))->SetStaticMesh(Glow);
    Engine.Step();
    // This box takes in the glow, whereas the layout check is expected to leave it out; the second
    // panel is laid out from the difference between the two.
    const FRect Whole = GetActorScreenBox(*Prop);
    ASSERT_GT(Whole.Width, Seen.Width * 3) << "the glow is drawn round the prop";

    const struct {
        const char* What;
        // The first panel covers the top half of the chest. The second starts 10 units to the
        // right of the chest and is as high as the glow, so it hides nothing but glow.
        FRect Panel;
        const char* Faulty;
    } Cases[] = {
        {"a panel over the prop's top half",
         {Seen.X - 10, Seen.Y - 10, Seen.Width + 20, Seen.Height / 2 + 10},
         "Panel"},
        {"a panel over its glow beside it", {Seen.X + Seen.Width + 10, Whole.Y, 200, Whole.Height}, ""},
    };
    for (const auto& Case : Cases) {
        Show(Box("Panel", Case.Panel), 0);
        EXPECT_EQ(FaultyNames(), Case.Faulty) << Case.What;
        Viewport->RemoveAllViewportWidgets();
    }
}

TEST_F(FigureLayoutCheck, AFigureReachesPastTheScreensEdgeWhereItIsDrawn) {
    // The box is read straight after the move, with no step between, so it has to follow from the
    // actor's new location.
    Figure->SetActorLocation({0, 600, 100});
    const FRect Seen = GetActorScreenBox(*Figure);
    // Together the two checks place the box across the edge at 1280: its left side is on the
    // screen and its right side beyond.
    EXPECT_GT(Seen.X + Seen.Width, 1280) << "a figure half beyond the right edge is not cut there";
    EXPECT_LT(Seen.X, 1280);
}

}  // namespace
