/*
 * Steps a fight camera by hand and checks which set-up it uses and the view that results. The
 * fixture makes one fighter the focus and names the other as its enemy, and the camera derives its
 * position from the two. Update advances the camera alone, frame by frame, so a test can look at a
 * single frame or let the movement settle. Set-ups come from the screen's shape, from the opening
 * view or from temporary styles, and clearing the current one or asking for a cut makes a test
 * independent of earlier frames.
 */
#include "Combat/CombatCamera.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Support/Engine/TestEngine.h"
#include "UI/GameViewportClient.h"

#include <gtest/gtest.h>

namespace {

/// The shipped configuration, and two fighters 100 apart on the Y axis.
class CombatCamera : public testing::Test {
protected:
    CombatCamera() {
        Player->SetEnemyCharacter(Enemy);
        Camera->SetFocusCharacter(Player);
    }

    // Rounds the time to whole frames; the default is exactly one. A time under half a frame runs
    // nothing and returns the view as it stands.
    const FViewInfo& Update(float Seconds = FTestEngine::FrameTime) const {
        for (int32 Frames = RoundToInt(Seconds / FTestEngine::FrameTime); Frames > 0; --Frames) {
            Camera->UpdateCamera(FTestEngine::FrameTime);
        }
        return Camera->GetView();
    }

    FString GetSetUpName() const { return Camera->CurrentCameraLocation.Name.ToString(); }

    FTestEngine Engine{{.GameSingleton = "PersistentGameData"}};
    ACombatCamera* Camera = Engine.Spawn<ACombatCamera>();
    ACombatCharacter* Player = Engine.Spawn<ACombatCharacter>({0, -50, 0}, {0, 90, 0});
    ACombatCharacter* Enemy = Engine.Spawn<ACombatCharacter>({0, 50, 0}, {0, -90, 0});
};

TEST_F(CombatCamera, TheScreensShapePicksTheFightView) {
    for (const auto& [Aspect, Expected] : {std::pair{1.63889f, "Wide"}, {1.5f, "Middle"}, {4.0f / 3, "Narrow"}}) {
        GEngine->GetGameViewport()->SetViewportSize({Aspect * 1024, 1024});
        // Emptying the current set-up makes the next update choose again for the new shape.
        Camera->CurrentCameraLocation = {};
        Update();
        EXPECT_EQ(GetSetUpName(), Expected);
    }
    // The viewport still has the narrow shape, but only the first set-up is left, so the camera
    // has to fall back on it.
    Camera->CameraLocations.resize(1);
    Camera->CurrentCameraLocation = {};
    Update();
    EXPECT_EQ(GetSetUpName(), "Wide");
}

TEST_F(CombatCamera, ItCutsFirstThenFollowsAndKeepsBothFightersOnScreen) {
    const FVector Start = Update().Location;
    EXPECT_TRUE(Camera->bGameCameraCutThisFrame);

    Enemy->SetActorLocation({0, 760, 0});
    EXPECT_LT(Distance(Update().Location, Start), 5);
    // The fighters now stand at -50 and 760, which is 810 apart. That is 655 more than the 155
    // allowed for, and one frame takes up a fifth of it: 131.
    EXPECT_FLOAT_EQ(Camera->ExtraPullBackDistance, (810 - 155) * 0.2f);
    const FVector Moving = Camera->GetView().Location;
    // An update of no duration must leave the view exactly where it is.
    Camera->UpdateCamera(0);
    EXPECT_EQ(Camera->GetView().Location, Moving);

    const FViewInfo& View = Update(3);
    // After three seconds the whole 655 has been taken up along X, and the view has followed the
    // midpoint of the fighters from 0 to 355 along Y.
    EXPECT_TRUE(View.Location.Equals(Start + FVector{-655, 355, 0}, 1));
    const FVector2D Screen = GEngine->GetViewportSize();
    // Head and Heel are outer corners of the pair: 55 beyond each fighter, one at a height of 200
    // and the other on the ground. Screen Y grows downward, so Head has the smaller value.
    const FVector2D Head = View.Project({0, -50 - 55, 200}, Screen).value();
    const FVector2D Heel = View.Project({0, 760 + 55, 0}, Screen).value();
    EXPECT_TRUE(0 < Head.X && Head.X < Heel.X && Heel.X < Screen.X);
    EXPECT_TRUE(0 < Head.Y && Head.Y < Heel.Y && Heel.Y < Screen.Y);
}

TEST_F(CombatCamera, EachStrategyLooksAtItsOwnPoint) {
    using enum ECameraFocusStrategy;
    Player->SetActorLocation({0, -50, 10});
    Enemy->SetActorLocation({0, 50, 30});
    // Each point includes the set-up's offsets of 7 along Y and 5 in height. The focus fighter
    // alone gives -50 + 7 = -43, the midpoint 0 + 7. Heights start from the player's 10, the
    // enemy's 30 or their mean of 20, hence 15, 35 and 25; the fixed strategy ignores them and
    // takes 100 + 5.
    const std::pair<ECameraFocusStrategy, FVector> Cases[] = {
        {LookAtFocusBone, {0, -43, 15}},
        {LookBetweenFixed, {0, 7, 105}},
        {LookBetweenFocusBones, {0, 7, 25}},
        {LookBetweenFocusBonesWithMaxHeight, {0, 7, 35}},
        {LookBetweenFocusBonesWithPlayerHeight, {0, 7, 15}},
        {LookBetweenFocusBonesWithEnemyHeight, {0, 7, 35}},
    };
    for (const auto& [Strategy, Point] : Cases) {
        FCameraLocationType& SetUp = Camera->CurrentCameraLocation;
        SetUp = {"Test", 400, 0, 100, 7, 5, 60, {}, {}};
        // Has to follow the assignment above, which replaces the whole set-up, including its
        // focus.
        SetUp.Focus.Strategy = Strategy;
        // Lets the view jump to its place in one frame; otherwise it would still be on its way
        // from the previous case.
        Camera->bCutPending = true;
        const FViewInfo& View = Update();
        EXPECT_TRUE(View.Rotation.Vector().Equals((Point - View.Location).GetSafeNormal())) << EnumName(Strategy);
    }
}

TEST_F(CombatCamera, AfterTheIntroItBlendsInFromTheOpeningView) {
    Camera->InitialTransitionTime = 1.5f;
    Camera->BeginFightCamera();
    const float Opening = Camera->InitialCameraLocation.FOV;
    const float Fight = Camera->CameraLocations[0].FOV;
    // After 1 second the field of view is midway between the two set-ups. After 1.6 seconds, past
    // the transition time of 1.5, it must equal that of the fight view.
    EXPECT_NEAR(Update(1).FOV, (Opening + Fight) / 2, 0.01f);
    EXPECT_EQ(Update(0.6f).FOV, Fight);
}

TEST_F(CombatCamera, AStyleYieldsOnlyToAnEqualOrHigherPriority) {
    Update();
    // An unknown style must not leave its priority behind: with 9 in force, the next style at 5
    // would be refused. The third one, at 3, is refused by the 5.
    Camera->StartTemporaryCameraStyle("NoSuchStyle", Player, true, 9);
    Camera->StartTemporaryCameraStyle("Special", Player, true, 5);
    Camera->StartTemporaryCameraStyle("EnemySpecial", Enemy, true, 3);
    EXPECT_EQ(GetSetUpName(), "Special");

    Camera->StartTemporaryCameraStyle("EnemySpecial", Enemy, true, 5);
    // Special has already been replaced by a style of equal priority, so cancelling it must leave
    // the current one alone.
    Camera->CancelTemporaryCameraStyle("Special");
    EXPECT_EQ(GetSetUpName(), "EnemySpecial");
    Camera->CancelTemporaryCameraStyle("EnemySpecial");
    EXPECT_EQ(GetSetUpName(), "Wide");
    EXPECT_FALSE(Camera->bCutPending);
}

TEST_F(CombatCamera, ItCopesWithLosingItsFighters) {
    Update();
    // The style is tied to the enemy, so destroying that fighter has to end it and bring back the
    // fight view.
    Camera->StartTemporaryCameraStyle("EnemySpecial", Enemy, false, 0);
    Enemy->Destroy();
    Update();
    EXPECT_EQ(GetSetUpName(), "Wide");
    Player->Destroy();
    // With no fighter left to follow, the view goes to a fixed height far below the scene.
    EXPECT_EQ(Update().Location.Z, -10000);
}

}  // namespace
