/*
 * Renders small worlds and checks the outcome, mainly by the colour of single pixels and in two
 * tests through the draw lists of FSceneBuilder. A typical test places flat shapes or widgets,
 * calls Capture, which runs one frame and takes the picture, and then reads pixels either by
 * position or by the world location that projects there. Whatever should be seen has to be placed
 * before Capture. Colours come back coarsely rounded, so a check tells which thing is in front,
 * not its exact shade.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Fonts.h"
#include "Platform/Screenshot.h"
#include "Support/Engine/TestEngine.h"
#include "UI/GameViewportClient.h"
#include "UI/Image.h"
#include "World/CameraActor.h"
#include "World/PlayerController.h"
#include "World/Visual/Atmosphere.h"
#include "World/Visual/MeshComponent.h"
#include "World/Visual/SceneBuilder.h"

namespace {

/// A camera 100 above the origin that looks along X at a blue sky.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Engine.Spawn<ASky>()->Bands = {{0, FLinearColor::Blue}};
        Engine.Player().SetViewTarget(Engine.Spawn<ACameraActor>({0, 0, 100}));
    }

    // Each call makes a mesh of its own, so a test can change the layer, shadow or surface of one
    // component's mesh without touching another's. The component belongs to the spawned actor, and
    // the reference is good only as long as that actor lives.
    UStaticMeshComponent& Place(const FShape& Shape, FVector Location) {
        auto* Mesh = NewObject<UStaticMesh>();
        Mesh->Shapes = {Shape};
        UStaticMeshComponent& Component = *Engine.Spawn<AStaticMeshActor>(Location)->StaticMeshComponent;
        Component.SetStaticMesh(Mesh);
        return Component;
    }

    // Half is half the side, so Square(10, ...) reaches 10 to each side of its centre. Unrotated,
    // it stands upright across the camera's line of sight. The flat surface takes no light, which
    // lets a test expect exactly the colour it passed.
    static FShape Square(float Half, FLinearColor Color) {
        return {.Points = {{-Half, -Half}, {Half, -Half}, {Half, Half}, {-Half, Half}},
                .Color = Color,
                .Surface = ESurface::Flat};
    }

    void Capture() {
        // The step comes first so that the view and the world in the picture include what the test
        // has just set up.
        Engine.Step();
        Camera.Capture(*GEngine);
    }

    /// "RRGGBB", rounded to the nearest half, so that it names a colour rather than measures it.
    FString ColorAt(FVector2D Pixel) const {
        const FLinearColor Color = Camera.GetPixel(RoundToInt(Pixel.X), RoundToInt(Pixel.Y));
        // Leaves 0, 0.5 or 1 of a channel between 0 and 1: 0.3 doubles to 0.6, rounds to 1 and
        // halves to 0.5, written as 80, while 0.99 ends as 1, written as FF. An even mix of two
        // colours thus stays recognisable.
        const auto Coarse = [](float Value) { return std::round(Value * 2) / 2; };
        return FLinearColor{Coarse(Color.R), Coarse(Color.G), Coarse(Color.B)}.ToHex().substr(0, 6);
    }

    // Projects through the view as it is at the time of the call, so the camera must not have
    // moved since Capture. Location has to lie in front of the camera, because the projected point
    // is dereferenced.
    FString ColorOf(FVector Location) const { return ColorAt(*GEngine->GetView().Project(Location, {1280, 720})); }

    // The order of these members matters: Camera is built from Fonts, so Fonts must be constructed
    // before it and destroyed after it.
    FTestEngine Engine;
    FFonts Fonts;
    FScreenshotCamera Camera{Fonts};
};

// Red and green share a line of sight from the camera at height 100: 60/300 equals 120/600 and
// 40/300 equals 80/600, so the nearer red must win. The first white square is nearer still on
// almost the same line but hidden, and the second lies behind the camera. Green spans Y from 20 to
// 220, so at 600 ahead Y = 200 still hits it, clear of red, and Y = 240 meets the sky.
TEST_F(Drawing, ShowsTheNearestVisibleThingWhereTheCameraProjectsIt) {
    Place(Square(10, FLinearColor::Red), {300, 60, 140});
    Place(Square(100, FLinearColor::Green), {600, 120, 180});
    Place(Square(50, FLinearColor::White), {200, 40, 127}).SetVisibility(false);
    Place(Square(900, FLinearColor::White), {-200, 0, 100});
    Capture();

    EXPECT_EQ(ColorOf({300, 60, 140}), "FF0000");
    EXPECT_EQ(ColorOf({600, 200, 180}), "00FF00");
    EXPECT_EQ(ColorOf({600, 240, 180}), "0000FF");
}

// Pitched by 90 degrees, the shape lies flat, and a negative second coordinate points ahead of the
// camera: the slot is 200 wide and starts 400 ahead. The floor also reaches 9000 behind the
// camera, where points have no projection, so it must be cut before it is drawn. At 300 ahead
// there is floor, at 600 ahead the slot shows sky, and 200 to the side of it there is floor again.
TEST_F(Drawing, CutsAHollowFloorThatRunsBehindTheCamera) {
    // A horseshoe, open toward the horizon.
    Place({.Rotation = {90, 0, 0},
           .Points = {{-9000, 9000},
                      {9000, 9000},
                      {9000, -9000},
                      {100, -9000},
                      {100, -400},
                      {-100, -400},
                      {-100, -9000},
                      {-9000, -9000}},
           .Color = FLinearColor::Green,
           .Surface = ESurface::Flat},
          {});
    Capture();

    EXPECT_EQ(ColorAt({0, 719}), "00FF00");
    EXPECT_EQ(ColorOf({300, 0, 0}), "00FF00");
    EXPECT_EQ(ColorOf({600, 0, 0}), "0000FF");
    EXPECT_EQ(ColorOf({600, 200, 0}), "00FF00");
}

TEST_F(Drawing, LeavesOutOnlyTheSkyThatWholeRowsOfOpaqueSceneryHide) {
    // Floors up to 9000 ahead, whose far edge lies 7 rows below the horizon; the second has a slot from 400 ahead on.
    const std::vector<FVector2D> Whole{{-9000, 9000}, {9000, 9000}, {9000, -9000}, {-9000, -9000}};
    const std::vector<FVector2D> Slotted{{-9000, 9000}, {9000, 9000}, {9000, -9000}, {100, -9000},
                                         {100, -400},   {-100, -400}, {-100, -9000}, {-9000, -9000}};
    // Bottom is the row down to which the sky still has to be painted. The horizon is row 360, and
    // a floor 100 below the camera at distance D appears 64000 / D rows under it: 9000 gives 7,
    // hence 367, and the slot's near end at 400 gives 160, hence 520. A translucent floor hides
    // nothing, so there the sky goes down to the last row, 720.
    const struct {
        std::vector<FVector2D> Floor;
        FLinearColor Color;
        int32 Bottom;
    } Cases[] = {
        {Whole, FLinearColor::Green, 367},
        {Slotted, FLinearColor::Green, 520},
        // Not quite opaque, so the sky shows through it.
        {Whole, FLinearColor::Green.WithAlpha(0.99f), 720},
    };
    for (const auto& Case : Cases) {
        UStaticMeshComponent& Floor =
            Place({.Rotation = {90, 0, 0}, .Points = Case.Floor, .Color = Case.Color, .Surface = ESurface::Flat}, {});
        Floor.StaticMesh->Layer = ESceneLayer::Ground;
        Capture();
        FSceneBuilder Scene(GEngine->GetView(), {1280, 720});
        Scene.AddWorld(Engine.World());
        const FDrawList List = Scene.Finish();

        ASSERT_FALSE(List.Batches.empty());
        // The sky is the first batch, since everything else is painted over it.
        EXPECT_EQ(List.Batches.front().Bottom, Case.Bottom) << Case.Floor.size() << " " << Case.Color.A;
        // The sky shows through the slot and over the horizon, and the floor in the rows left to it.
        EXPECT_EQ(ColorAt({640, 300}), "0000FF");
        EXPECT_EQ(ColorAt({0, 719}), "00FF00");
        // More than four points means the slotted floor. The floor with alpha 0.99 still reads as
        // pure green, because the rounding in ColorAt swallows the hundredth of blue.
        EXPECT_EQ(ColorOf({600, 0, 0}), Case.Floor.size() > 4 ? "0000FF" : "00FF00");
        // Without this the floors would pile up, and an earlier opaque one would hide the sky from
        // a later case.
        Floor.GetOwner()->Destroy();
    }
}

TEST_F(Drawing, BuildsTheSameSceneInTwoPartsAsInOne) {
    // Place has already handed the mesh to the component, so the layer, shadow and surface are
    // changed on that same mesh, which no other component shares.
    const auto PlaceOn = [&](ESceneLayer Layer, float Half, FLinearColor Color, FVector Location) {
        UStaticMeshComponent& Component = Place(Square(Half, Color), Location);
        Component.StaticMesh->Layer = Layer;
        Component.StaticMesh->ShadowRadius = 30;
        // The figures are lit by the sky, which only the background draws.
        if (Layer == ESceneLayer::Solid) Component.StaticMesh->Shapes[0].Surface = ESurface::Matte;
    };
    for (ASky* Sky : Engine.World().GetActors<ASky>()) Sky->Ambient = {0.5f, 0.6f, 0.7f, 1};
    PlaceOn(ESceneLayer::Backdrop, 900, FLinearColor::Red, {3000, 0, 400});
    PlaceOn(ESceneLayer::Ground, 900, FLinearColor::Green, {2000, 0, 0});
    PlaceOn(ESceneLayer::Solid, 40, FLinearColor::White, {500, 0, 100});
    PlaceOn(ESceneLayer::Solid, 20, FLinearColor::Yellow, {400, 30, 100});
    // Only a step is needed here, not Capture: the test compares draw lists and reads no pixels.
    Engine.Step();
    const auto Build = [](FSceneBuilder::EPart Part) {
        FSceneBuilder Scene(GEngine->GetView(), {1280, 720}, Part);
        Scene.AddWorld(*GEngine->GetWorld());
        return Scene.Finish();
    };
    const FDrawList Whole = Build(FSceneBuilder::EPart::Whole);
    const FDrawList Background = Build(FSceneBuilder::EPart::Background);
    const FDrawList Foreground = Build(FSceneBuilder::EPart::Foreground);

    std::vector<FDrawVertex> Parts = Background.Vertices;
    Parts.insert(Parts.end(), Foreground.Vertices.begin(), Foreground.Vertices.end());
    // Must be fatal, because the memcmp below reads as many bytes from Whole as Parts has.
    ASSERT_EQ(Parts.size(), Whole.Vertices.size());
    EXPECT_FALSE(Background.Vertices.empty());
    EXPECT_FALSE(Foreground.Vertices.empty());
    // Compares bytes, so order, position and light all have to agree: a foreground built alone
    // must still be lit by the sky that it does not draw.
    EXPECT_EQ(std::memcmp(Parts.data(), Whole.Vertices.data(), Parts.size() * sizeof(FDrawVertex)), 0);
    EXPECT_EQ(Background.Batches.front().Bottom, Whole.Batches.front().Bottom);
}

// All but the last square share one material, so the first, still green, shows that the values set
// on its neighbours did not reach that material. Half opacity mixes green with the blue sky to
// 008080. The squares are 40 wide and 50 apart, so none covers another.
TEST_F(Drawing, ShowsMaterialParametersOnTheOneMeshThatHasThem) {
    auto* Shared = NewObject<UMaterial>();
    Shared->Vectors["Tint"] = FLinearColor::Green;
    const auto PlaceYellow = [&](float Y) -> UStaticMeshComponent& {
        UStaticMeshComponent& Mesh = Place(Square(20, FLinearColor::Yellow), {400, Y, 100});
        Mesh.SetMaterial(0, Shared);
        return Mesh;
    };
    PlaceYellow(0);
    PlaceYellow(50).SetVectorParameterValueOnMaterials("Flash", FLinearColor::White);
    PlaceYellow(100).SetScalarParameterValueOnMaterials("Opacity", 0.5f);
    Place(Square(20, FLinearColor::Green), {400, 150, 100}).SetScalarParameterValueOnMaterials("Grey", 1);
    Capture();

    EXPECT_EQ(ColorOf({400, 0, 100}), "00FF00");
    EXPECT_EQ(ColorOf({400, 50, 100}), "FFFFFF");
    EXPECT_EQ(ColorOf({400, 100, 100}), "008080");
    EXPECT_EQ(ColorOf({400, 150, 100}), "808080");
}

// A paint is a vector parameter named after the colour it replaces. The names differ in case on
// purpose: #ff0000 on the instance has to override #FF0000 on its parent.
TEST_F(Drawing, PaintsTheMeshsPartsOfAColourInTheColourThatItsMaterialNamesForIt) {
    auto* Painted = NewObject<UMaterial>();
    Painted->Vectors["#FF0000"] = FLinearColor::Green;
    Painted->Vectors["#ffff00"] = FLinearColor::White;
    auto* Over = UMaterialInstanceDynamic::Create(Painted, Painted);
    Over->SetVectorParameterValue("#ff0000", FLinearColor::Black);
    for (const auto& [Y, Color] :
         {std::pair{0.f, FLinearColor::Red}, {50.f, FLinearColor::Yellow}, {100.f, FLinearColor::Green}}) {
        Place(Square(20, Color), {400, Y, 100}).SetMaterial(0, Over);
    }
    Capture();

    EXPECT_EQ(ColorOf({400, 0, 100}), "000000") << "the nearest material's paint holds";
    EXPECT_EQ(ColorOf({400, 50, 100}), "FFFFFF") << "a parent's paint holds where the instance names none";
    EXPECT_EQ(ColorOf({400, 100, 100}), "00FF00") << "a colour that no paint names stays";
}

// The sample points avoid the nearer squares: Y = 170 at 900 is 132 at distance 700, outside
// green's 100, and Y = 60 at 700 is 43 at distance 500, outside blue's 30. Green over red gives
// 808000; were red painted too late, green would have mixed with the sky instead.
TEST_F(Drawing, KeepsTheDepthOrderOfOpaqueAndTranslucentShapes) {
    // Each is large enough to be painted as a run of its own, unblended where it is opaque.
    Place(Square(200, FLinearColor::Red), {900, 0, 100});
    Place(Square(100, FLinearColor::Green), {700, 0, 100}).SetScalarParameterValueOnMaterials("Opacity", 0.5f);
    Place(Square(30, FLinearColor::Blue), {500, 0, 100});
    Capture();

    EXPECT_EQ(ColorOf({900, 170, 100}), "FF0000");
    EXPECT_EQ(ColorOf({700, 60, 100}), "808000");
    EXPECT_EQ(ColorOf({500, 0, 100}), "0000FF");
}

// Both actors show the same mesh, so what tells scenery from figure is the actor that carries it.
// The second check looks at bare sky, which the fog darkens too.
TEST_F(Drawing, FogFadesTheSceneryButNotTheFigures) {
    const UStaticMeshComponent& Scenery = Place(Square(20, FLinearColor::Red), {400, 0, 100});
    AActor* Figure = Engine.Spawn<AActor>({400, 100, 100});
    Cast<UStaticMeshComponent>(Figure->AddComponent(UStaticMeshComponent::StaticClass()))
        ->SetStaticMesh(Scenery.StaticMesh);
    Engine.World()
        .GetParameterCollectionInstance(NewObject<UMaterialParameterCollection>())
        ->SetScalarParameterValue("SuperFogValue", 1);
    Capture();

    EXPECT_EQ(ColorOf({400, 0, 100}), "000000");
    EXPECT_EQ(ColorOf({400, -100, 100}), "000000");
    EXPECT_EQ(ColorOf({400, 100, 100}), "FF0000");
}

// The picture has the viewport's proportions and is stretched 40 times, so its red half ends at
// column 640. The other half has no fill and lets the sky through. Two captures try the broken
// picture twice, yet only one warning may come.
TEST_F(Drawing, PaintsWidgetsOverTheWorldAndReportsABrokenPictureOnce) {
    const auto Show = [](FString Svg) {
        auto* Image = NewObject<UImage>();
        Image->Brush.Texture = NewObject<UTexture2D>();
        Image->Brush.Texture->Svg = std::move(Svg);
        Image->Brush.Fit = EPictureFit::Stretch;
        Image->AddToViewport(0);
    };
    Show(R"(<svg width="32" height="18"><rect width="16" height="18" fill="#ff0000"/></svg>)");
    Show("no picture");

    int32 Warnings = 0;
    const FLogSink Log([&](ELogLevel Level, std::string_view) { Warnings += Level == ELogLevel::Warning; });
    Capture();
    Capture();

    EXPECT_EQ(ColorAt({630, 360}), "FF0000");
    EXPECT_EQ(ColorAt({650, 360}), "0000FF");
    EXPECT_EQ(Warnings, 1);
}

TEST_F(Drawing, ShowsOnlyTheRegionOfASheetThatTheBrushNames) {
    // A sheet of three bands, red, green and white; the brush shows the green one.
    auto* Image = NewObject<UImage>();
    Image->Brush.Texture = NewObject<UTexture2D>();
    Image->Brush.Texture->Svg = R"(<svg width="30" height="10"><rect width="10" height="10" fill="#ff0000"/>)"
                                R"(<rect x="10" width="10" height="10" fill="#00ff00"/>)"
                                R"(<rect x="20" width="10" height="10" fill="#ffffff"/></svg>)";
    // Fractions of the sheet: offset, then size. A third of 30 is 10, so the region starts where
    // the green band does and is as wide. Sampling near both edges of the screen shows that
    // neither neighbour leaks in.
    Image->Brush.Region = {1.f / 3, 0, 1.f / 3, 1};
    Image->Brush.Fit = EPictureFit::Stretch;
    Image->AddToViewport(0);
    Capture();

    EXPECT_EQ(Image->Brush.GetPictureSize(), FVector2D(10, 10));
    for (const float X : {20.f, 640.f, 1260.f}) EXPECT_EQ(ColorAt({X, 360}), "00FF00") << X;
}

}  // namespace
