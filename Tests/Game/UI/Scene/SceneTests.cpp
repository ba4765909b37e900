/*
 * Tests the 3D scene behind the menus: cameras and zooms, character viewers with their meshes and
 * props, the store's chests, and the popup that ends a player's day. FrontendScene owns an offline
 * game, loads the Frontend map and reaches the game mode, level script and store through that
 * world. Sequences advance with game time, so a test starts one, runs the game for some seconds
 * and then reads actors or the delegates that fired. Two tests compare the number of actors before
 * and after, to show that nothing stays behind. The last test uses the online fixture and a manual
 * clock instead.
 */
#include "Animation/SkeletalMeshComponent.h"
#include "App/ServerTime.h"
#include "Catalogue/CharacterCardData.h"
#include "Combat/CharacterVisualTemplate.h"
#include "Core/Clock.h"
#include "FighterControl/CharacterProp.h"
#include "GameConstants.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Scene/CharacterViewerMesh.h"
#include "UI/Scene/FrontendAnimInstance.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/FrontendLevelScriptActor.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/Scene/StoreChest.h"
#include "UI/Scene/StoreLevelScriptActor.h"
#include "UI/Services/UIUtilities.h"
#include "World/CameraActor.h"
#include "World/TargetPoint.h"
#include "World/Visual/MeshComponent.h"
#include "World/Visual/SkeletalMesh.h"

#include <gtest/gtest.h>

namespace {

/// The real frontend map, before any menu has opened.
class FrontendScene : public testing::Test {
protected:
    // Game is declared at the end of the class but is still constructed before this body runs, so
    // the engine exists when the map is loaded.
    FrontendScene() { GEngine->LoadMap("Frontend"); }

    AFrontendGameMode& Frontend() { return *AFrontendGameMode::Get(&Game.World()); }
    AFrontendLevelScriptActor& Level() { return *Cast<AFrontendLevelScriptActor>(Game.World().GetLevelScriptActor()); }
    AStoreLevelScriptActor& Store() { return *Frontend().GetStoreLevelScriptActor(); }
    float FieldOfView() { return Frontend().GetMainCameraComponent()->FieldOfView; }

    static UCharacterCardData* Card(FName Character = "Amarael_A") {
        auto* Card = NewObject<UCharacterCardData>();
        Card->Name = Character;
        return Card;
    }
    static UChestData* ChestItem(const char* Asset = "/Test/Scene/Chest") {
        auto* Item = NewObject<UChestData>();
        Item->DataAssetRef = Asset;
        return Item;
    }
    // Returns null when the menu has no spawn point for the viewer, so a caller that changes the
    // spawn points must check the result.
    AMenuCharacterViewer* Show(UCharacterCardData* Card, EMenuType Menu = EMenuType::EMT_MainMenu,
                               bool bMirror = false) {
        return SpawnCharacterViewerForCard(Game->GetUiUtils(), Card, Menu, ECharacterSpawnPointType::Default, bMirror,
                                           true);
    }
    // Starts from a visual template instead of a card, which gives the viewer props and a
    // placement offset to test.
    AMenuCharacterViewer* ShowArmed(bool bMirror) {
        return Game->GetUiUtils()->SpawnCharacterViewer(LoadAsset<UCharacterVisualTemplate>("/Test/Scene/Armed"),
                                                        ECharacterMeshType::Basic, EMenuType::EMT_MainMenu,
                                                        ECharacterSpawnPointType::Default, bMirror, true);
    }

    FOfflineGame Game;
};

TEST_F(FrontendScene, CutsToRegisteredCamerasOnly) {
    const ACameraActor* View = Frontend().GetMainCam();
    const AActor* Background = Level().FindActor("HallScenery");
    // The odd position makes the cut recognisable: the main camera can only be at {1, 2, 3} if it
    // took over this actor's place.
    Frontend().AddCamera(EFrontendCameraType::CampainMap, Game.Spawn<ACameraActor>({1, 2, 3}));

    Frontend().SwitchToCamera(EFrontendCameraType::CampainMap);
    EXPECT_TRUE(View->GetActorLocation().Equals({1, 2, 3}));
    EXPECT_TRUE(Background->IsHidden());

    // With its entry erased, the camera is unknown. The switch must then change nothing, so the
    // view and the hidden scenery stay as the previous switch left them.
    Frontend().CameraMap.erase(EFrontendCameraType::RaidLog);
    Frontend().SwitchToCamera(EFrontendCameraType::RaidLog);
    EXPECT_TRUE(View->GetActorLocation().Equals({1, 2, 3}));
    EXPECT_TRUE(Background->IsHidden());

    Frontend().SwitchToCamera(EFrontendCameraType::StoreMap);
    EXPECT_TRUE(View->GetActorLocation().Equals(Store().MainCamera->GetActorLocation()));
    EXPECT_FALSE(Background->IsHidden());
}

TEST_F(FrontendScene, UpgradeZoomsAddUpAndReturnToTheFirstFieldOfView) {
    const float Unzoomed = FieldOfView();
    Level().BeginUpgradeCameraZoomOut();
    Game.Run(1);
    EXPECT_EQ(FieldOfView(), Unzoomed) << "there is no zoom to undo";

    // Two zooms of 5 must narrow the view by 10 in total, and the single zoom out afterwards
    // undoes both at once, not just the latest.
    for (int32 Zoom = 0; Zoom < 2; ++Zoom) {
        Level().BeginUpgradeCameraZoomIn(5);
        Game.Run(1);
    }
    EXPECT_FLOAT_EQ(FieldOfView(), Unzoomed - 10);
    Level().BeginUpgradeCameraZoomOut();
    Game.Run(1);
    EXPECT_FLOAT_EQ(FieldOfView(), Unzoomed);
}

TEST_F(FrontendScene, EachPromotionIsReportedOnce) {
    AMenuCharacterViewer* Viewer = Show(Card());
    int32 Reports = 0;
    Level().OnCharacterPromoteSequenceComplete.Add([&] { ++Reports; });
    // The second round matters: if each promotion left a handler bound, the first would give 1
    // report and the second 2 more, so 3 in place of 2.
    for (int32 Promotions = 1; Promotions <= 2; ++Promotions) {
        Level().BeginCharacterPromoteSequence(Viewer);
        Game.Run(6);
        EXPECT_EQ(Reports, Promotions);
    }
    // The phase-in mesh is only for the sequence; afterwards the main mesh is the visible one
    // again.
    EXPECT_FALSE(Viewer->CharacterMesh->IsHidden());
    EXPECT_TRUE(Viewer->CharacterMesh_PhaseIn->IsHidden());
}

TEST_F(FrontendScene, ViewerWearsTheLookThatItsGearEarnsAndIdlesAsItsMenuSays) {
    UCharacterCardData* Geared = Card();
    // The loop variable is a reference, so this fills the card's own slots. With gear in every
    // slot the viewer picks the upgraded mesh.
    for (auto& Slot : Geared->gearItems) Slot = NewObject<UGearCardData>();
    const AMenuCharacterViewer* Viewer = Show(Geared, EMenuType::EMT_PreFightMenu, true);

    const USkeletalMeshComponent* Mesh = Viewer->CharacterMesh->GetSkeletalMeshComponent();
    EXPECT_EQ(Mesh->SkeletalMesh.Get(), LoadAsset<USkeletalMesh>("/Game/Characters/Meshes/Amarael_A_Upgraded"));
    EXPECT_EQ(Mesh->GetAnimInstance()->GetLoopName(), FName("FaceOff"));
    EXPECT_TRUE(Mesh->GetAnimInstance()->IsMirrored());
    EXPECT_TRUE(Viewer->CharacterMesh_PhaseIn->IsHidden());
    // The hidden phase-in mesh waits 3 units in front of the main one, along the viewer's forward
    // direction.
    EXPECT_TRUE(Viewer->CharacterMesh_PhaseIn->GetActorLocation().Equals(
        Mesh->GetComponentLocation() + Viewer->GetActorForwardVector() * 3, 0.01f));
}

TEST_F(FrontendScene, UnknownCharacterIsEmptyAndMissingSpotGivesNoViewer) {
    // An unknown character still gets a viewer, only without a mesh, and its celebration returns
    // 0. A missing spawn point, further down, gives no viewer at all.
    AMenuCharacterViewer* Viewer = Show(Card("Nobody"));
    ASSERT_NE(Viewer, nullptr);
    EXPECT_FALSE(Viewer->CharacterMesh->GetSkeletalMeshComponent()->SkeletalMesh);
    EXPECT_EQ(Viewer->CharacterMesh->PlayRewardCelebration(1), 0);

    Frontend().CharacterViewerSpawnPointMap.clear();
    EXPECT_EQ(Show(Card()), nullptr);
}

TEST_F(FrontendScene, MirroringFlipsThePlacementAndTurnsSidedProps) {
    for (const bool bMirror : {false, true}) {
        const AMenuCharacterViewer* Viewer = ShowArmed(bMirror);
        const ACharacterViewerMesh& Mesh = *Viewer->CharacterMesh;
        // Offsets are taken relative to the viewer: X -10 and yaw -30 unmirrored, X +10 and yaw
        // +30 mirrored.
        const float Sign = bMirror ? 1 : -1;
        EXPECT_NEAR(Mesh.GetActorLocation().X - Viewer->GetActorLocation().X, 10 * Sign, 0.01f);
        EXPECT_NEAR(Mesh.GetActorRotation().Yaw - Viewer->GetActorRotation().Yaw, 30 * Sign, 0.01f);

        ASSERT_EQ(Mesh.CharacterProps.size(), 2u) << "a prop that starts hidden is left out";
        // The first prop is sided and is rolled by 180 degrees when mirrored; the second keeps a
        // roll of 0 either way.
        EXPECT_NEAR(Mesh.CharacterProps[0]->GetRootComponent()->RelativeRotation.Roll, bMirror ? 180 : 0, 0.1f);
        EXPECT_EQ(Mesh.CharacterProps[1]->GetRootComponent()->RelativeRotation.Roll, 0);
    }
}

TEST_F(FrontendScene, ViewerTakesItsMeshesAndPropsWithIt) {
    // Counted before the viewer exists, so the viewer, its meshes and its props must all be gone
    // for the numbers to match.
    const size_t ActorsBefore = Game.World().GetActors().size();
    AMenuCharacterViewer* Viewer = ShowArmed(false);
    EXPECT_TRUE(Viewer->CharacterMesh->AnimatedCharacterProps.at(0).AnimatedCharacterProp->GetMesh()->SkeletalMesh);
    Viewer->DestroyViewer();
    Game.Step();
    EXPECT_EQ(Game.World().GetActors().size(), ActorsBefore);
}

TEST_F(FrontendScene, TemporaryGradientBlendsThroughItsPhasesAndAlwaysEnds) {
    ACharacterViewerMesh& Mesh = *Show(Card())->CharacterMesh;
    const TObjectPtr<UTexture2D> Own = NewObject<UTexture2D>();
    const TObjectPtr<UTexture2D> Glow = NewObject<UTexture2D>();
    // Gives the mesh a gradient of its own first, so that the test can tell a restored texture
    // from one that was merely removed.
    Mesh.ApplyGradientTexture(Own);
    const UMaterialInterface& Skin = *Mesh.GetSkeletalMeshComponent()->GetMaterial(0);
    // Seconds add to the time already run, so successive calls sample one continuous blend.
    const auto ExpectAfter = [&](float Seconds, const UTexture2D* Gradient, float Rim, const char* What) {
        Game.Run(Seconds);
        EXPECT_EQ(Skin.FindTexture(FighterMaterialParam::Gradient), Gradient) << What;
        EXPECT_NEAR(Skin.GetScalarParameterValue(FighterMaterialParam::RimBrightness), Rim, 0.1f) << What;
    };

    // Each blend lasts 1 second and the glow's rim is 4 against the mesh's own 1. Samples fall
    // mid-phase at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds, hence half values such as 0.5 and 2. The
    // texture changes only while the rim is at zero, at 1 and 4 seconds. By 5.5 seconds all is
    // restored.
    Mesh.ApplyTemporaryGradient(Glow, 3, nullptr, 4, 1, 1, 1, 1);
    ExpectAfter(0.5f, Own, 0.5f, "its own rim fades out");
    ExpectAfter(1, Glow, 2, "the glow fades in");
    ExpectAfter(1, Glow, 4, "the glow holds");
    ExpectAfter(1, Glow, 2, "the glow fades out");
    ExpectAfter(1, Own, 0.5f, "its own rim fades in");
    ExpectAfter(1, Own, 1, "all is as it was");

    Mesh.ApplyTemporaryGradient(Glow, 1, nullptr, 4, 0, 0, 0, 0);
    ExpectAfter(0, Glow, 4, "no blends");
    // Starts while the one-second glow above is still running. The mesh must come back to Own, so
    // the running glow may not be taken for the texture to restore.
    Mesh.ApplyTemporaryGradient(Glow, 0, nullptr, 4, 0, 0, 0, 0);
    ExpectAfter(0, Own, 1, "no duration, on top of a running glow");
}

TEST_F(FrontendScene, PurchaseRunsFromTheChestsArrivalToTheCharacterAndClearsTheStage) {
    // Each delegate appends its word, so one comparison checks that every step fired once and in
    // the right order.
    FString Heard;
    Store().OnChestIntroSequenceCompleteEvent.Add([&] { Heard += "arrived "; });
    Store().OnChestOpeningSequenceComplete.Add([&] { Heard += "opened "; });
    Store().OnCharacterRewardSequenceComplete.Add([&] { Heard += "celebrated"; });
    const float Unzoomed = FieldOfView();
    const size_t ActorsBefore = Game.World().GetActors().size();

    Store().BeginFullChestSequence(ChestItem(), false);
    EXPECT_TRUE(Store().Chest->IsPlayingIntroSequence());
    Game.Run(3);
    EXPECT_LT(FieldOfView(), Unzoomed);
    Store().BeginCharacterRewardSequence(Card());
    Game.Run(6);
    EXPECT_EQ(Heard, "arrived opened celebrated");

    // The zoom and the spawned actors last until this call, which gives back both the field of
    // view and the stage.
    Store().EndChestSequence();
    Game.Run(1);
    EXPECT_FLOAT_EQ(FieldOfView(), Unzoomed);
    EXPECT_EQ(Game.World().GetActors().size(), ActorsBefore);
}

TEST_F(FrontendScene, StoreCopesWithoutAChestOrItsData) {
    // A character card is not chest data, so no chest is spawned, and the opening and detaching
    // calls below run with a null Chest.
    Store().BeginFullChestSequence(Card(), false);
    EXPECT_FALSE(Store().Chest);
    Store().BeginChestOpeningSequence(true);
    Store().DetachChestImage();

    bool bOpened = false;
    Store().OnChestOpeningSequenceComplete.Add([&] { bOpened = true; });
    Store().BeginFullChestSequence(ChestItem(""), true);
    Game.RunUntil([&] { return bOpened; });
}

TEST_F(FrontendScene, ChestsMoveSmoothlyAndOnlyWhileActive) {
    auto* Chest = Game.Spawn<AStoreChest>();
    // A weak pointer does not keep the small chest alive, so the end of the test can see whether
    // destroying the parent took it along.
    const TWeakObjectPtr<AStoreSubChest> Small = Game.Spawn<AStoreSubChest>();
    Chest->SubChests.push_back(Small.Get());
    const auto Height = [&] { return Chest->SkeletalMeshComponent->GetComponentLocation().Z; };
    // An idle location alone moves nothing: the height is still 0 half a second later, because
    // neither chest has been given an active state.
    Chest->SetIdleLocation({0, 0, 100});
    Game.Run(0.5f);
    EXPECT_EQ(Height(), 0);
    EXPECT_TRUE(Small->SkeletalMeshComponent->GetComponentLocation().IsZero());

    Chest->FinishIntroSequence();
    Small->SetState(EStoreChestState::Intro);
    Game.Step();
    // Size2D leaves out Z, so this is the horizontal distance from the origin.
    EXPECT_NEAR(Small->SkeletalMeshComponent->GetComponentLocation().Size2D(), 230, 0.01f);
    // Covers 370 seconds of idling in steps of 0.1. The height stays within 5 of 100 and changes
    // by at most 0.5 a step, so a jump where the motion starts over would show.
    for (int32 Step = 0; Step < 3700; ++Step) {
        const float Before = Height();
        Chest->Tick(0.1f);
        ASSERT_NEAR(Height(), 100, 5.001f);
        ASSERT_NEAR(Height(), Before, 0.501f) << "a jump at step " << Step;
    }

    Chest->Destroy();
    EXPECT_FALSE(Small);
}

using FrontendDay = FOnlineGameFixture;

TEST_F(FrontendDay, EndsAtThePlayersMidnightWhateverTheDateInUtc) {
    FManualClock Clock;
    // Installed before Launch so that the game starts on the manual clock. Declared after Clock,
    // it is also destroyed before it.
    const TServiceOverride<IClock> Override(Clock);
    Launch();
    // A zone in which it is 23:00 on the day before the server's.
    const FDateTime Utc = GetOrvexServerTime();
    // If the server says 15:20, GetDate() - Utc is -15:20 and the offset becomes -16:20, which
    // puts the player at 23:00 on the previous day.
    Clock.SetUtcOffset(Utc.GetDate() - Utc - FTimespan::FromHours(1));
    GEngine->LoadMap("Frontend");
    Engine->Step();
    EXPECT_EQ(Game().GetPopupMgr()->GetHighPriorityPopup(), nullptr);

    // Takes the player from 23:00 to 00:30, past local midnight, which is what brings up the
    // popup.
    Clock.Advance(FTimespan::FromHours(1.5));
    Engine->Step();
    EXPECT_NE(Game().GetPopupMgr()->GetHighPriorityPopup(), nullptr);
    // Shuts the engine down while Clock and Override still exist. Both are locals and would
    // otherwise be gone before the fixture releases the engine.
    Engine.reset();
}

}  // namespace
