#pragma once

#include "World/Visual/Atmosphere.h"

class UDirectionalLightComponent;
class UMaterialBillboardComponent;
class UMaterialInterface;
class UMaterialParameterCollectionInstance;

/// The switches of a fight's look. Those that take a world context do nothing outside a fight.
class UCombatRenderingFX : public UObject {
    DECLARE_CLASS(UCombatRenderingFX, UObject)
public:
    /// Null outside a fight.
    static UCombatRenderingFX* Get(const UObject* WorldContextObject);

    // The fog that fades the stage while a super move plays. A fade starts from wherever the fog is.
    static void StartSuperMoveFog(UObject* WorldContextObject, float duration);
    static void EndSuperMoveFog(UObject* WorldContextObject, float outDuration);
    static void ForceSupermoveFogOn(UObject* WorldContextObject);
    static void ForceSupermoveFogOff(UObject* WorldContextObject);

    static void SetShadowsEnabled(UObject* WorldContextObject, bool shadowsEnabled);
    static void SetDofDistance(UObject* WorldContextObject, float distance);
    static void ResetDofDistance(UObject* WorldContextObject);
    /// Adds a floor reflection of the fighters and of nothing else.
    static void SetupPlanarReflection(UWorld* World);

    void SetCollectionInstance(UMaterialParameterCollectionInstance* Instance);
    void AddTargetPostProcessVolume(APostProcessVolume* Volume);
    void TickFog(float DeltaSeconds);
    /// Keeps the materials of the list at that path, if there is one, in use until DestroyPreloadActors.
    void PreloadMaterialList(const FString& Path);
    void DestroyPreloadActors();
    void BeginDestroy() override;

    TObjectPtr<UMaterialParameterCollectionInstance> targetCollectionInstance;
    std::vector<TObjectPtr<APostProcessVolume>> targetPostProcessVolumes;
    /// Each volume's settings as they were when it was added.
    std::vector<FPostProcessSettings> originalPostProcessSettings;
    std::vector<TObjectPtr<AActor>> preloadActors;
    TObjectPtr<UDirectionalLightComponent> shadowCastingLight;

private:
    void FadeFog(float Target, float Seconds);
    void ForceFog(float Value);
    void RestoreVolumes(std::optional<float> FocalDistance);

    float FogStartValue = 0.0f;
    float FogCurrentValue = 0.0f;
    float FogTargetValue = 0.0f;
    float FogDuration = 0.0f;
    float FogElapsed = 0.0f;
};

/// Materials that a fight loads ahead of their first use.
class UMaterialList : public UDataAsset {
    DECLARE_CLASS(UMaterialList, UDataAsset)
public:
    std::vector<TObjectPtr<UMaterialInterface>> Materials;
};

/// Draws each of its materials on a speck, so that none is first drawn in the middle of a fight.
class AMaterialPreloadActor : public AActor {
    DECLARE_CLASS(AMaterialPreloadActor, AActor)
public:
    AMaterialPreloadActor();

    void PreloadMaterials(const std::vector<TObjectPtr<UMaterialInterface>>& MaterialList);

    TObjectPtr<UMaterialBillboardComponent> BillboardComponent;
};
