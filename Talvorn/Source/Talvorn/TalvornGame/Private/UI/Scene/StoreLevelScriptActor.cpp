/*
 * Stages the opening of a chest in the store, from the spawn and the intro to the music, the
 * character reward and the clean-up. Each step ends in an event of the chest or the viewer, which
 * this level passes on to the menus or uses to begin the next step. Two cameras are involved: the
 * moves act on this level's MainCamera, which is registered with the frontend as the StoreMap
 * camera, while the zooms act on the frontend's own camera. RefreshFrontendCameraView brings the
 * placement of the first to the second.
 */
#include "UI/Scene/StoreLevelScriptActor.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "UI/Frontend/Components/DragPad.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/Scene/SceneParts.h"
#include "UI/Scene/StoreChest.h"
#include "World/Audio/AudioComponent.h"
#include "World/CameraActor.h"
#include "World/GameplayStatics.h"
#include "World/PlayerCameraManager.h"
#include "World/PlayerController.h"
#include "World/TargetPoint.h"
#include "World/World.h"

REFLECT(AStoreLevelScriptActor) {
    FIELDS(OnChestIntroSequenceCompleteEvent, OnChestOpeningSequenceComplete, OnCharacterRewardSequenceComplete,
           MainCamera, DefaultCamera, SingleChestViewerCamera, MultiChestViewerCamera, CharacterViewerCamera, Chest,
           ChestSpawnTargetPoint, ChestIdleTargetPoint, CharacterViewerReward, ChestBlueprint,
           SpecialRewardsChestBlueprint, SpecialRewardsCharacterChestBlueprint, CharRotationSensitivity,
           FrontendGameMode);
    FUNCTIONS(BeginCameraZoomIn, BeginCameraZoomOut, BeginChestOpeningSequenceFromIntro, RefreshFrontendCameraView,
              GetFrontendCamera, OnFinishCameraLerp, PlayMusic);
    FUNCTIONS(BeginFullChestSequence, BeginChestOpeningSequence, BeginCharacterRewardSequence, EndChestSequence);
    FUNCTIONS(MoveToChestViewerCamera, MoveToDefaultCamera, MoveToCharacterViewerCamera);
}

void AStoreLevelScriptActor::BeginPlay() {
    FrontendGameMode = AFrontendGameMode::Get(this);
    if (FrontendGameMode) {
        // The store makes itself and its camera known before the base BeginPlay runs, so anything
        // started there can already reach them.
        FrontendGameMode->SetStoreLevelScriptActor(this);
        if (MainCamera) FrontendGameMode->AddCamera(EFrontendCameraType::StoreMap, MainCamera);
    }
    // Remembered before any zoom, as the value that BeginCameraZoomOut returns to.
    if (MainCamera) DefaultFOV = MainCamera->GetCameraComponent()->FieldOfView;
    Super::BeginPlay();
}

// ---- The chest and the character

void AStoreLevelScriptActor::BeginOpeningSequence(UItemData* Item) {
    // The lambda is generic because chests and special offers have data assets of their own, which
    // share the two fields used here. Without an asset the chest still appears, in the look of its
    // blueprint. Loading is synchronous, so the data is ready when the intro begins.
    const auto BeginIntro = [this](const auto* Asset) {
        BeginChestIntroSequence(ChestBlueprint, Asset ? Asset->ChestVisualData.LoadSynchronous() : nullptr,
                                Asset ? Asset->ChestOpeningData.LoadSynchronous() : nullptr);
    };
    // An item of another kind starts no intro.
    if (const auto* ChestItem = Cast<UChestData>(Item)) {
        BeginIntro(ChestItem->DataAssetRef.LoadSynchronous());
    } else if (const auto* Offer = Cast<USpecialOfferData>(Item)) {
        BeginIntro(Offer->DataAssetRef.LoadSynchronous());
    }
}

void AStoreLevelScriptActor::BeginChestIntroSequence(TSubclassOf<AStoreChest> ChestClass,
                                                     UStoreChestVisualData* VisualData,
                                                     UStoreChestOpeningData* OpeningData) {
    // Without a target point the chest appears at the default transform.
    const FTransform Spot = ChestSpawnTargetPoint ? ChestSpawnTargetPoint->GetActorTransform() : FTransform{};
    Chest = ChestClass ? GetWorld()->SpawnActor<AStoreChest>(ChestClass, Spot.Location, Spot.Rotation) : nullptr;
    // Without a class or a spawned chest no intro event will come, so callers check Chest
    // afterwards.
    if (!Chest) return;

    // The spawn call takes just a location and a rotation, so the scale of the target point is
    // applied separately.
    Chest->SetActorScale3D(Spot.Scale);
    Chest->LevelScriptActor = this;
    Chest->IdleLocation = Spot.Location;
    // The data goes in before the intro starts, so that the chest is never seen in its default
    // look when it has one of its own.
    Chest->InitVisualData(VisualData);
    Chest->InitOpeningData(OpeningData);
    // Bound before the intro starts, so that its end cannot be missed.
    Chest->OnIntroSequenceComplete.Add(this, &AStoreLevelScriptActor::OnChestIntroSequenceComplete);
    // Set before the intro begins, because FinishIntroSequence sets Idle, and an intro that ended
    // at once would otherwise be put back to Intro.
    Chest->SetState(EStoreChestState::Intro);
    Chest->K2_BeginIntroSequence();
    K2_BeginChestIntroSequence();
}

void AStoreLevelScriptActor::OnChestIntroSequenceComplete(AStoreChest* InChest) {
    // Unbinds itself, so the menus are told once for each chest.
    InChest->OnIntroSequenceComplete.Remove(this, &AStoreLevelScriptActor::OnChestIntroSequenceComplete);
    OnChestIntroSequenceCompleteEvent.Broadcast();
}

void AStoreLevelScriptActor::BeginFullChestSequence(UItemData* Item, bool bIsMultiPurchase) {
    // Stored because the intro event passes on just the chest, not the kind of purchase.
    bFullSequenceMultiPurchase = bIsMultiPurchase;
    BeginOpeningSequence(Item);
    // Bound second, so that the menus hear of the intro's end before the opening starts.
    if (Chest) Chest->OnIntroSequenceComplete.Add(this, &AStoreLevelScriptActor::OnChestOpeningCompleteForFullSequence);
}

void AStoreLevelScriptActor::BeginChestOpeningSequence(bool bIsMultiPurchase) {
    if (!Chest) return;
    if (const UStoreChestOpeningData* Opening = Chest->OpeningData) {
        USoundCue* Music = bIsMultiPurchase ? Opening->MultiChestOpeningMusic : Opening->SingleChestOpeningMusic;
        // Music is optional: without opening data or a cue the opening runs in silence.
        if (Music) PlayChestOpenMusic(Music, bIsMultiPurchase);
    }
    // Bound before the opening starts, so that its end is heard even if it comes at once.
    Chest->OnOpeningSequenceComplete.Add(this, &AStoreLevelScriptActor::BroadcastChestOpeningSequenceComplete);
    Chest->K2_BeginOpeningSequence(bIsMultiPurchase);
    K2_BeginChestOpeningSequence();
}

void AStoreLevelScriptActor::BeginCharacterRewardSequence(UCharacterCardData* Card) {
    // Null is possible here, for example without a card or a gear library, and is handled below.
    CharacterViewerReward = SpawnCharacterViewerForCard(UTalvornGameInstance::Get()->GetUiUtils(), Card,
                                                        EMenuType::EMT_RewardMenu, ECharacterSpawnPointType::Store,
                                                        /*bMirror=*/false, /*bSpawnProps=*/true);
    if (!CharacterViewerReward) {
        // The menu waits for the sequence, even one with nothing to show.
        OnCharacterRewardSequenceComplete.Broadcast();
        return;
    }
    // The binding comes first, since the sequence may report its end as soon as it begins.
    CharacterViewerReward->OnRewardSequenceComplete.Add(
        this, &AStoreLevelScriptActor::BroadcastCharacterRewardSequenceComplete);
    CharacterViewerReward->BeginRewardSequence();
}

void AStoreLevelScriptActor::EndChestSequence() {
    StopChestOpenMusic();
    // The actors go before the camera pulls back, so the default view is already empty when it
    // returns.
    DestroyChestAndRewardViewer();
    BeginCameraZoomOut();
    const APlayerController* Player = GetWorld()->GetFirstPlayerController();
    // A shake started by the opening could outlast the chest, so it is stopped by hand.
    if (Player && Player->PlayerCameraManager) Player->PlayerCameraManager->StopAllCameraShakes();
}

void AStoreLevelScriptActor::DestroyChestAndRewardViewer() {
    DestroyRewardViewer();
    DestroyAndClear(Chest);
}

void AStoreLevelScriptActor::DestroyRewardViewer() {
    // Goes through DestroyViewer because the viewer owns two more mesh actors, which must go with
    // it.
    if (CharacterViewerReward) CharacterViewerReward->DestroyViewer();
    CharacterViewerReward = nullptr;
}

void AStoreLevelScriptActor::DetachChestImage() {
    if (Chest) Chest->DetachImageBillboard();
}

void AStoreLevelScriptActor::RotateChest(UDragPad*, const FPointerEvent& pointerEvent) {
    if (!Chest) return;
    FRotator Rotation = Chest->GetActorRotation();
    // Dragging 10 to the right with a sensitivity of 0.5 turns the chest by -5 degrees. This turns
    // the whole actor, while the idle spin turns the mesh inside it.
    Rotation.Yaw -= pointerEvent.CursorDelta.X * CharRotationSensitivity;
    Chest->SetActorRotation(Rotation);
}

UAudioComponent* AStoreLevelScriptActor::PlayMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier) {
    UAudioComponent* Audio = UGameplayStatics::CreateSound2D(this, Music, VolumeMultiplier, PitchMultiplier);
    // The component is returned so that the caller can stop or fade the music later; it is null if
    // none could be made.
    if (Audio) Audio->Play();
    return Audio;
}

// ---- The camera

void AStoreLevelScriptActor::MoveMainCameraTo(const ACameraActor* Target, bool bInstant) {
    if (!MainCamera || !Target) return;
    if (bInstant) {
        MainCamera->SetActorTransform(Target->GetActorTransform());
    } else {
        // Starts from where the camera is now, so a new move can take over from an unfinished one
        // without a jump.
        BeginCameraLerp(MainCamera->GetActorTransform(), Target->GetActorTransform());
    }
}

void AStoreLevelScriptActor::MoveToChestViewerCamera(bool bMultiChest, bool bInstant) {
    // If the chosen camera is not set, the main camera stays where it is.
    MoveMainCameraTo(bMultiChest ? MultiChestViewerCamera : SingleChestViewerCamera, bInstant);
}

void AStoreLevelScriptActor::MoveToDefaultCamera(bool bInstant) {
    MoveMainCameraTo(DefaultCamera, bInstant);
    // An instant move changes just this level's camera, so the frontend's camera has to be brought
    // up to it here.
    if (bInstant) RefreshFrontendCameraView();
}

void AStoreLevelScriptActor::MoveToCharacterViewerCamera() {
    MoveMainCameraTo(CharacterViewerCamera, false);
}

void AStoreLevelScriptActor::RefreshFrontendCameraView() {
    // MainCamera is the one registered as StoreMap, so this copies its present placement to the
    // camera that the player looks through.
    if (FrontendGameMode) FrontendGameMode->SwitchToCamera(EFrontendCameraType::StoreMap);
}

UCameraComponent* AStoreLevelScriptActor::GetFrontendCamera() const {
    return FrontendGameMode ? FrontendGameMode->GetMainCameraComponent() : nullptr;
}

void AStoreLevelScriptActor::BeginCameraZoomIn(float InFOVDifference) {
    if (const UCameraComponent* Camera = GetFrontendCamera()) {
        // The difference is taken from the present value: 90 less 20 gives 70, and a second call
        // would go on to 50. A negative difference widens the view.
        BeginCameraZoom(Camera->FieldOfView, Camera->FieldOfView - InFOVDifference);
    }
}

void AStoreLevelScriptActor::BeginCameraZoomOut() {
    const UCameraComponent* Camera = GetFrontendCamera();
    // Starts at the present value, so a zoom-in cut short is reversed smoothly. MainCamera is
    // required because DefaultFOV is read from it in BeginPlay.
    if (Camera && MainCamera) BeginCameraZoom(Camera->FieldOfView, DefaultFOV);
}
