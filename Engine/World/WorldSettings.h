#pragma once

#include "World/Actor.h"

/// Holds the speed of the world's time.
class AWorldSettings : public AActor {
    DECLARE_CLASS(AWorldSettings, AActor)
public:
    /// Clamps to the two bounds, and returns what was set.
    float SetTimeDilation(float NewTimeDilation);

    float TimeDilation = 1.0f;
    float MinGlobalTimeDilation = 0.0001f;
    float MaxGlobalTimeDilation = 20.0f;
};
