#pragma once

#include "World/PlayerCameraManager.h"

class ACombatCharacter;

DECLARE_ENUM(ECameraFocusStrategy, LookAtFocusBone, LookBetweenFixed, LookBetweenFocusBones,
             LookBetweenFocusBonesWithMaxHeight, LookBetweenFocusBonesWithPlayerHeight,
             LookBetweenFocusBonesWithEnemyHeight, MAX);

/// How the point to look at is found.
struct FCameraFocusInfo {
    DECLARE_STRUCT(FCameraFocusInfo)

    FName BoneName;
    /// Has no effect.
    bool KeepFocusOnPlayer = false;
    ECameraFocusStrategy Strategy = ECameraFocusStrategy::LookAtFocusBone;
};

/// One camera set-up, relative to the fighter in focus.
struct FCameraLocationType {
    DECLARE_STRUCT(FCameraLocationType)

    FName Name;
    /// From AttachBone: to the fighter's right, forward, and up.
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    /// Shift the point to look at.
    float TargetForward = 0.0f;
    float TargetZ = 0.0f;
    float FOV = 0.0f;
    FName AttachBone;
    FCameraFocusInfo Focus;
};

/// Keeps both fighters in view, from the set-ups of the "Camera" configuration. Attacks may borrow it for a style.
class ACombatCamera : public APlayerCameraManager {
    DECLARE_CLASS(ACombatCamera, APlayerCameraManager)
public:
    void SetFocusCharacter(ACombatCharacter* Fighter);
    /// Blends from InitialCameraLocation to the fight view.
    void BeginFightCamera();
    /// Switches to the named set-up, unless a style of a higher priority runs. It ends by itself once Focus is no
    /// longer standing in the ring.
    void StartTemporaryCameraStyle(FName Style, ACombatCharacter* Focus, bool bCut, int32 Priority);
    /// Goes back to the fight view, if that style is the running one.
    void CancelTemporaryCameraStyle(FName Style);
    /// For tuning a special's camera: freezes the fighters and the pull-back, or lets them go. Camera may be null.
    static void ToggleAdjustSpecialCam(ACombatCamera* Camera);

    FCameraLocationType InitialCameraLocation;
    float InitialTransitionTime = 0.0f;
    /// The fight views for wide, middle and narrow screens, then the styles.
    std::vector<FCameraLocationType> CameraLocations;
    float MaxCameraSpeed = 0.0f;
    float CameraAcceleration = 0.0f;
    float MaxLookAtSpeed = 0.0f;
    float LookAtAcceleration = 0.0f;
    /// These two apply while the camera stands still and the squared distance to go is below the threshold.
    float StationaryLookAcceleration = 0.0f;
    float StationaryLookMaxSpeed = 0.0f;
    float StationaryLookDistanceThreshold = 0.0f;
    /// The fraction of the way per second.
    float FOVSpeed = 0.0f;
    /// Nearer than these to where they should be, the camera and the point to look at stay.
    float MoveThreshold = 0.0f;
    float LookAtMoveThreshold = 0.0f;
    /// ExtraPullBackDistance follows the distance between the fighters.
    bool AutoAdjustExtraPullBackDistance = false;
    /// The fight view's offsets count from the middle of both fighters.
    bool TargetLocationBetweenPlayerAndOpponent = false;
    float LargeMeshExtraPullBack = 0.0f;
    float LargeMeshExtraZOffset = 0.0f;
    float ExtraPullBackDistance = 0.0f;

    TWeakObjectPtr<ACombatCharacter> FocusCharacter;
    /// Nameless until the first update.
    FCameraLocationType CurrentCameraLocation;
    /// The next update jumps to the wanted view instead of moving there.
    bool bCutPending = true;

protected:
    void UpdateViewTarget(FViewTarget& ViewTarget, float DeltaTime) override {
        UpdateFightCamera(ViewTarget.POV, DeltaTime);
    }

private:
    struct FShot {
        FVector Location;
        FVector LookAt;
    };

    void UpdateFightCamera(FViewInfo& View, float DeltaTime);
    const FCameraLocationType& ChooseFightView() const;
    ACombatCharacter* UpdateFocus();
    void EndTemporaryCameraStyle();
    FShot ComputeCameraTarget(const ACombatCharacter& Fighter, const FCameraLocationType& SetUp);
    void PullBack(FShot& Shot, const ACombatCharacter& Fighter, const ACombatCharacter& Enemy);
    void JumpTo(const FShot& Shot, FViewInfo& View);
    void BlendFromIntro(FViewInfo& View, float DeltaTime);
    void Follow(const FShot& Shot, FViewInfo& View, float DeltaTime);

    static inline bool bAdjustingSpecialCam = false;

    bool bTemporaryCameraActive = false;
    int32 TemporaryCameraPriority = -1;
    TWeakObjectPtr<ACombatCharacter> TemporaryFocusActor;
    FName SavedCameraName;

    float TransitionTimeRemaining = 0.0f;
    FVector TransitionStartLocation;
    FRotator TransitionStartRotation;

    float CameraSpeed = 0.0f;
    float LookAtSpeed = 0.0f;
    FVector CurrentLookAt;
};
