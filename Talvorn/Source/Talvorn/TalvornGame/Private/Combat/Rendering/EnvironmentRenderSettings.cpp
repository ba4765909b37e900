/*
 * Writes a stage's fog and effect light overrides into the global material parameters, which
 * belong to the current game mode's collection. ApplyEnvironmentFX must run first: it settles
 * FXLightDiffuseMin, which SetFXLightDiffuseForFightLine later uses to switch between the stage's
 * value and 1.0. Without a world or game mode, neither does anything.
 */
#include "Combat/Rendering/EnvironmentRenderSettings.h"

#include "App/BaseGameMode.h"
#include "World/Visual/Material.h"
#include "World/World.h"

namespace {

const FName DiffuseMinParameter{"FXLightDiffuseMin"};

UMaterialParameterCollectionInstance* FindParameters(UWorld* World) {
    const auto* GameMode = World ? World->GetAuthGameMode<ABaseGameMode>() : nullptr;
    return GameMode ? World->GetParameterCollectionInstance(GameMode->GlobalMaterialParameterCollection) : nullptr;
}

}  // namespace

REFLECT(AEnvironmentRenderSettings) {
    FIELDS(bOverride_SuperFogEndDistance, SuperFogEndDistance, bOverride_SuperFogBrightness, SuperFogBrightness,
           bOverride_FXLightDirection, FXLightDirection, UseShadowLightDirForFXLight, bOverride_FXLightDiffuseMin,
           FXLightDiffuseMin);
}

void AEnvironmentRenderSettings::ApplyEnvironmentFX(UWorld* World, const FVector& ShadowLightDirection) {
    UMaterialParameterCollectionInstance* Parameters = FindParameters(World);
    if (!Parameters) return;

    if (bOverride_SuperFogEndDistance) Parameters->SetScalarParameterValue("SuperFogEndDistance", SuperFogEndDistance);
    if (bOverride_SuperFogBrightness) Parameters->SetScalarParameterValue("SuperFogBrightness", SuperFogBrightness);
    if (bOverride_FXLightDirection) {
        // The configured direction is normalised here, while the shadow light's is used as passed,
        // so the caller decides its length.
        const FVector Direction = UseShadowLightDirForFXLight ? ShadowLightDirection : FXLightDirection.GetSafeNormal();
        Parameters->SetVectorParameterValue("FXLightDirection", {Direction.X, Direction.Y, Direction.Z, 1.0f});
    }
    if (bOverride_FXLightDiffuseMin) {
        Parameters->SetScalarParameterValue(DiffuseMinParameter, FXLightDiffuseMin);
    } else {
        // Without an override, the collection's value is kept as the stage's own. It has to be
        // read before a switch off the fight line writes 1.0 there, or 1.0 would be remembered in
        // its place.
        FXLightDiffuseMin = Parameters->GetScalarParameterValue(DiffuseMinParameter);
    }
}

void AEnvironmentRenderSettings::SetFXLightDiffuseForFightLine(bool bOnFightLine) {
    if (UMaterialParameterCollectionInstance* Parameters = FindParameters(GetWorld())) {
        // Off the fight line the minimum is 1.0; returning restores the value that
        // ApplyEnvironmentFX settled.
        Parameters->SetScalarParameterValue(DiffuseMinParameter, bOnFightLine ? FXLightDiffuseMin : 1.0f);
    }
}
