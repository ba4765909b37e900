#pragma once

#include "World/Actor.h"
#include "World/CameraShake.h"

class APlayerController;

struct FViewTarget {
    AActor* Target = nullptr;
    /// Last frame's view, without shakes, until UpdateViewTarget replaces it.
    FViewInfo POV;
};

/// Works out, once a frame and after everything has moved, what the player sees.
class APlayerCameraManager : public AActor {
    DECLARE_CLASS(APlayerCameraManager, AActor)
public:
    APlayerController* GetOwningPlayerController() const;
    void SetViewTarget(AActor* NewViewTarget, float BlendTime = 0.0f);
    /// The pawn, or else the controller, when no target is set or the target is gone.
    AActor* GetViewTarget() const;
    void UpdateCamera(float DeltaTime);

    /// The finished view, shakes included.
    const FViewInfo& GetView() const { return m_View; }
    FVector GetCameraLocation() const { return m_View.Location; }
    FRotator GetCameraRotation() const { return m_View.Rotation; }
    float GetFOVAngle() const { return m_View.FOV; }

    void PlayCameraShake(TSubclassOf<UCameraShake> ShakeClass, float Scale = 1.0f,
                         ECameraAnimPlaySpace PlaySpace = ECameraAnimPlaySpace::CameraLocal,
                         const FRotator& UserPlaySpaceRot = {});
    void StopAllCameraShakes() { m_Shakes.clear(); }

    /// The last update jumped rather than moved.
    bool bGameCameraCutThisFrame = false;

protected:
    /// Fills in the view for any target but a camera actor, which is always looked through as it is.
    virtual void UpdateViewTarget(FViewTarget& ViewTarget, float DeltaTime);

private:
    struct FRunningShake {
        TObjectPtr<UCameraShake> Shake;
        float Scale = 1.0f;
        /// The camera's own axes when empty.
        std::optional<FRotator> Axes;
        float Time = 0.0f;
    };

    void ApplyBlend(float DeltaTime);
    void ApplyShakes(float DeltaTime);

    TWeakObjectPtr<AActor> m_ViewTarget;
    FViewInfo m_TargetView;
    FViewInfo m_View;
    FViewInfo m_BlendStart;
    float m_BlendTime = 0.0f;
    float m_BlendElapsed = 0.0f;
    std::vector<FRunningShake> m_Shakes;
};
