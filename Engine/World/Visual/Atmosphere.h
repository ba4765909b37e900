#pragma once

#include "World/Actor.h"

/// The sky's colour at an angle above the horizon.
struct FSkyBand {
    DECLARE_STRUCT(FSkyBand)
    float Elevation = 0;
    FLinearColor Color{0, 0, 0, 1};
};

/// A map's sky and the light that it sheds. Of several, the last that is not hidden counts.
class ASky : public AActor {
    DECLARE_CLASS(ASky, AActor)
public:
    /// From the lowest up; the first and the last go on for ever.
    std::vector<FSkyBand> Bands;
    /// Multiplies the colours of lit surfaces.
    FLinearColor Ambient{1, 1, 1, 1};
    /// Lights the edges of figures; the alpha is its strength.
    FLinearColor Rim{1, 1, 1, 0};
};

/// The lens effects that a map asks for. They are kept for the game to read and change, but not shown.
struct FPostProcessSettings {
    DECLARE_STRUCT(FPostProcessSettings)
    bool bOverride_BloomIntensity = false;
    bool bOverride_BloomThreshold = false;
    bool bOverride_BloomSizeScale = false;
    bool bOverride_BloomDirtMask = false;
    bool bOverride_BloomDirtMaskIntensity = false;
    bool bOverride_BloomDirtMaskTint = false;
    bool bOverride_DepthOfFieldFocalDistance = false;
    bool bOverride_DepthOfFieldFocalRegion = false;
    bool bOverride_DepthOfFieldScale = false;
    float BloomIntensity = 1;
    float DepthOfFieldFocalDistance = 1000;
};

class APostProcessVolume : public AActor {
    DECLARE_CLASS(APostProcessVolume, AActor)
public:
    FPostProcessSettings Settings;
    bool bEnabled = true;
};

struct FShowFlagSetting {
    DECLARE_STRUCT(FShowFlagSetting)
    FString ShowFlagName;
    bool Enabled = false;
};

/// Says what a mirroring floor would show. The scene draws no reflections.
class APlanarReflection : public AActor {
    DECLARE_CLASS(APlanarReflection, AActor)
public:
    std::vector<FShowFlagSetting> ShowFlagSettings;
};
