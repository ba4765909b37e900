#include "World/CameraShake.h"

REFLECT(UCameraShake) {
    FIELDS(Duration, Frequency, LocationAmplitude, RotationAmplitude);
}

void UCameraShake::Apply(FViewInfo& View, float Time, float Scale, const FRotator& Axes) const {
    const float Strength = Scale * Square(1 - Clamp(InverseLerp(0, Duration, Time), 0, 1));
    // Each axis swings at a slightly different speed, so that together they do not trace a line.
    const auto Swing = [&](float Speed) { return Strength * std::sin(2 * Pi * Frequency * Speed * Time); };
    const FVector Wave{Swing(1.0f), Swing(0.83f), Swing(1.19f)};
    View.Location += Axes.RotateVector(LocationAmplitude * Wave);
    View.Rotation +=
        {RotationAmplitude.Pitch * Wave.Z, RotationAmplitude.Yaw * Wave.Y, RotationAmplitude.Roll * Wave.X};
}
