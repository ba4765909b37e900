#pragma once

#include "Combat/BaseLevelScriptActor.h"

class ADirectionalLight;
class APostProcessVolume;
class UTexture2D;

/// The script of a map that has an environment: its lighting, and the names of its sub-levels.
class ATalvornBaseLevelScriptActor : public ABaseLevelScriptActor {
    DECLARE_CLASS(ATalvornBaseLevelScriptActor, ABaseLevelScriptActor)
public:
    /// The map only sets up the rendering, and streams nothing in.
    bool isAuxillaryLevel = false;
    TObjectPtr<UTexture2D> LevelGradient;
    /// What the names of the sub-levels begin with, and their folder.
    FString EnvironmentPrefix;
    FString EnvironmentName;
    std::vector<TObjectPtr<APostProcessVolume>> PostProcessVolumes;
    TObjectPtr<ADirectionalLight> ShadowCastingLight;
    /// The names of the sub-levels end in "_GAME".
    bool isExported = false;
    bool usesPlanarReflection = false;

    /// The sub-levels that were asked for, in order, and the end of each one's path.
    std::vector<FString> LevelNames;
    std::vector<FName> LevelPackagePaths;

protected:
    /// The name of the environment's sub-level with that suffix, in the variant that suits this device.
    FString MakeSubLevelName(const FString& Suffix) const;
    FString GetSubLevelFolder() const;
};
