/*
 * Opens empty maps to bring the loading screen up and checks what it does to the other widgets, to
 * its tip and to its layout. Once InstallLoadingScreen has been called, opening a map raises the
 * screen, and it stays up over further maps until EndLoadingScreen. In between, widgets of the
 * viewport are deferred: they count as in the viewport but are not live. Two tests leave the map
 * alone and show or build the screen directly.
 */
#include <gtest/gtest.h>

#include "App/LoadingScreen.h"
#include "App/TalvornViewportClient.h"
#include "Core/Random.h"
#include "Support/Game/OfflineGame.h"
#include "UI/ComboBox.h"
#include "UI/TextBlock.h"
#include "World/Actor.h"

namespace {

class LoadingScreen : public testing::Test {
protected:
    FString Tip() const { return Cast<UTextBlock>(Viewport.FindWidget("TipText"))->GetText().ToString(); }
    UWidget* Touched() const {
        // The hit test works on the last layout, so widgets added since then need a new one first.
        Viewport.UpdateLayout();
        return Viewport.HitTest({5, 5});
    }

    FOfflineGame Game;
    // Must stay below Game, which creates the engine that owns this viewport.
    UTalvornViewportClient& Viewport = *Cast<UTalvornViewportClient>(GEngine->GetGameViewport());
};

TEST_F(LoadingScreen, HoldsEveryWidgetBackUntilTheLevelIsReadyThenShowsItAtItsOwnOrder) {
    Game.OpenEmptyMap();
    EXPECT_FALSE(Viewport.IsLoadingScreenUp()) << "not installed yet";

    Game->InstallLoadingScreen();
    const auto Cover = [](UObject* Owner, int32 ZOrder) {
        auto* Widget = NewObject<UBorder>(Owner);
        Widget->bBlocksTouches = true;
        Widget->AddToViewport(ZOrder);
        return Widget;
    };
    UObject* Instance = UTalvornGameInstance::Get();
    // The owner decides who survives: the game instance outlives the map, while the spawned actor
    // goes with its level and takes its widget along.
    UBorder* Before = Cover(Instance, 3);
    UBorder* OfTheOldLevel = Cover(Game.Spawn<AActor>(), 4);
    UBorder* Dropped = Cover(Instance, 6);
    Game.OpenEmptyMap();
    EXPECT_TRUE(Touched()->IsA<STalvornLoadingScreen>());
    EXPECT_TRUE(Before->IsInViewport() && !Before->IsLive()) << "held back";
    EXPECT_FALSE(OfTheOldLevel->IsInViewport());

    UBorder* Meanwhile = Cover(Instance, 1);
    // Adding a widget twice while it is held back must leave one entry, and removing one must drop
    // its entry. That leaves Before and Meanwhile as the two deferred widgets.
    Meanwhile->AddToViewport(1);
    Dropped->RemoveFromParent();
    Game.OpenEmptyMap();
    EXPECT_EQ(Viewport.GetDeferredWidgets().size(), 2u) << "a second load holds the same ones";

    Game->EndLoadingScreen();
    // Sorted by order and not by time of adding: Meanwhile has 1 and Before has 3, so Before lies
    // on top and takes the touch.
    EXPECT_EQ(Viewport.GetViewportWidgets(), (std::vector<UWidget*>{Meanwhile, Before}));
    EXPECT_EQ(Touched(), Before);
}

TEST_F(LoadingScreen, DoesNotBringBackWhatAnotherWidgetTookOffAsItCameUp) {
    Game->InstallLoadingScreen();
    auto* Box = NewObject<UComboBoxString>(UTalvornGameInstance::Get());
    Box->AddOption("one");
    Box->AddToViewport(2);
    // The open list is a viewport widget of its own, so the screen could defer it and put it back
    // without its box knowing.
    Box->Open();
    ASSERT_EQ(Viewport.GetViewportWidgets().size(), 2u) << "the box and its list";

    Game.OpenEmptyMap();
    EXPECT_FALSE(Box->IsOpen()) << "a box closes its list as it leaves the screen";
    Game->EndLoadingScreen();
    EXPECT_EQ(Viewport.GetViewportWidgets(), std::vector<UWidget*>{Box}) << "the closed list stays away";
}

TEST_F(LoadingScreen, KeepsItsTipUntilItEnds) {
    // One roll for each tip: 0.0 picks the first and 0.9 the one after EndLoadingScreen. Rolling
    // again at the second map would already change the tip there.
    const FLoadedDice Dice({0.0f, 0.9f});
    Game->InstallLoadingScreen();
    Game.OpenEmptyMap();
    const FString First = Tip();
    Game.OpenEmptyMap();
    EXPECT_EQ(Tip(), First);

    Game->EndLoadingScreen();
    Game.OpenEmptyMap();
    EXPECT_NE(Tip(), First);
}

TEST_F(LoadingScreen, IsPlainBlackWithoutALegend) {
    // The legend does not load, yet the screen must still cover the viewport and take touches.
    Game->m_LoadingScreenLegend = "/Game/Missing";
    Viewport.ShowLoadingScreen();
    EXPECT_TRUE(Touched()->IsA<STalvornLoadingScreen>());
    EXPECT_FALSE(Viewport.FindWidget("TipBox")->IsOnScreen());
    EXPECT_FALSE(Viewport.FindWidget("LoadingText")->IsOnScreen());
}

TEST_F(LoadingScreen, ScalesTheThrobberWithThePicture) {
    // The picture is 640 wide and the viewport 1280, so everything is doubled: offset 20, 10
    // becomes 40, 20 and size 30 becomes 60. Aligned right, the offset counts inwards from the
    // right edge, which gives x = 1280 - 40 - 60 = 1180.
    UTexture2D* HalfSize = NewObject<UTexture2D>();
    HalfSize->Svg = R"(<svg width="640" height="360"/>)";
    auto* Screen = NewObject<STalvornLoadingScreen>();
    Screen->Construct({
        .LoadingScreenTexture = HalfSize,
        .LoadingScreen = {.ThrobberSettings = {.HorizontalAlignment = EHorizontalAlignment::Right,
                                               .PositionOffset = {20, 10},
                                               .OverlaySize = {30, 30}}},
        .ViewportSize = Viewport.GetViewportSize(),
    });
    Screen->AddToViewport();

    const FRect Bounds = Viewport.FindWidget("ThrobberWidget")->GetGeometry().GetScreenBounds();
    EXPECT_EQ(Bounds.GetPosition(), FVector2D(1280 - 40 - 60, 20));
    EXPECT_EQ(Bounds.GetSize(), FVector2D(60, 60));
}

}  // namespace
