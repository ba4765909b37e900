/*
 * Steers the fight camera: settles on a set-up and a focus, works out where to stand and look, and
 * brings the view there by intro blend, cut or smooth travel. UpdateFightCamera runs these steps
 * in that order. A temporary style replaces CurrentCameraLocation until it is cancelled or its
 * focus leaves the fight, and the saved name then leads back. bCutPending ties the parts together:
 * style changes set or clear it, PullBack reads it, and the first update after the intro uses it
 * up.
 */
#include "Combat/CombatCamera.h"

#include "Animation/SkeletalMeshComponent.h"
#include "Combat/CombatLine.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "World/Engine.h"

namespace {

/// Screens from these aspect ratios on get the wide and the middle view.
constexpr float WideAspect = 1.63889f;
constexpr float MiddleAspect = 1.4166651f;
/// Fighters who stand no farther apart than this need no pull-back.
constexpr float PullBackFreeDistance = 155.0f;
// Shares of the way that is left, covered in each frame.
constexpr float PullBackEasing = 0.2f;
constexpr float TurnEasing = 0.95f;
/// Far below the stage and looking down, so that nothing is seen.
constexpr FVector ParkedLocation{0, 0, -10000};
constexpr FRotator ParkedRotation{-90, 0, 0};

// Speed and acceleration count per second. Within Threshold of the target nothing moves any more.
struct FMotionLimits {
    float MaxSpeed;
    float Acceleration;
    float Threshold;
};

/// Speeds up until it has to brake in order to stop at the target.
void MoveTowardsWithAcceleration(const FVector& Target, FVector& Position, float& Speed, float DeltaTime,
                                 const FMotionLimits& Limits) {
    const float Remaining = Distance(Position, Target);
    const float SpeedStep = DeltaTime * Limits.Acceleration;
    // A step of zero, from a frame without time or from no acceleration, would cause a division by
    // zero below.
    if (Remaining <= Limits.Threshold || SpeedStep == 0) return;

    // Adds up the way covered if each coming frame loses one SpeedStep. At speed 30, with a step
    // of 10 and frames of 0.1 seconds, that is (30 + 20 + 10) * 0.1 = 6 units, so braking begins
    // with 6 units or fewer to go.
    const float Frames = std::ceil(Speed / SpeedStep);
    const float BrakingDistance = (Speed * (Frames + 1) - SpeedStep * (Frames + Square(Frames)) / 2) * DeltaTime;
    Speed = Clamp(Remaining <= BrakingDistance ? Speed - SpeedStep : Speed + SpeedStep, 0, Limits.MaxSpeed);
    // The remaining way bounds the step, so the target is not overshot. The bare MaxSpeed matters
    // only in frames longer than one second.
    Position += (Target - Position).GetSafeNormal() * std::min({Speed * DeltaTime, Remaining, Limits.MaxSpeed});
}

FRotator LookFromTo(const FVector& From, const FVector& To) {
    return (To - From).Rotation().GetNormalized();
}

// Normalizing the difference turns the view the short way round: from yaw 170 to -170 it is 20
// degrees instead of -340.
void TurnTowardsPoint(const FVector& Point, FViewInfo& View, float Factor) {
    View.Rotation += (LookFromTo(View.Location, Point) - View.Rotation).GetNormalized() * Factor;
}

FVector GetBoneLocation(const ACombatCharacter& Fighter, FName BoneName) {
    return Fighter.GetMesh()->GetSocketLocation(BoneName);
}

FVector GetMidpoint(const FVector& A, const FVector& B) {
    return (A + B) / 2;
}

/// For every strategy that goes by bones.
FVector GetFocusPoint(const FCameraFocusInfo& Focus, const ACombatCharacter& Fighter, const ACombatCharacter& Enemy) {
    const FVector Own = GetBoneLocation(Fighter, Focus.BoneName);
    const FVector Other = GetBoneLocation(Enemy, Focus.BoneName);
    const FVector Middle = GetMidpoint(Own, Other);
    // The four named cases share the midpoint on the ground and differ in height. With the own
    // bone at 100 and the other at 160 they give 130, 160, 100 and 160. The own bone is that of
    // the focused fighter, who in a temporary style need not be the player.
    switch (Focus.Strategy) {
        case ECameraFocusStrategy::LookBetweenFocusBones: return Middle;
        case ECameraFocusStrategy::LookBetweenFocusBonesWithMaxHeight:
            return {Middle.X, Middle.Y, std::max(Own.Z, Other.Z)};
        case ECameraFocusStrategy::LookBetweenFocusBonesWithPlayerHeight: return {Middle.X, Middle.Y, Own.Z};
        case ECameraFocusStrategy::LookBetweenFocusBonesWithEnemyHeight: return {Middle.X, Middle.Y, Other.Z};
        default: return Own;
    }
}

bool IsEitherLarge(const ACombatCharacter& Fighter, const ACombatCharacter& Enemy) {
    return Fighter.IsLargeCharacter() || Enemy.IsLargeCharacter();
}

}  // namespace

REFLECT(FCameraFocusInfo) {
    FIELDS(BoneName, KeepFocusOnPlayer, Strategy);
}
REFLECT(FCameraLocationType) {
    FIELDS(Name, X, Y, Z, TargetForward, TargetZ, FOV, AttachBone, Focus);
}

REFLECT(ACombatCamera) {
    CONFIG("Camera");
    FIELDS(InitialCameraLocation, InitialTransitionTime, CameraLocations, MaxCameraSpeed, CameraAcceleration,
           MaxLookAtSpeed, LookAtAcceleration, StationaryLookAcceleration, StationaryLookMaxSpeed,
           StationaryLookDistanceThreshold, FOVSpeed, MoveThreshold, LookAtMoveThreshold,
           AutoAdjustExtraPullBackDistance, TargetLocationBetweenPlayerAndOpponent, LargeMeshExtraPullBack,
           LargeMeshExtraZOffset, ExtraPullBackDistance);
}

void ACombatCamera::SetFocusCharacter(ACombatCharacter* Fighter) {
    FocusCharacter = Fighter;
}

// The cut has to be pending before ComputeCameraTarget runs, because PullBack then takes its full
// distance at once. The start of the blend is fixed here, while its end is worked out anew in each
// update.
void ACombatCamera::BeginFightCamera() {
    bCutPending = true;
    if (!FocusCharacter) return;
    TransitionTimeRemaining = InitialTransitionTime;
    const FShot Start = ComputeCameraTarget(*FocusCharacter, InitialCameraLocation);
    TransitionStartLocation = Start.Location;
    TransitionStartRotation = LookFromTo(Start.Location, Start.LookAt);
}

// Stops time for the fighters while a special camera is adjusted; ComputeCameraTarget leaves out
// the pull-back meanwhile. The flag flips even if there is no fight to stop.
void ACombatCamera::ToggleAdjustSpecialCam(ACombatCamera* Camera) {
    bAdjustingSpecialCam = !bAdjustingSpecialCam;
    ACombatGameMode* Fight = Camera ? ACombatGameMode::Get(Camera) : nullptr;
    if (!Fight) return;
    Fight->SetAllCharactersTimeDilation(bAdjustingSpecialCam ? 0.0f : 1.0f);
    GEngine->bEnableOnScreenDebugMessages |= bAdjustingSpecialCam;
    GEngine->bEnableOnScreenDebugMessagesDisplay |= bAdjustingSpecialCam;
}

// ---- Styles

void ACombatCamera::StartTemporaryCameraStyle(FName Style, ACombatCharacter* Focus, bool bCut, int32 Priority) {
    const FCameraLocationType* SetUp = FindBy(CameraLocations, &FCameraLocationType::Name, Style);
    // An unknown style or a lower priority than the running one changes nothing. While priority 2
    // is active, 1 is refused but another 2 takes over.
    if (!SetUp || (bTemporaryCameraActive && Priority < TemporaryCameraPriority)) return;
    // Saved only when leaving the normal view, so a chain of temporary styles leads back to that
    // view and not to the style before.
    if (!bTemporaryCameraActive) SavedCameraName = CurrentCameraLocation.Name;
    bTemporaryCameraActive = true;
    TemporaryCameraPriority = Priority;
    TemporaryFocusActor = Focus;
    bCutPending = bCut;
    CurrentCameraLocation = *SetUp;
}

void ACombatCamera::CancelTemporaryCameraStyle(FName Style) {
    if (CurrentCameraLocation.Name == Style) EndTemporaryCameraStyle();
}

void ACombatCamera::EndTemporaryCameraStyle() {
    bTemporaryCameraActive = false;
    TemporaryCameraPriority = -1;
    // The exchange also empties the saved name. If CameraLocations has no such entry, the current
    // set-up stays; otherwise a pending cut is dropped and the camera travels back.
    if (const auto* Saved = FindBy(CameraLocations, &FCameraLocationType::Name, std::exchange(SavedCameraName, {}))) {
        CurrentCameraLocation = *Saved;
        bCutPending = false;
    }
}

// ---- Where the camera wants to be

const FCameraLocationType& ACombatCamera::ChooseFightView() const {
    if (CameraLocations.empty()) return InitialCameraLocation;
    const FVector2D Screen = GEngine->GetViewportSize();
    const float Aspect = Screen.X / Screen.Y;
    // A 16:9 screen (1.78) takes entry 0, 3:2 (1.5) entry 1 and 4:3 (1.33) entry 2, so the fight
    // views must lead the list in this order. A shorter list falls back to its last entry.
    const size_t Index = Aspect < MiddleAspect ? 2 : Aspect < WideAspect ? 1 : 0;
    return CameraLocations[std::min(Index, CameraLocations.size() - 1)];
}

// Ending a temporary style here also restores the set-up, so this must run before
// CurrentCameraLocation is read for the shot.
ACombatCharacter* ACombatCamera::UpdateFocus() {
    if (bTemporaryCameraActive) {
        if (TemporaryFocusActor && TemporaryFocusActor->IsActiveInFight()) return TemporaryFocusActor;
        EndTemporaryCameraStyle();
    }
    return FocusCharacter;
}

ACombatCamera::FShot ACombatCamera::ComputeCameraTarget(const ACombatCharacter& Fighter,
                                                        const FCameraLocationType& SetUp) {
    // Without an opponent the fighter stands in for it, which puts every midpoint on the fighter
    // and makes their distance zero.
    const ACombatCharacter& Enemy = Fighter.GetEnemyCharacter() ? *Fighter.GetEnemyCharacter() : Fighter;
    const FVector Forward = Fighter.GetActorForwardVector();
    // A quarter turn on the ground: forward {1, 0, 0} gives {0, 1, 0}. A set-up with X 300 and Y
    // -50 then shifts the base by {-50, 300}.
    const FVector Sideways{-Forward.Y, Forward.X, 0};

    FVector Base = GetBoneLocation(Fighter, SetUp.AttachBone);
    if (TargetLocationBetweenPlayerAndOpponent && !bTemporaryCameraActive) {
        Base = GetMidpoint(Base, GetBoneLocation(Enemy, SetUp.AttachBone));
    }
    FShot Shot{Base + Forward * SetUp.Y + Sideways * SetUp.X + FVector{0, 0, SetUp.Z}, {}};

    if (SetUp.Focus.Strategy == ECameraFocusStrategy::LookBetweenFixed) {
        // The fixed view takes its height from the combat line, so bone movement does not raise or
        // lower it. Both points get the same height, which keeps the view level until TargetZ is
        // added.
        const float Ground = Fighter.CurrentCombatLine ? Fighter.CurrentCombatLine->GetActorLocation().Z : 0.0f;
        Shot.Location.Z = Ground + SetUp.Z + (IsEitherLarge(Fighter, Enemy) ? LargeMeshExtraZOffset : 0.0f);
        Shot.LookAt = GetMidpoint(Fighter.GetActorLocation(), Enemy.GetActorLocation());
        Shot.LookAt.Z = Shot.Location.Z;
    } else {
        Shot.LookAt = GetFocusPoint(SetUp.Focus, Fighter, Enemy);
    }
    Shot.LookAt += Forward * SetUp.TargetForward + FVector{0, 0, SetUp.TargetZ};

    // Comes last because the pull-back follows the direction to the finished look-at point.
    if (!bAdjustingSpecialCam && !bTemporaryCameraActive) PullBack(Shot, Fighter, Enemy);
    return Shot;
}

void ACombatCamera::PullBack(FShot& Shot, const ACombatCharacter& Fighter, const ACombatCharacter& Enemy) {
    if (AutoAdjustExtraPullBackDistance) {
        const float Apart = (Fighter.GetActorLocation() - Enemy.GetActorLocation()).Size2D();
        // Fighters 255 apart want 100 of extra distance, plus the share for a large one.
        const float Wanted = std::max(0.0f, Apart - PullBackFreeDistance) +
                             (IsEitherLarge(Fighter, Enemy) ? LargeMeshExtraPullBack : 0.0f);
        // Without a cut, a fifth of the gap is closed per call: from 0 towards 100 it goes to 20,
        // then 36.
        ExtraPullBackDistance = bCutPending ? Wanted : Lerp(ExtraPullBackDistance, Wanted, PullBackEasing);
    }
    // Only the ground direction counts, so the camera backs off without changing height.
    const FVector Ahead = Shot.LookAt - Shot.Location;
    Shot.Location -= FVector{Ahead.X, Ahead.Y, 0}.GetSafeNormal() * ExtraPullBackDistance;
}

// ---- Getting there

void ACombatCamera::UpdateFightCamera(FViewInfo& View, float DeltaTime) {
    // Chosen only while the set-up has no name, so a later change of the screen size does not
    // switch the view.
    if (CurrentCameraLocation.Name.IsNone()) CurrentCameraLocation = ChooseFightView();
    const ACombatCharacter* Focus = UpdateFocus();
    if (!Focus) {
        View = {ParkedLocation, ParkedRotation, InitialCameraLocation.FOV};
        return;
    }

    const FShot Shot = ComputeCameraTarget(*Focus, CurrentCameraLocation);
    // The intro leaves bCutPending alone. If no style has changed it meanwhile, the first update
    // afterwards cuts onto the shot and clears both speeds.
    if (TransitionTimeRemaining > 0) {
        JumpTo(Shot, View);
        BlendFromIntro(View, DeltaTime);
    } else if (std::exchange(bCutPending, false)) {
        JumpTo(Shot, View);
        CameraSpeed = 0;
        LookAtSpeed = 0;
        bGameCameraCutThisFrame = true;
    } else {
        Follow(Shot, View, DeltaTime);
    }
}

void ACombatCamera::JumpTo(const FShot& Shot, FViewInfo& View) {
    CurrentLookAt = Shot.LookAt;
    View = {Shot.Location, LookFromTo(Shot.Location, Shot.LookAt), CurrentCameraLocation.FOV};
}

void ACombatCamera::BlendFromIntro(FViewInfo& View, float DeltaTime) {
    TransitionTimeRemaining -= DeltaTime;
    if (TransitionTimeRemaining <= 0) return;
    // Grows from 0 to 1, slowly at first: with half of the time left it is 1 - sin(45 degrees),
    // about 0.29.
    const float Weight = 1 - std::sin(Pi / 2 * TransitionTimeRemaining / InitialTransitionTime);
    View.Location = Lerp(TransitionStartLocation, View.Location, Weight);
    View.Rotation = TransitionStartRotation + (View.Rotation - TransitionStartRotation) * Weight;
    View.FOV = Lerp(InitialCameraLocation.FOV, View.FOV, Weight);
}

void ACombatCamera::Follow(const FShot& Shot, FViewInfo& View, float DeltaTime) {
    FMotionLimits LookLimits{MaxLookAtSpeed, LookAtAcceleration, LookAtMoveThreshold};
    if (View.Location != Shot.Location) {
        MoveTowardsWithAcceleration(Shot.Location, View.Location, CameraSpeed, DeltaTime,
                                    {MaxCameraSpeed, CameraAcceleration, MoveThreshold});
    } else if ((Shot.LookAt - CurrentLookAt).SizeSquared() < StationaryLookDistanceThreshold) {
        // The threshold is compared with a squared distance, so 100 means 10 units. These limits
        // apply only when the camera stands exactly on its spot.
        LookLimits = {StationaryLookMaxSpeed, StationaryLookAcceleration, LookAtMoveThreshold};
    }
    MoveTowardsWithAcceleration(Shot.LookAt, CurrentLookAt, LookAtSpeed, DeltaTime, LookLimits);
    // Has to follow the move, since the angle is measured from the new camera position.
    TurnTowardsPoint(CurrentLookAt, View, TurnEasing);
    View.FOV = Lerp(View.FOV, CurrentCameraLocation.FOV, FOVSpeed * DeltaTime);
}
