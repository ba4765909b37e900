#include "Combat/TalvornBaseLevelScriptActor.h"

#include "UI/Texture.h"
#include "World/Visual/Atmosphere.h"
#include "World/Visual/Lights.h"

REFLECT(ATalvornBaseLevelScriptActor) {
    FIELDS(isAuxillaryLevel, LevelGradient, EnvironmentPrefix, EnvironmentName, PostProcessVolumes, ShadowCastingLight,
           isExported, usesPlanarReflection, LevelNames, LevelPackagePaths);
}
