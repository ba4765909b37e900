/*
 * Drives the stage's look during a fight: super move fog, the shadow light, depth of field, the
 * planar reflection and material preloading. The calls that take a world context look up the
 * fight's instance through Get and do nothing when there is no fight. Fog runs as a small state
 * machine: FadeFog records start, target and duration, TickFog moves the value along, and ForceFog
 * sets it at once and so ends a fade. All three need the collection instance from
 * SetCollectionInstance first. Focus changes are built from the settings saved by
 * AddTargetPostProcessVolume, so volumes must be registered before SetDofDistance can reach them.
 */
#include "Combat/Rendering/CombatRenderingFX.h"

#include "Combat/GameMode/CombatGameMode.h"
#include "World/Visual/Lights.h"
#include "World/Visual/Material.h"
#include "World/World.h"

namespace {

const FName SuperFogValue{"SuperFogValue"};

// SetupPlanarReflection turns these show flags off. A name added here disappears from the planar
// reflection but stays in the main view.
constexpr const char* UnreflectedFeatures[] = {"AtmosphericFog",
                                               "BSP",
                                               "Decals",
                                               "Fog",
                                               "Landscape",
                                               "Particles",
                                               "StaticMeshes",
                                               "Translucency",
                                               "DeferredLighting",
                                               "InstancedStaticMeshes",
                                               "InstancedFoliage",
                                               "InstancedGrass",
                                               "Paper2DSprites",
                                               "TextRender",
                                               "AmbientOcclusion",
                                               "DynamicShadows",
                                               "SkyLighting",
                                               "AmbientCubemap",
                                               "DistanceFieldAO",
                                               "LightFunctions",
                                               "LightShafts",
                                               "ReflectionEnvironment",
                                               "ScreenSpaceReflections",
                                               "TexturedLightProfiles",
                                               "AntiAliasing",
                                               "TemporalAA",
                                               "MotionBlur",
                                               "Bloom",
                                               "EyeAdaptation"};

}  // namespace

REFLECT(UCombatRenderingFX) {
    FIELDS(targetCollectionInstance, targetPostProcessVolumes, originalPostProcessSettings, preloadActors,
           shadowCastingLight);
    FUNCTIONS(StartSuperMoveFog, EndSuperMoveFog, ForceSupermoveFogOn, ForceSupermoveFogOff, SetShadowsEnabled,
              SetDofDistance, ResetDofDistance);
}

UCombatRenderingFX* UCombatRenderingFX::Get(const UObject* WorldContextObject) {
    // The instance belongs to the running fight, so callers must expect null outside one.
    const ACombatGameMode* Fight = ACombatGameMode::Get(WorldContextObject);
    return Fight ? Fight->GetRenderFX() : nullptr;
}

void UCombatRenderingFX::BeginDestroy() {
    // The fog value lives in the collection instance, not in this object, so it is cleared here
    // while the pointer to it can still be used. Otherwise a super move cut short would leave its
    // fog behind.
    ForceFog(0.0f);
    Super::BeginDestroy();
}

// ---- Fog

void UCombatRenderingFX::SetCollectionInstance(UMaterialParameterCollectionInstance* Instance) {
    targetCollectionInstance = Instance;
    // Taking current and target from the same stored value leaves no fade pending, so TickFog
    // stays idle until FadeFog is called.
    if (Instance) FogCurrentValue = FogTargetValue = Instance->GetScalarParameterValue(SuperFogValue);
}

void UCombatRenderingFX::StartSuperMoveFog(UObject* WorldContextObject, float duration) {
    if (UCombatRenderingFX* FX = Get(WorldContextObject)) FX->FadeFog(1.0f, duration);
}

void UCombatRenderingFX::EndSuperMoveFog(UObject* WorldContextObject, float outDuration) {
    if (UCombatRenderingFX* FX = Get(WorldContextObject)) FX->FadeFog(0.0f, outDuration);
}

void UCombatRenderingFX::ForceSupermoveFogOn(UObject* WorldContextObject) {
    if (UCombatRenderingFX* FX = Get(WorldContextObject)) FX->ForceFog(1.0f);
}

void UCombatRenderingFX::ForceSupermoveFogOff(UObject* WorldContextObject) {
    if (UCombatRenderingFX* FX = Get(WorldContextObject)) FX->ForceFog(0.0f);
}

void UCombatRenderingFX::FadeFog(float Target, float Seconds) {
    if (!targetCollectionInstance) return;
    // A fade starts from the value now in the collection, so reversing one midway does not jump:
    // ending a super at 0.6 fades from 0.6 to 0. If the parameter isn't found, the last known
    // value serves instead.
    FogStartValue = FogCurrentValue = targetCollectionInstance->FindScalar(SuperFogValue).value_or(FogCurrentValue);
    FogTargetValue = Target;
    FogDuration = Seconds;
    FogElapsed = 0.0f;
}

void UCombatRenderingFX::ForceFog(float Value) {
    if (!targetCollectionInstance) return;
    // Making current equal to target also cancels a running fade, because TickFog returns as soon
    // as the two match.
    FogCurrentValue = FogTargetValue = Value;
    targetCollectionInstance->SetScalarParameterValue(SuperFogValue, Value);
}

void UCombatRenderingFX::TickFog(float DeltaSeconds) {
    if (FogCurrentValue == FogTargetValue || !targetCollectionInstance) return;
    // Ending through ForceFog lands exactly on the target with no overshoot. It also catches a
    // duration of zero before the division below.
    if ((FogElapsed += DeltaSeconds) >= FogDuration) return ForceFog(FogTargetValue);

    // Interpolates from the fixed start value, not from the previous step, so the fade is linear
    // at any frame rate. From 0 to 1 over 2 seconds, 0.5 seconds in gives 0.5 / 2 = 0.25.
    FogCurrentValue = std::lerp(FogStartValue, FogTargetValue, FogElapsed / FogDuration);
    targetCollectionInstance->SetScalarParameterValue(SuperFogValue, FogCurrentValue);
}

// ---- Shadows, focus and reflections

void UCombatRenderingFX::SetShadowsEnabled(UObject* WorldContextObject, bool shadowsEnabled) {
    const UCombatRenderingFX* FX = Get(WorldContextObject);
    UDirectionalLightComponent* Light = FX ? FX->shadowCastingLight.Get() : nullptr;
    if (!Light) return;

    // The flags are set before the light is activated or deactivated, so both the modulated and
    // the dynamic shadows follow the same switch.
    Light->bCastModulatedShadows = Light->CastDynamicShadows = shadowsEnabled;
    Light->SetCastShadows(shadowsEnabled);
    shadowsEnabled ? Light->Activate() : Light->Deactivate();
}

void UCombatRenderingFX::AddTargetPostProcessVolume(APostProcessVolume* Volume) {
    // The two lists are parallel: the settings at an index belong to the volume at that index, so
    // they must grow together. Volume is dereferenced and must not be null. Its settings are
    // copied as they are now, so register it before anything changes them.
    targetPostProcessVolumes.emplace_back(Volume);
    originalPostProcessSettings.push_back(Volume->Settings);
}

void UCombatRenderingFX::SetDofDistance(UObject* WorldContextObject, float distance) {
    if (UCombatRenderingFX* FX = Get(WorldContextObject)) FX->RestoreVolumes(distance);
}

void UCombatRenderingFX::ResetDofDistance(UObject* WorldContextObject) {
    // Passing no distance puts the saved settings back unchanged.
    if (UCombatRenderingFX* FX = Get(WorldContextObject)) FX->RestoreVolumes(std::nullopt);
}

// Starts from the saved copy each time, so a second distance replaces the first instead of
// building on it. This overwrites the whole settings struct, so other changes made to a volume
// since it was registered are lost.
void UCombatRenderingFX::RestoreVolumes(std::optional<float> FocalDistance) {
    for (size_t Index = 0; APostProcessVolume * Volume : targetPostProcessVolumes) {
        // The index advances before the null check below. A volume that has gone away still uses
        // up its slot, and later volumes keep their own settings.
        FPostProcessSettings Settings = originalPostProcessSettings.at(Index++);
        if (FocalDistance) {
            // The value counts only while its override flag is set, so the two are written
            // together.
            Settings.bOverride_DepthOfFieldFocalDistance = true;
            Settings.DepthOfFieldFocalDistance = *FocalDistance;
        }
        if (Volume) Volume->Settings = Settings;
    }
}

void UCombatRenderingFX::SetupPlanarReflection(UWorld* World) {
    auto* Reflection = World->SpawnActor<APlanarReflection>();
    Reflection->SetActorScale3D({5.0f, 5.0f, 1.0f});
    for (const char* Feature : UnreflectedFeatures) Reflection->ShowFlagSettings.push_back({Feature, false});
    // Fighters are skeletal meshes, so this flag is what keeps them in the reflection.
    Reflection->ShowFlagSettings.push_back({"SkeletalMeshes", true});
}

// ---- Preloading

void UCombatRenderingFX::PreloadMaterialList(const FString& Path) {
    const UMaterialList* List = LoadAsset<UMaterialList>(Path);
    // A list that fails to load is skipped without spawning an actor.
    if (!List) return;

    auto* Actor = GetWorld()->SpawnActor<AMaterialPreloadActor>();
    Actor->PreloadMaterials(List->Materials);
    // Remembered so that DestroyPreloadActors can remove it; several lists may be loaded before
    // that.
    preloadActors.emplace_back(Actor);
}

void UCombatRenderingFX::DestroyPreloadActors() {
    // Empties the member before destroying anything, so a second call finds nothing to do. Entries
    // whose actor has already gone are null and skipped.
    for (AActor* Actor : std::exchange(preloadActors, {})) {
        if (Actor) Actor->Destroy();
    }
}

REFLECT(UMaterialList) {
    FIELDS(Materials);
}

REFLECT(AMaterialPreloadActor) {
    FIELDS(BillboardComponent);
    FUNCTIONS(PreloadMaterials);
}

AMaterialPreloadActor::AMaterialPreloadActor() {
    // The billboard is also the root, which gives the actor its place in the world.
    RootComponent = BillboardComponent = CreateDefaultSubobject<UMaterialBillboardComponent>("BillboardController");
}

void AMaterialPreloadActor::PreloadMaterials(const std::vector<TObjectPtr<UMaterialInterface>>& MaterialList) {
    // One billboard component takes an element for each material, so a single actor covers a whole
    // list.
    for (UMaterialInterface* Material : MaterialList) BillboardComponent->AddElement(Material);
}
