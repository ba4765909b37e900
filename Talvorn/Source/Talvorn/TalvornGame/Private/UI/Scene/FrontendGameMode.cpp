/*
 * Runs the menu scene: once play has started and the online data is loaded, it ends the loading
 * screen and enters the menus, and from then on it watches for the player's day to change.
 * StartPlay and OnGameInstanceReady may come in either order, and bHasStartedPlay decides which of
 * them enters. Cameras are registered by type, but the view stays on the main camera, and
 * SwitchToCamera copies a registered camera's placement to it. Level scripts reach all this
 * through Get.
 */
#include "UI/Scene/FrontendGameMode.h"

#include "Cheats/FrontendCheatManager.h"

#include "App/PerformanceSystem.h"
#include "App/ScopedFPSTracker.h"
#include "App/TalvornGameInstance.h"
#include "Combat/BaseLevelScriptActor.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "Profile/PlayerProfile.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Scene/CampaignLevelScriptActor.h"
#include "UI/Scene/StoreLevelScriptActor.h"
#include "World/Audio/AudioMix.h"
#include "World/CameraActor.h"
#include "World/Engine.h"
#include "World/TargetPoint.h"
#include "World/Visual/MeshComponent.h"
#include "World/World.h"

REFLECT(AFrontendGameMode) {
    FIELDS(CameraMap, CharacterViewerSpawnPointMap, MainCamera, BackgroundMesh, CampaignLevelScriptActor,
           StoreLevelScriptActor, FPSTracker, CurrentLocalDay);
    FUNCTIONS(AddCamera, AddCharacterViewSpawnPoint, SetReferences, GetMainCam, GetStoreLevelScriptActor,
              SetStoreLevelScriptActor, GetCampaignLevelScriptActor, SetCampaignLevelScriptActor);
}

REFLECT(AFrontendPlayerController) {}

namespace {

constexpr float FrontendFrameRate = 30.0f;

}  // namespace

AFrontendGameMode::AFrontendGameMode() {
    PlayerControllerClass = AFrontendPlayerController::StaticClass();
}

AFrontendGameMode* AFrontendGameMode::Get(const UObject* WorldContext) {
    // Null comes back without a context or a world, so callers check the result before using it.
    const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
    return World ? World->GetAuthGameMode<AFrontendGameMode>() : nullptr;
}

void AFrontendGameMode::StartPlay() {
    Super::StartPlay();
    // The cap is set on the global engine object, so it outlasts this game mode until something
    // else sets it.
    GEngine->OverrideMaxTickRate = FrontendFrameRate;
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // Gives the day check a starting value even when there is no profile yet. EnterMenus takes the
    // day again, as a profile may have arrived since.
    TakeCurrentDay(Game ? Game->GetPlayerProfile() : nullptr);
    FPSTracker = NewObject<UScopedFPSTracker>(this);
    // A fight may have been left in slow motion.
    GetAudioMix().GlobalPitch = 1.0f;
    if (auto* Level = Cast<ABaseLevelScriptActor>(GetWorld()->GetLevelScriptActor())) Level->StartLevelMusic();

    // If the data is not here yet, the menus wait for OnGameInstanceReady.
    if (Game && Game->IsOnlineGameDataLoaded()) EnterMenus();
    FPSTracker->StartTracking("dev.frontend.fps", GetWorld());
    // Set last. Until then OnGameInstanceReady does nothing, because StartPlay itself will check
    // whether the data is loaded.
    bHasStartedPlay = true;
}

void AFrontendGameMode::OnGameInstanceReady() {
    if (bHasStartedPlay) EnterMenus();
}

void AFrontendGameMode::EnterMenus() {
    UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    TakeCurrentDay(Game.GetPlayerProfile());
    Game.EndLoadingScreen();
    Game.GetMenuMgr()->EnterFrontend();
    ACombatGameMode::RecordLoadTimespan(LoadTimer::Frontend);
}

void AFrontendGameMode::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    // FPSTracker is created in StartPlay, so a tick before that has nothing to report to.
    if (!bHasStartedPlay) return;
    FPSTracker->TrackFrame(DeltaSeconds);
    UPerformanceSystem::CollectGarbageIfObjectCountChanged(GetWorld());
    CheckForNewDay();
}

void AFrontendGameMode::TakeCurrentDay(const UPlayerProfile* Profile) {
    CurrentLocalDay = GetPlayersToday(Profile);
    // Remembers whether the day came with a profile, so that CheckForNewDay compares days of the
    // same origin.
    bKnowsPlayersDay = Profile != nullptr;
}

void AFrontendGameMode::CheckForNewDay() {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UPlayerProfile* Profile = Game ? Game->GetPlayerProfile() : nullptr;
    bool bValid = false;
    const FDateTime Today = GetPlayersToday(Profile, &bValid);
    // A day that is not valid says nothing about a change, so the stored one is kept and the next
    // tick asks again.
    if (!bValid || !Game) return;
    // Signing out and in again, as a restart does, changes whose day it is and not the day: the device's date may be
    // a day behind the player's.
    if (bKnowsPlayersDay != (Profile != nullptr)) return TakeCurrentDay(Profile);
    // The stored day is left as it is, so if the popup cannot be shown now, later ticks try again
    // for as long as the days differ.
    if (Today != CurrentLocalDay && Game->CanShowNewDayPopup()) Game->ShowNewDayPopup();
}

void AFrontendGameMode::AddCamera(EFrontendCameraType InType, ACameraActor* InCameraActor) {
    // Registering a type again replaces its camera. The view does not move until SwitchToCamera is
    // called for that type.
    CameraMap[InType] = InCameraActor;
}

void AFrontendGameMode::AddCharacterViewSpawnPoint(ECharacterSpawnPointType InType, ATargetPoint* InTargetPoint) {
    CharacterViewerSpawnPointMap[InType] = InTargetPoint;
}

void AFrontendGameMode::SetReferences(ACameraActor* InMainCamera, AStaticMeshActor* InBackgroundMesh) {
    MainCamera = InMainCamera;
    BackgroundMesh = InBackgroundMesh;
    APlayerController* Player = GetWorld()->GetFirstPlayerController();
    // The view target is set here once, and later switches move this camera instead of choosing
    // another target.
    if (Player && MainCamera) Player->SetViewTarget(MainCamera);
    // Takes effect if a Default camera is already registered; otherwise the main camera stays
    // where it is.
    SwitchToCamera(EFrontendCameraType::Default);
}

void AFrontendGameMode::SwitchToCamera(EFrontendCameraType Type) {
    const TObjectPtr<ACameraActor>* Entry = FindValue(CameraMap, Type);
    const ACameraActor* Camera = Entry ? Entry->Get() : nullptr;
    // A type with no camera changes nothing, not even whether the background is shown.
    if (!Camera) return;

    // Location and rotation are copied, but not the field of view, so a running zoom is left
    // alone. The copy is made once: if the registered camera moves later, SwitchToCamera must be
    // called again.
    if (MainCamera) MainCamera->SetActorLocationAndRotation(Camera->GetActorLocation(), Camera->GetActorRotation());
    // The background is hidden for the campaign map and shown again by a switch to another
    // registered type.
    if (BackgroundMesh) BackgroundMesh->SetActorHiddenInGame(Type == EFrontendCameraType::CampainMap);
}

ATargetPoint* AFrontendGameMode::GetCharacterViewerSpawnPoint(ECharacterSpawnPointType Type) const {
    const TObjectPtr<ATargetPoint>* Point = FindValue(CharacterViewerSpawnPointMap, Type);
    return Point ? Point->Get() : nullptr;
}

ACameraActor* AFrontendGameMode::GetMainCam() const {
    return MainCamera;
}

UCameraComponent* AFrontendGameMode::GetMainCameraComponent() const {
    return MainCamera ? MainCamera->GetCameraComponent() : nullptr;
}

AStoreLevelScriptActor* AFrontendGameMode::GetStoreLevelScriptActor() const {
    return StoreLevelScriptActor;
}

void AFrontendGameMode::SetStoreLevelScriptActor(AStoreLevelScriptActor* InStoreMapLevelScriptActor) {
    StoreLevelScriptActor = InStoreMapLevelScriptActor;
}

ACampaignLevelScriptActor* AFrontendGameMode::GetCampaignLevelScriptActor() const {
    return CampaignLevelScriptActor;
}

void AFrontendGameMode::SetCampaignLevelScriptActor(ACampaignLevelScriptActor* InCampaignMapLevelScriptActor) {
    CampaignLevelScriptActor = InCampaignMapLevelScriptActor;
}

AFrontendPlayerController::AFrontendPlayerController() {
    CheatClass = UFrontendCheatManager::StaticClass();
}

void AFrontendPlayerController::BeginPlay() {
    Super::BeginPlay();
    bShowMouseCursor = true;
}
