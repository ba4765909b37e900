#pragma once

#include "Combat/BaseLevelScriptActor.h"

class ACameraActor;
class AMenuCharacterViewer;
class UCameraComponent;
class UTexture2D;

/// The frontend level's script. For the upgrade menu it zooms in on a character and has it promoted; the blends and
/// the effect are the level's own.
class AFrontendLevelScriptActor : public ABaseLevelScriptActor {
    DECLARE_CLASS(AFrontendLevelScriptActor, ABaseLevelScriptActor)
public:
    UCameraComponent* GetFrontendCamera() const;
    /// Puts the frontend's camera where the Upgrade camera is now.
    void RefreshFrontendCameraView();
    void SetLevelGradientTexture(UTexture2D* GradientTexture);

    void BeginUpgradeCameraZoomIn(float InFOVDifference);
    /// Back to the field of view from before the first zoom.
    void BeginUpgradeCameraZoomOut();
    void BeginCharacterPromoteSequence(AMenuCharacterViewer* InCharacter);
    void BroadcastCharacterPromoteSequenceComplete(AMenuCharacterViewer* InCharacterPromote);
    /// The script calls it when a blend ends.
    void OnFinishCameraLerp() {}

    SCRIPT_EVENT(SpawnPromoteParticleSystem, void());
    SCRIPT_EVENT(BeginCameraLerp, void(FTransform StartingTransform, FTransform EndingTransform));
    SCRIPT_EVENT(BeginUpgradeCameraZoom, void(float StartingFOV, float EndingFOV));

    TScriptEvent<> OnCharacterPromoteSequenceComplete;
    /// The zoom goes from the first of these to the last, and back to the second.
    TObjectPtr<ACameraActor> MainCamera;
    TObjectPtr<ACameraActor> DefaultCamera;
    TObjectPtr<ACameraActor> HeroPromoteCamera;

private:
    void BlendCameras(const ACameraActor* From, const ACameraActor* To);

    /// 0 until the first zoom.
    float UnzoomedFieldOfView = 0;
};
