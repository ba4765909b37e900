#pragma once

#include "World/EngineTypes.h"

/// The axes along which a shake moves the camera.
DECLARE_ENUM(ECameraAnimPlaySpace, CameraLocal, World, UserDefined);

/// A wobble that dies away. Content derives a class for each kind.
class UCameraShake : public UObject {
    DECLARE_CLASS(UCameraShake, UObject)
public:
    /// Adds the wobble as it is Time seconds after its start.
    void Apply(FViewInfo& View, float Time, float Scale, const FRotator& Axes) const;

    float Duration = 0.25f;
    /// Swings per second.
    float Frequency = 20.0f;
    FVector LocationAmplitude;
    FRotator RotationAmplitude;
};
