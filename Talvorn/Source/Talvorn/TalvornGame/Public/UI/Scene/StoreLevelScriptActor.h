#pragma once

#include "World/LevelScriptActor.h"

class ACameraActor;
class AFrontendGameMode;
class AMenuCharacterViewer;
class AStoreChest;
class ATargetPoint;
class UAudioComponent;
class UCameraComponent;
class UCharacterCardData;
class UDragPad;
class UItemData;
class USoundBase;
class USoundCue;
class UStoreChestOpeningData;
class UStoreChestVisualData;
struct FPointerEvent;

/// Stages what the store and reward menus show: one chest, and one character that comes out of it. It decides what is
/// spawned and when the menus hear of it; the blends, zooms and music are the level's script. A step whose chest,
/// camera or game mode is missing is skipped.
class AStoreLevelScriptActor : public ALevelScriptActor {
    DECLARE_CLASS(AStoreLevelScriptActor, ALevelScriptActor)
public:
    /// Spawns the chest of a chest or a special offer, and starts its intro. The opening is asked for separately.
    void BeginOpeningSequence(UItemData* Item);
    /// The same, with the opening following by itself.
    void BeginFullChestSequence(UItemData* Item, bool bIsMultiPurchase);
    void BeginChestOpeningSequence(bool bIsMultiPurchase);
    void BeginChestOpeningSequenceFromIntro() { BeginChestOpeningSequence(bFullSequenceMultiPurchase); }
    void BeginCharacterRewardSequence(UCharacterCardData* Card);
    /// Clears the stage, and ends its music, zoom and shakes.
    void EndChestSequence();
    void DestroyChestAndRewardViewer();
    void DestroyRewardViewer();
    void DetachChestImage();
    void RotateChest(UDragPad* inDragPad, const FPointerEvent& pointerEvent);

    void MoveToChestViewerCamera(bool bMultiChest, bool bInstant);
    void MoveToDefaultCamera(bool bInstant);
    void MoveToCharacterViewerCamera();
    /// Puts the frontend's camera where MainCamera is now.
    void RefreshFrontendCameraView();
    UCameraComponent* GetFrontendCamera() const;
    void BeginCameraZoomIn(float InFOVDifference);
    void BeginCameraZoomOut();
    /// The script calls it when a blend ends.
    void OnFinishCameraLerp() {}
    UAudioComponent* PlayMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier);

    SCRIPT_EVENT(BeginCameraLerp, void(FTransform StartingTransform, FTransform EndingTransform));
    SCRIPT_EVENT(BeginCameraZoom, void(float StartingFOV, float EndingFOV));
    SCRIPT_EVENT(K2_BeginChestIntroSequence, void());
    SCRIPT_EVENT(K2_BeginChestOpeningSequence, void());
    SCRIPT_EVENT(PlayChestOpenMusic, void(USoundCue* OpenMusic, bool bMultichest));
    SCRIPT_EVENT(StopChestOpenMusic, void());

    TScriptEvent<> OnChestIntroSequenceCompleteEvent;
    TScriptEvent<> OnChestOpeningSequenceComplete;
    TScriptEvent<> OnCharacterRewardSequenceComplete;
    /// The frontend's StoreMap camera; it moves between the four views below.
    TObjectPtr<ACameraActor> MainCamera;
    TObjectPtr<ACameraActor> DefaultCamera;
    TObjectPtr<ACameraActor> SingleChestViewerCamera;
    TObjectPtr<ACameraActor> MultiChestViewerCamera;
    TObjectPtr<ACameraActor> CharacterViewerCamera;
    TObjectPtr<AStoreChest> Chest;
    TObjectPtr<ATargetPoint> ChestSpawnTargetPoint;
    TObjectPtr<ATargetPoint> ChestIdleTargetPoint;
    TObjectPtr<AMenuCharacterViewer> CharacterViewerReward;
    TSubclassOf<AStoreChest> ChestBlueprint;
    TSubclassOf<AStoreChest> SpecialRewardsChestBlueprint;
    TSubclassOf<AStoreChest> SpecialRewardsCharacterChestBlueprint;
    /// Degrees of yaw for each unit of drag.
    float CharRotationSensitivity = 1.0f;

protected:
    void BeginPlay() override;

private:
    void BeginChestIntroSequence(TSubclassOf<AStoreChest> ChestClass, UStoreChestVisualData* VisualData,
                                 UStoreChestOpeningData* OpeningData);
    void MoveMainCameraTo(const ACameraActor* Target, bool bInstant);

    void OnChestIntroSequenceComplete(AStoreChest* InChest);
    void OnChestOpeningCompleteForFullSequence(AStoreChest*) { BeginChestOpeningSequenceFromIntro(); }
    void BroadcastChestOpeningSequenceComplete(AStoreChest*) { OnChestOpeningSequenceComplete.Broadcast(); }
    void BroadcastCharacterRewardSequenceComplete(AMenuCharacterViewer*) {
        OnCharacterRewardSequenceComplete.Broadcast();
    }

    TWeakObjectPtr<AFrontendGameMode> FrontendGameMode;
    bool bFullSequenceMultiPurchase = false;
    float DefaultFOV = 0;
};
