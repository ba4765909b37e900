#pragma once

#include "World/Actor.h"

/// A map's own values for the fog and for the light on effects. It counts only as the one such actor of its map.
class AEnvironmentRenderSettings : public AActor {
    DECLARE_CLASS(AEnvironmentRenderSettings, AActor)
public:
    void ApplyEnvironmentFX(UWorld* World, const FVector& ShadowLightDirection);
    /// Away from the fight line, effects are lit fully.
    void SetFXLightDiffuseForFightLine(bool bOnFightLine);

    bool bOverride_SuperFogEndDistance = false;
    float SuperFogEndDistance = 500.0f;
    bool bOverride_SuperFogBrightness = false;
    float SuperFogBrightness = 0.0f;
    bool bOverride_FXLightDirection = false;
    FVector FXLightDirection;
    bool UseShadowLightDirForFXLight = false;
    bool bOverride_FXLightDiffuseMin = false;
    /// When it does not override the game's value, it remembers it.
    float FXLightDiffuseMin = 0.0f;
};
