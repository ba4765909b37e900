#pragma once

#include "World/Actor.h"

/// Looks along its forward axis.
class UCameraComponent : public USceneComponent {
    DECLARE_CLASS(UCameraComponent, USceneComponent)
public:
    void SetFieldOfView(float Degrees) { FieldOfView = Degrees; }
    FViewInfo GetCameraView() const;

    /// Horizontal, in degrees.
    float FieldOfView = 90.0f;
};

class ACameraActor : public AActor {
    DECLARE_CLASS(ACameraActor, AActor)
public:
    ACameraActor();

    UCameraComponent* GetCameraComponent() const { return CameraComponent.Get(); }

    TObjectPtr<UCameraComponent> CameraComponent;
    /// What the camera component starts with.
    float InitialFieldOfView = 90.0f;

protected:
    void PostInitializeComponents() override;
};
