/*
 * Runs the campaign map's level: it registers the level and its camera with the frontend, rebuilds
 * the ladders for a difficulty, and moves the camera along them. Rebuilding also sets the camera's
 * limits, which scrolling by hand and sliding both obey. Camera moves end in SetCameraLocation or
 * in a timed lerp, while a slide is driven by Tick from the stored velocity until it runs out or
 * reaches a limit.
 */
#include "UI/Scene/CampaignLevelScriptActor.h"

#include "App/PerformanceSystem.h"
#include "Combat/Fighter/BaseGameCharacter.h"
#include "Core/Containers.h"
#include "UI/Scene/CampaignBattleLadder.h"
#include "UI/Scene/FrontendGameMode.h"
#include "World/CameraActor.h"
#include "World/World.h"

namespace {

// Added to a ladder's X: for a ladder at -1000 the camera goes to -1150.
constexpr float SummaryCameraOffset = -150.0f;
/// What a sliding camera loses of its velocity each second.
constexpr float CameraFriction = 3.0f;

}  // namespace

REFLECT(ACampaignLevelScriptActor) {
    FIELDS(MainCamera, BattleLadderGroup);
    FUNCTIONS(SetupCampaignLevelScriptActor, SetCameraLocation, SetCameraVelocity, MoveCameraHorizontal,
              MoveCameraToBattleLadder, MoveCameraToBattleLadderOffsetPos, RefreshFrontendCameraView,
              GetMostRecentlyProgressedBattleLadder, GetBattleLadderWithBattleID);
}

void ACampaignLevelScriptActor::BeginPlay() {
    if (auto* Frontend = GetWorld()->GetAuthGameMode<AFrontendGameMode>()) Frontend->SetCampaignLevelScriptActor(this);
    SetupCampaignLevelScriptActor(MainCamera, BattleLadderGroup);
    UPerformanceSystem::SetupLevel(PostProcessVolumes, ShadowCastingLight, GetWorld(), usesPlanarReflection);
    StreamArtLevel();
    Super::BeginPlay();
}

void ACampaignLevelScriptActor::StreamArtLevel() {
    LevelNames.push_back(MakeSubLevelName("_Art"));
    // The path is built from the name just added, so the name has to go in first.
    LevelPackagePaths.push_back(GetSubLevelFolder() + LevelNames.back());
    ABaseGameCharacter::LoadMapInFolder(this, EnvironmentName, LevelNames.front());
}

void ACampaignLevelScriptActor::SetupCampaignLevelScriptActor(ACameraActor* mainCam,
                                                              ACampaignBattleLadderGroup* battleLadderGroup) {
    BattleLadderGroup = battleLadderGroup;
    if (auto* Frontend = GetWorld()->GetAuthGameMode<AFrontendGameMode>()) {
        // RefreshFrontendCameraView switches to the camera by this type, so it has to be
        // registered under the same one.
        Frontend->AddCamera(EFrontendCameraType::CampainMap, mainCam);
    }
}

// ---- Ladders

void ACampaignLevelScriptActor::RebuildBattleLadders(const std::vector<FCampaignNodeListData>& BattleLists,
                                                     int32 DifficultyIndex) {
    if (!BattleLadderGroup) return;
    // The old ladders go first, even if the new difficulty has no list. The group also places a
    // new ladder by how many it already holds, so leftovers would push the new row along.
    BattleLadderGroup->DestroyAllBattleLadders();
    if (const FCampaignNodeListData* List = FindAt(BattleLists, DifficultyIndex)) {
        BattleLadderGroup->CreateBattleLadders(List->battleList, DifficultyIndex);
    }
    // Ladders are laid out towards negative X, so the first gives the upper limit and the last the
    // lower one. Four ladders 500 apart, starting at 0, give a range from -1500 to 0. Without
    // ladders the old limits stay.
    if (const auto Ladders = GetBattleLadders(); !Ladders.empty()) {
        CameraMaxX = Ladders.front()->GetActorLocation().X;
        CameraMinX = Ladders.back()->GetActorLocation().X;
    }
}

std::vector<ACampaignBattleLadder*> ACampaignLevelScriptActor::GetBattleLadders() const {
    if (!BattleLadderGroup) return {};
    return {BattleLadderGroup->BattleLadders.begin(), BattleLadderGroup->BattleLadders.end()};
}

ACampaignBattleLadder* ACampaignLevelScriptActor::GetMostRecentlyProgressedBattleLadder() const {
    return BattleLadderGroup ? BattleLadderGroup->GetMostRecentlyProgressedBattleLadder() : nullptr;
}

// Compares the ID with the last unlocked battle of each ladder, from the last ladder back, and not
// with earlier battles on it. Without a match it falls back to the most recently progressed
// ladder, so a result does not prove that the ID was found.
ACampaignBattleLadder* ACampaignLevelScriptActor::GetBattleLadderWithBattleID(FName battleID) const {
    const auto Ladders = GetBattleLadders();
    const auto Found = std::find_if(Ladders.rbegin(), Ladders.rend(), [battleID](const ACampaignBattleLadder* Ladder) {
        const ACampaignBattleNodeBase* Node = Ladder->GetLastBattleUnlocked();
        return Node && Node->GetBattleID() == battleID;
    });
    return Found != Ladders.rend() ? *Found : GetMostRecentlyProgressedBattleLadder();
}

ACampaignBattleLadder* ACampaignLevelScriptActor::GetAdjacentBattleLadder(const ACampaignBattleLadder* Ladder,
                                                                          bool bNext) const {
    const auto Ladders = GetBattleLadders();
    const auto Found = std::ranges::find(Ladders, Ladder);
    // A ladder that is not in the list has no neighbour. At either end the index falls just
    // outside the list, and ValueAt has to deal with that.
    return Found == Ladders.end() ? nullptr : ValueAt(Ladders, (Found - Ladders.begin()) + (bNext ? 1 : -1));
}

void ACampaignLevelScriptActor::SetLaddersAfterFirstHidden(bool bHide) {
    const auto Ladders = GetBattleLadders();
    for (size_t Index = 1; Index < Ladders.size(); ++Index) Ladders[Index]->SetActorHiddenInGame(bHide);
}

// ---- The camera

void ACampaignLevelScriptActor::RefreshFrontendCameraView() {
    if (auto* Frontend = GetWorld()->GetAuthGameMode<AFrontendGameMode>()) {
        Frontend->SwitchToCamera(EFrontendCameraType::CampainMap);
    }
}

void ACampaignLevelScriptActor::SetCameraLocation(const FVector& InLocation) {
    if (!MainCamera) return;
    MainCamera->SetActorLocation(InLocation);
    RefreshFrontendCameraView();
}

// Ends both kinds of motion, the slide driven by velocity and the timed lerp; stopping just one
// would let the other carry on.
void ACampaignLevelScriptActor::StopCamera() {
    CameraVelocity = 0;
    StopTimeline("Camera");
}

void ACampaignLevelScriptActor::MoveCameraHorizontal(float InAmount) {
    if (!MainCamera) return;
    // Moves along the camera's own right vector, then limits X alone. With limits of -1500 and 0,
    // a move from -1400 to -1600 stops at -1500.
    FVector Location = MainCamera->GetActorLocation() + MainCamera->GetActorRightVector() * InAmount;
    Location.X = Clamp(Location.X, CameraMinX, CameraMaxX);
    SetCameraLocation(Location);
}

void ACampaignLevelScriptActor::Tick(float DeltaSeconds) {
    if (CameraVelocity == 0 || !MainCamera) return;
    MoveCameraHorizontal(CameraVelocity);
    const float X = MainCamera->GetActorLocation().X;
    // Exact comparison works here because the clamp returns the limit itself. Reaching a limit
    // ends the slide at once.
    const bool bAtAnEnd = X == CameraMinX || X == CameraMaxX;
    // The velocity falls at a constant rate and stops at exactly zero, which the test at the top
    // relies on: from 6, at a friction of 3 per second, it takes two seconds.
    CameraVelocity = bAtAnEnd ? 0.0f : InterpConstantTo(CameraVelocity, 0, DeltaSeconds, CameraFriction);
}

// Lines the camera up with a ladder in X and keeps its Y and Z. The target is not clamped, so the
// offset view of the last ladder can lie beyond the scrolling limit.
void ACampaignLevelScriptActor::MoveCameraTo(const ACampaignBattleLadder* Ladder, float OffsetX,
                                             bool bIsInstantaneous) {
    if (!Ladder || !MainCamera) return;
    const FVector Start = MainCamera->GetActorLocation();
    const FVector Target{Ladder->GetActorLocation().X + OffsetX, Start.Y, Start.Z};
    bIsInstantaneous ? SetCameraLocation(Target) : BeginCameraLerpLocation(Start, Target);
}

void ACampaignLevelScriptActor::MoveCameraToBattleLadder(ACampaignBattleLadder* BattleLadder, bool bIsInstantaneous) {
    MoveCameraTo(BattleLadder, 0, bIsInstantaneous);
}

void ACampaignLevelScriptActor::MoveCameraToBattleLadderOffsetPos(ACampaignBattleLadder* BattleLadder,
                                                                  bool bIsInstantaneous) {
    MoveCameraTo(BattleLadder, SummaryCameraOffset, bIsInstantaneous);
}

void ACampaignLevelScriptActor::FocusBattleLadder(ACampaignBattleLadder* Ladder, bool bIsInstantaneous,
                                                  bool bUseOffset) {
    // The spheres of all ladders are brought up to date, not just those of the ladder in focus.
    for (ACampaignBattleLadder* Each : GetBattleLadders()) Each->RefreshSpheres();
    MoveCameraTo(Ladder, bUseOffset ? SummaryCameraOffset : 0.0f, bIsInstantaneous);
}
