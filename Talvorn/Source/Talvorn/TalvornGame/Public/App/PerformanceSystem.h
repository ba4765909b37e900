#pragma once

#include "Object/Object.h"

class AActor;
class ACombatGameMode;
class ADirectionalLight;
class APostProcessVolume;
class UWorld;

/// The indices of the load timers.
namespace LoadTimer {
inline constexpr int32 Combat = 0;
inline constexpr int32 Frontend = 1;
}  // namespace LoadTimer

/// Every quality decision of the game. They rest on the device profile's console variables, which are read once.
class UPerformanceSystem : public UObject {
    DECLARE_CLASS(UPerformanceSystem, UObject)
public:
    /// Changes of the variables after this are not seen. The first question asked runs it, if nobody has.
    static void CacheConsoleVariables();

    static int32 GetParticleLodBias();
    static int32 GetGeometryQuality();
    static int32 GetMaxDynamicLightCount();
    static bool ShouldLoadHighArt();
    static bool ShouldLoadLowGeo();
    static bool ShouldLoadFXLevel();
    /// Stricter than IsDamageTextSupported: r.DamageTextSupported must be exactly 1.
    static bool ShouldShowDamageText();
    static bool IsDamageTextSupported();
    static bool IsCameraShakeSupported();
    /// Follows its variable, unlike the others.
    static bool IsLowMaterialQuality();
    static bool AreExportedMapsDisabled();

    /// Fits a level's volumes, light, frame rate and effects to the device.
    static void SetupLevel(const std::vector<TObjectPtr<APostProcessVolume>>& Volumes, ADirectionalLight* Light,
                           UObject* WorldContextObject, bool bPlanarReflections);
    static void SetupPostProcessVolume(APostProcessVolume* Volume, UObject* WorldContextObject);
    static void SetupLevelDirectionalLight(ADirectionalLight* Light, ACombatGameMode* GameMode);
    /// Applies the world's environment settings, if it has exactly one such actor. EnvFXActor is not consulted.
    static void SetupEnvironmentRenderFX(AActor* EnvFXActor, ADirectionalLight* Light, UObject* WorldContextObject);

    static void ForceGarbageCollect();
    /// Collects the first time, and then whenever the number of objects has moved by more than 500.
    /// Returns whether it asked for a collection.
    static bool CollectGarbageIfObjectCountChanged(UWorld* World);

    static void StartLoadTimer(int32 Index);
    static std::vector<FString> GetLoadTimerNames();
    /// These two give the seconds since the timer was last started; -1 if it never was.
    static double GetLoadTimerSeconds(int32 Index);
    /// The seconds since the timer was started, and it stops; -1 if it was not running.
    static double StopLoadTimer(int32 Index);
    static double GetNamedTimerSeconds(const FString& Name);
    static void StartNamedTimer(const FString& Name);

    /// Resident memory in whole megabytes.
    static double GetUsedMemoryMB();
    static FString GetIOSDeviceProfileName();
};
