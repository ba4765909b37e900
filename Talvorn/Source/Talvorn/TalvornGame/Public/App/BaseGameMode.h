#pragma once

#include "World/GameMode.h"

class UMaterialParameterCollection;
class UTexture2D;

/// The base of the frontend's and the fight's game modes.
class ABaseGameMode : public AGameMode {
    DECLARE_CLASS(ABaseGameMode, AGameMode)
public:
    virtual void SetLevelGradientTexture(UTexture2D* Texture) { LevelGradientTexture = Texture; }
    /// The game data of the start-up, or of a restart, has arrived while this mode was running.
    virtual void OnGameInstanceReady() {}

    TObjectPtr<UMaterialParameterCollection> GlobalMaterialParameterCollection;
    /// Characters take their rim light from it.
    TObjectPtr<UTexture2D> LevelGradientTexture;
};
