#include <gtest/gtest.h>

#include "App/LoadingScreen.h"
#include "App/TalvornViewportClient.h"
#include "Core/Random.h"
#include "Support/Game/OfflineGame.h"
#include "UI/TextBlock.h"

namespace {

class LoadingScreen : public testing::Test {
protected:
    FString Tip() const { return Cast<UTextBlock>(Viewport.FindWidget("TipText"))->GetText().ToString(); }
    UWidget* Touched() const {
        Viewport.UpdateLayout();
        return Viewport.HitTest({5, 5});
    }

    FOfflineGame Game;
    UTalvornViewportClient& Viewport = *Cast<UTalvornViewportClient>(GEngine->GetGameViewport());
};

TEST_F(LoadingScreen, HoldsOtherWidgetsBackUntilTheLevelIsReady) {
    Game.OpenEmptyMap();
    EXPECT_FALSE(Viewport.IsLoadingScreenUp()) << "not installed yet";

    Game->InstallLoadingScreen();
    Game.OpenEmptyMap();
    UBorder* Menu = NewObject<UBorder>();
    Menu->bBlocksTouches = true;
    Menu->AddToViewport(5);
    EXPECT_TRUE(Touched()->IsA<STalvornLoadingScreen>());

    Game->EndLoadingScreen();
    EXPECT_EQ(Touched(), Menu);
    EXPECT_EQ(Viewport.GetViewportWidgets().size(), 1u);
}

TEST_F(LoadingScreen, KeepsItsTipUntilItEnds) {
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
    Game->m_LoadingScreenLegend = "/Game/Missing";
    Viewport.ShowLoadingScreen();
    EXPECT_TRUE(Touched()->IsA<STalvornLoadingScreen>());
    EXPECT_FALSE(Viewport.FindWidget("TipBox")->IsOnScreen());
    EXPECT_FALSE(Viewport.FindWidget("LoadingText")->IsOnScreen());
}

TEST_F(LoadingScreen, ScalesTheThrobberWithThePicture) {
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
