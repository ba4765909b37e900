/*
 * Works out the player's view in steps: the target's own view, then the blend from an earlier
 * view, then the shakes. m_TargetView keeps the result of the first step and is the starting point
 * for the next frame, so blends and shakes do not build up in it. m_View is the finished view that
 * the getters return.
 */
#include "World/PlayerCameraManager.h"

#include "World/CameraActor.h"
#include "World/PlayerController.h"

REFLECT(APlayerCameraManager) {
    FUNCTIONS(GetCameraLocation, GetCameraRotation, GetFOVAngle, StopAllCameraShakes);
    FUNCTION_AS("PlayCameraShake",
                [](APlayerCameraManager& Self, TSubclassOf<UCameraShake> ShakeClass, std::optional<float> Scale) {
                    // An optional tells a scale that was left out, which becomes 1, from a scale
                    // of 0.
                    Self.PlayCameraShake(ShakeClass, Scale.value_or(1.0f));
                });
}

APlayerController* APlayerCameraManager::GetOwningPlayerController() const {
    return Cast<APlayerController>(GetOwner());
}

void APlayerCameraManager::SetViewTarget(AActor* NewViewTarget, float BlendTime) {
    // The controller is only ever a stand-in for a pawn that has yet to come.
    m_ViewTarget = NewViewTarget == GetOwner() ? nullptr : NewViewTarget;
    // The blend starts from the view as last shown, with its shakes and any unfinished blend, so
    // that a change of target in mid-blend does not jump.
    m_BlendStart = m_View;
    m_BlendTime = BlendTime;
    m_BlendElapsed = 0;
}

AActor* APlayerCameraManager::GetViewTarget() const {
    if (m_ViewTarget) return m_ViewTarget;
    APlayerController* Player = GetOwningPlayerController();
    // Looked up at each call, so the camera finds a pawn possessed later without another
    // SetViewTarget.
    return Player && Player->GetPawn() ? static_cast<AActor*>(Player->GetPawn()) : Player;
}

void APlayerCameraManager::UpdateCamera(float DeltaTime) {
    // Cleared first, so that an override of UpdateViewTarget can set it for this frame.
    bGameCameraCutThisFrame = false;
    FViewTarget ViewTarget{GetViewTarget(), m_TargetView};
    if (Cast<ACameraActor>(ViewTarget.Target)) {
        ViewTarget.Target->CalcCamera(ViewTarget.POV);
    } else {
        UpdateViewTarget(ViewTarget, DeltaTime);
    }
    m_View = m_TargetView = ViewTarget.POV;
    ApplyBlend(DeltaTime);
    ApplyShakes(DeltaTime);
}

void APlayerCameraManager::UpdateViewTarget(FViewTarget& ViewTarget, float) {
    if (ViewTarget.Target) ViewTarget.Target->CalcCamera(ViewTarget.POV);
}

void APlayerCameraManager::ApplyBlend(float DeltaTime) {
    m_BlendElapsed += DeltaTime;
    // With a blend time of 0 this returns at once: the view cuts to the target, and SmoothStep
    // gets no empty range.
    if (m_BlendElapsed >= m_BlendTime) return;
    const float Alpha = SmoothStep(0, m_BlendTime, m_BlendElapsed);
    m_View = {Lerp(m_BlendStart.Location, m_View.Location, Alpha), Lerp(m_BlendStart.Rotation, m_View.Rotation, Alpha),
              Lerp(m_BlendStart.FOV, m_View.FOV, Alpha)};
}

void APlayerCameraManager::PlayCameraShake(TSubclassOf<UCameraShake> ShakeClass, float Scale,
                                           ECameraAnimPlaySpace PlaySpace, const FRotator& UserPlaySpaceRot) {
    // All running shakes of a class share its default object, so the time, scale and axes of each
    // are kept in FRunningShake.
    UCameraShake* Shake = ShakeClass.GetDefaultObject();
    if (!Shake) return;
    std::optional<FRotator> Axes;
    // A zero rotation means the world's axes; it differs from empty, which follows the camera from
    // frame to frame.
    if (PlaySpace == ECameraAnimPlaySpace::World) Axes = FRotator();
    if (PlaySpace == ECameraAnimPlaySpace::UserDefined) Axes = UserPlaySpaceRot;
    m_Shakes.push_back({Shake, Scale, Axes});
}

void APlayerCameraManager::ApplyShakes(float DeltaTime) {
    for (FRunningShake& Running : m_Shakes) {
        Running.Time += DeltaTime;
        // Each shake works on the view that the one before it has left, so shakes add up.
        Running.Shake->Apply(m_View, Running.Time, Running.Scale, Running.Axes.value_or(m_View.Rotation));
    }
    // Removed after the loop, so a shake is applied once more at the time that reaches its
    // duration.
    std::erase_if(m_Shakes, [](const FRunningShake& Running) { return Running.Time >= Running.Shake->Duration; });
}
