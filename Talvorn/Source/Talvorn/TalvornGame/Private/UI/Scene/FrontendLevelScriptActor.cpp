/*
 * Drives the camera and the promote sequence of the upgrade screen. The zoom changes the field of
 * view of the frontend's main camera, while the blend moves between the placements of this level's
 * own camera actors. RefreshFrontendCameraView then has the game mode copy the placement of the
 * registered Upgrade camera to the main one. The end of a promote sequence is passed on from the
 * character to this level's own event.
 */
#include "UI/Scene/FrontendLevelScriptActor.h"

#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/Texture.h"
#include "World/CameraActor.h"

REFLECT(AFrontendLevelScriptActor) {
    FIELDS(OnCharacterPromoteSequenceComplete, MainCamera, DefaultCamera, HeroPromoteCamera);
    FUNCTIONS(GetFrontendCamera, RefreshFrontendCameraView, SetLevelGradientTexture, BeginUpgradeCameraZoomIn,
              BeginUpgradeCameraZoomOut, BeginCharacterPromoteSequence, OnFinishCameraLerp);
    FUNCTION_AS("GetFrontendGameMode", [](AFrontendLevelScriptActor& Self) { return AFrontendGameMode::Get(&Self); });
}

UCameraComponent* AFrontendLevelScriptActor::GetFrontendCamera() const {
    const AFrontendGameMode* Frontend = AFrontendGameMode::Get(this);
    return Frontend ? Frontend->GetMainCameraComponent() : nullptr;
}

void AFrontendLevelScriptActor::RefreshFrontendCameraView() {
    if (AFrontendGameMode* Frontend = AFrontendGameMode::Get(this))
        Frontend->SwitchToCamera(EFrontendCameraType::Upgrade);
}

void AFrontendLevelScriptActor::SetLevelGradientTexture(UTexture2D* GradientTexture) {
    if (AFrontendGameMode* Frontend = AFrontendGameMode::Get(this)) Frontend->SetLevelGradientTexture(GradientTexture);
}

void AFrontendLevelScriptActor::BeginUpgradeCameraZoomIn(float InFOVDifference) {
    if (const UCameraComponent* Camera = GetFrontendCamera()) {
        // Zero means that no value has been taken yet. Keeping the first one lets a second zoom-in
        // go further without losing the way back: 60 less 10 gives 50, another 10 gives 40, and
        // zooming out still returns to 60.
        if (UnzoomedFieldOfView == 0) UnzoomedFieldOfView = Camera->FieldOfView;
        BeginUpgradeCameraZoom(Camera->FieldOfView, Camera->FieldOfView - InFOVDifference);
    }
    BlendCameras(MainCamera, HeroPromoteCamera);
}

void AFrontendLevelScriptActor::BeginUpgradeCameraZoomOut() {
    const UCameraComponent* Camera = GetFrontendCamera();
    // Starts from the present field of view, so a zoom-in cut short turns back without a jump.
    // Without an earlier zoom-in there is nothing to return to.
    if (Camera && UnzoomedFieldOfView != 0) BeginUpgradeCameraZoom(Camera->FieldOfView, UnzoomedFieldOfView);
    BlendCameras(HeroPromoteCamera, DefaultCamera);
}

void AFrontendLevelScriptActor::BlendCameras(const ACameraActor* From, const ACameraActor* To) {
    // Without both ends no blend starts, though the zoom still runs.
    if (From && To) BeginCameraLerp(From->GetActorTransform(), To->GetActorTransform());
}

void AFrontendLevelScriptActor::BeginCharacterPromoteSequence(AMenuCharacterViewer* InCharacter) {
    if (!InCharacter) return;
    // Removing first keeps one binding per character, so promoting the same one twice does not
    // report each end twice.
    InCharacter->OnPromoteSequenceComplete.RemoveAll(this);
    // Bound before the sequence begins, so that even one that ends at once is heard.
    InCharacter->OnPromoteSequenceComplete.Add(this, &ThisClass::BroadcastCharacterPromoteSequenceComplete);
    InCharacter->BeginPromoteSequence();
    SpawnPromoteParticleSystem();
}

void AFrontendLevelScriptActor::BroadcastCharacterPromoteSequenceComplete(AMenuCharacterViewer*) {
    OnCharacterPromoteSequenceComplete.Broadcast();
}
