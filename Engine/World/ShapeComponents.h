#pragma once

#include "World/SceneComponent.h"

/// The size of a body. Nothing collides by itself: the game reads these numbers.
class UCapsuleComponent : public USceneComponent {
    DECLARE_CLASS(UCapsuleComponent, USceneComponent)
public:
    /// The radius is never negative, and the half-height never below it.
    void SetCapsuleSize(float Radius, float HalfHeight);

    float CapsuleRadius = 34.0f;
    float CapsuleHalfHeight = 88.0f;
};

class USphereComponent : public USceneComponent {
    DECLARE_CLASS(USphereComponent, USceneComponent)
public:
    void SetSphereRadius(float Radius) { SphereRadius = Radius; }

    float SphereRadius = 32.0f;
};

/// A box around the component, BoxExtent from its centre to each face, before the component's scale.
class UBoxComponent : public USceneComponent {
    DECLARE_CLASS(UBoxComponent, USceneComponent)
public:
    void SetBoxExtent(const FVector& Extent) { BoxExtent = Extent; }
    FVector GetScaledBoxExtent() const;

    FVector BoxExtent{32.0f, 32.0f, 32.0f};
};
