/*
 * Builds the names and folder by which a stage's sub-levels are found, from its prefix, its
 * environment name and the build and device variants.
 */
#include "Combat/TalvornBaseLevelScriptActor.h"

#include "App/PerformanceSystem.h"
#include "UI/Texture.h"
#include "World/Visual/Atmosphere.h"
#include "World/Visual/Lights.h"

REFLECT(ATalvornBaseLevelScriptActor) {
    FIELDS(isAuxillaryLevel, LevelGradient, EnvironmentPrefix, EnvironmentName, PostProcessVolumes, ShadowCastingLight,
           isExported, usesPlanarReflection, LevelNames, LevelPackagePaths);
}

// The order of the parts is fixed. With prefix "Dojo" and suffix "_Art", low geometry and an
// exported stage give "Dojo_Art_LOW_GAME"; with neither, "Dojo_Art".
FString ATalvornBaseLevelScriptActor::MakeSubLevelName(const FString& Suffix) const {
    return EnvironmentPrefix + Suffix + (UPerformanceSystem::ShouldLoadLowGeo() ? "_LOW" : "") +
           (isExported ? "_GAME" : "");
}

FString ATalvornBaseLevelScriptActor::GetSubLevelFolder() const {
    return (isExported ? "/EXPORTED/Maps/" : "/Maps/") + EnvironmentName + "/";
}
