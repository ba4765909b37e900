/*
 * Registers the base game mode's configuration, fields and function for reflection.
 */
#include "App/BaseGameMode.h"

#include "World/Visual/Material.h"

REFLECT(ABaseGameMode) {
    CONFIG("Game");
    FIELDS(GlobalMaterialParameterCollection, LevelGradientTexture);
    FUNCTIONS(SetLevelGradientTexture);
}
