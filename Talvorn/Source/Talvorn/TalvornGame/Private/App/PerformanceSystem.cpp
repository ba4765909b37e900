/*
 * Turns console variables into quality decisions, applies them to a level, and offers timers,
 * garbage collection requests and device facts. Whatever goes through Quality() reads one cached
 * snapshot, taken at the first read if it doesn't exist yet; later changes to the variables show
 * only after CacheConsoleVariables runs again. SetupLevel is the entry point for a level and hands
 * its volumes, light and environment to the narrower set-up methods. The timers keep start times
 * by name in two maps, one for load timers and one for freely named ones.
 */
#include "App/PerformanceSystem.h"

#include "Combat/GameMode/CombatGameMode.h"
#include "Combat/Rendering/CombatRenderingFX.h"
#include "Combat/Rendering/EnvironmentRenderSettings.h"
#include "Core/Application.h"
#include "Core/Clock.h"
#include "Core/Config.h"
#include "Core/ConsoleVariables.h"
#include "Core/Containers.h"
#include "Core/DeviceProfiles.h"
#include "Object/ObjectHeap.h"
#include "World/Engine.h"
#include "World/Visual/Atmosphere.h"
#include "World/Visual/Lights.h"
#include "World/World.h"

REFLECT(UPerformanceSystem) {
    FUNCTIONS(GetParticleLodBias, GetGeometryQuality, GetMaxDynamicLightCount, ShouldLoadHighArt, ShouldLoadLowGeo,
              ShouldLoadFXLevel, ShouldShowDamageText, SetupLevel, SetupPostProcessVolume, SetupLevelDirectionalLight,
              SetupEnvironmentRenderFX, ForceGarbageCollect);
}

namespace {

FConsoleVariable ParticleLodBias("r.RTParticleLODBias", 2,
                                 "RTParticleLODBias. Max is 2. Higher numbers == cheaper particles");
FConsoleVariable GeoQuality("r.GeoQuality", 50,
                            "Geo Quality, used in level blueprints to selectively not stream some levels");
FConsoleVariable BloomSupported("r.BloomSupported", 1, "Bloom Supported: 0 is off, anything else is on");
FConsoleVariable DofSupported("r.DofSupported", 10, "Dof Supported: 0 is off, anything else is on");
FConsoleVariable DamageTextSupported("r.DamageTextSupported", 2, "Damage Text Supported. 0 == off, otherwise on");
FConsoleVariable CameraShakeSupported("r.CameraShakeSupported", 1, "Camera Shake");
FConsoleVariable ClampFramerate("r.ClampFramerate", 1, "Clamp Framerate to 30 fps, 0 == no, 1 == yes");
FConsoleVariable PlanarReflections("r.PlanarReflections", 0, "Enable Planar Reflections. >0 == On");

/// The console variables as they stood when they were cached.
struct FQuality {
    int32 ParticleLodBias, DynamicPointLights, Geometry, Bloom, DepthOfField, DamageText, Shadows, CameraShake,
        ClampFramerate, PlanarReflections;
};

// Empty until the first CacheConsoleVariables call. Read it through Quality(), which fills it on
// demand.
std::optional<FQuality> GQuality;

const FQuality& Quality() {
    if (!GQuality) UPerformanceSystem::CacheConsoleVariables();
    return *GQuality;
}

constexpr int32 HighGeometryQuality = 50;
constexpr int32 LowGeometryQuality = 5;
constexpr int32 CheapestParticleLod = 2;

using FStartTimes = std::map<FString, double>;
FStartTimes GLoadTimers;
FStartTimes GNamedTimers;

// Gives -1 for a timer that isn't running, which sets it apart from one started just now, at about
// 0.
double GetSecondsSince(const FStartTimes& Timers, const FString& Name) {
    const double* Start = FindValue(Timers, Name);
    return Start ? GetClock().GetSeconds() - *Start : -1.0;
}

/// Null unless the world has exactly one.
AEnvironmentRenderSettings* FindEnvironmentSettings(const UObject* WorldContextObject) {
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    if (!World) return nullptr;
    const auto Found = World->GetActors<AEnvironmentRenderSettings>();
    return Found.size() == 1 ? Found.front() : nullptr;
}

}  // namespace

// ---- Quality

void UPerformanceSystem::CacheConsoleVariables() {
    // The device profile has to be applied first, since it can set the variables read below; an
    // earlier snapshot would keep the values from before it.
    FDeviceProfileManager::Get().EnsureApplied();
    // A variable that the engine lacks takes the value of the particle bias.
    const auto ReadEngineVariable = [](std::string_view Name) {
        const FConsoleVariable* Variable = FConsoleVariable::Find(Name);
        return (Variable ? *Variable : ParticleLodBias).GetInt();
    };
    GQuality = FQuality{
        .ParticleLodBias = ParticleLodBias.GetInt(),
        .DynamicPointLights = ReadEngineVariable("r.MobileNumDynamicPointLights"),
        .Geometry = GeoQuality.GetInt(),
        .Bloom = BloomSupported.GetInt(),
        .DepthOfField = DofSupported.GetInt(),
        .DamageText = DamageTextSupported.GetInt(),
        .Shadows = ReadEngineVariable("sg.ShadowQuality"),
        .CameraShake = CameraShakeSupported.GetInt(),
        .ClampFramerate = ClampFramerate.GetInt(),
        .PlanarReflections = PlanarReflections.GetInt(),
    };
    // Hands the game's particle bias on to the engine's own variable, so that both agree.
    if (FConsoleVariable* EngineBias = FConsoleVariable::Find("r.ParticleLODBias"))
        EngineBias->Set(GQuality->ParticleLodBias);
}

int32 UPerformanceSystem::GetParticleLodBias() {
    return Quality().ParticleLodBias;
}

int32 UPerformanceSystem::GetGeometryQuality() {
    return Quality().Geometry;
}

int32 UPerformanceSystem::GetMaxDynamicLightCount() {
    return Quality().DynamicPointLights;
}

bool UPerformanceSystem::ShouldLoadHighArt() {
    // An exact match, not a threshold: the default of 50 loads high art, while 49 counts as
    // neither high art nor low geometry.
    return Quality().Geometry == HighGeometryQuality;
}

bool UPerformanceSystem::ShouldLoadLowGeo() {
    return Quality().Geometry == LowGeometryQuality;
}

bool UPerformanceSystem::ShouldLoadFXLevel() {
    // With the default bias of 2 the effects level stays out; 1 or less loads it.
    return Quality().ParticleLodBias < CheapestParticleLod;
}

bool UPerformanceSystem::ShouldShowDamageText() {
    // True for exactly 1. With the default of 2, IsDamageTextSupported is true while this is
    // false.
    return Quality().DamageText == 1;
}

bool UPerformanceSystem::IsDamageTextSupported() {
    return Quality().DamageText != 0;
}

bool UPerformanceSystem::IsCameraShakeSupported() {
    return Quality().CameraShake != 0;
}

bool UPerformanceSystem::IsLowMaterialQuality() {
    // The lookup happens once, at the first call, but the value is read on each call, so a later
    // change of quality is seen. If the variable doesn't exist at that first call, the answer
    // stays false from then on.
    static const FConsoleVariable* const Level = FConsoleVariable::Find("r.MaterialQualityLevel");
    return Level && Level->GetInt() == 0;
}

bool UPerformanceSystem::AreExportedMapsDisabled() {
    // A missing setting counts as exported maps being in use, so the answer is then false.
    return !GetConfigBool("Game", "/Script/TLVKEditorTools.EnvironmentPipelineSettings", "UseExportedMaps")
                .value_or(true);
}

// ---- Level set-up

void UPerformanceSystem::SetupLevel(const std::vector<TObjectPtr<APostProcessVolume>>& Volumes,
                                    ADirectionalLight* Light, UObject* WorldContextObject, bool bPlanarReflections) {
    // May be null. The volumes, the light, the frame rate and the environment are set up
    // regardless; only the steps after the check below need a fight.
    ACombatGameMode* Fight = ACombatGameMode::Get(WorldContextObject);
    for (APostProcessVolume* Volume : Volumes) SetupPostProcessVolume(Volume, WorldContextObject);
    SetupLevelDirectionalLight(Light, Fight);
    // Only the value 1 clamps to 30; every other value, not just 0, gives 60.
    GEngine->OverrideMaxTickRate = Quality().ClampFramerate == 1 ? 30.0f : 60.0f;
    SetupEnvironmentRenderFX(nullptr, Light, WorldContextObject);
    if (!Fight) return;
    Fight->EnvironmentRenderSettings = FindEnvironmentSettings(WorldContextObject);

    const FConsoleVariable* ContentScale = FConsoleVariable::Find("r.3DContentScaleFactor");
    // Reflections need the level's request, the quality setting and a content scale of at least
    // 0.5, all at once. With the setting's default of 0 they stay off.
    if (bPlanarReflections && Quality().PlanarReflections > 0 && ContentScale && ContentScale->GetFloat() >= 0.5f) {
        UCombatRenderingFX::SetupPlanarReflection(Fight->GetWorld());
    }
}

void UPerformanceSystem::SetupPostProcessVolume(APostProcessVolume* Volume, UObject* WorldContextObject) {
    if (!Volume) return;

    FPostProcessSettings& Settings = Volume->Settings;
    // Clearing the override flags stops the volume from changing these values. With bloom
    // supported nothing is touched, and the volume's own settings stand.
    if (Quality().Bloom == 0) {
        Settings.bOverride_BloomIntensity = false;
        Settings.bOverride_BloomThreshold = false;
        Settings.bOverride_BloomSizeScale = false;
        Settings.bOverride_BloomDirtMask = false;
        Settings.bOverride_BloomDirtMaskIntensity = false;
        Settings.bOverride_BloomDirtMaskTint = false;
    }
    if (Quality().DepthOfField == 0) {
        Settings.bOverride_DepthOfFieldFocalDistance = false;
        Settings.bOverride_DepthOfFieldFocalRegion = false;
        Settings.bOverride_DepthOfFieldScale = false;
    }
    // The whole volume goes off only when both effects are unsupported, since one that still
    // serves either of them has to stay enabled.
    if (Quality().Bloom == 0 && Quality().DepthOfField == 0) Volume->bEnabled = false;
    if (UCombatRenderingFX* FX = UCombatRenderingFX::Get(WorldContextObject)) FX->AddTargetPostProcessVolume(Volume);
}

void UPerformanceSystem::SetupLevelDirectionalLight(ADirectionalLight* Light, ACombatGameMode* GameMode) {
    if (!Light) return;

    // The light is there to cast the fight's shadows; it adds no light of its own.
    UDirectionalLightComponent& Component = *Light->LightComponent;
    Component.bCastModulatedShadows = Quality().Shadows != 0;
    Component.SetCastShadows(Quality().Shadows != 0);
    Component.SetMobility(EComponentMobility::Stationary);
    Component.ShadowBias = 1.0f;
    Component.SetIntensity(0.0f);
    if (GameMode) GameMode->GetRenderFX()->shadowCastingLight = &Component;
}

void UPerformanceSystem::SetupEnvironmentRenderFX(AActor*, ADirectionalLight* Light, UObject* WorldContextObject) {
    // Does nothing unless the world holds exactly one settings actor, so a level with two gets no
    // environment effects from here.
    if (AEnvironmentRenderSettings* Settings = FindEnvironmentSettings(WorldContextObject)) {
        // The light's forward vector is reversed, so the direction passed points back towards
        // where the light comes from.
        Settings->ApplyEnvironmentFX(Settings->GetWorld(),
                                     Light ? -Light->GetActorForwardVector() : FVector{0.0f, 0.0f, -1.0f});
    }
}

// ---- Garbage collection

void UPerformanceSystem::ForceGarbageCollect() {
    FObjectHeap::RequestCyclePass();
}

bool UPerformanceSystem::CollectGarbageIfObjectCountChanged(UWorld*) {
    // The count is compared with the one at the last request, not at the last call, so slow growth
    // adds up: after a request at 2000, 2300 is tolerated and 2600 triggers a new one. A fall of
    // more than 500 counts too, and a change of exactly 500 doesn't. The first call always makes a
    // request.
    constexpr int32 ToleratedChange = 500;
    static std::optional<int32> CountAtLastCollection;

    const int32 Count = FObjectHeap::GetLiveObjectCount();
    if (CountAtLastCollection && std::abs(Count - *CountAtLastCollection) <= ToleratedChange) return false;
    CountAtLastCollection = Count;
    ForceGarbageCollect();
    return true;
}

// ---- Timers and the device

std::vector<FString> UPerformanceSystem::GetLoadTimerNames() {
    // A load timer's index is its position in this list, so 0 and 1 are valid; with any other,
    // at() throws std::out_of_range in the methods below.
    return {"combat_load", "frontend_load"};
}

void UPerformanceSystem::StartLoadTimer(int32 Index) {
    GLoadTimers[GetLoadTimerNames().at(Index)] = GetClock().GetSeconds();
}

double UPerformanceSystem::GetLoadTimerSeconds(int32 Index) {
    return GetSecondsSince(GLoadTimers, GetLoadTimerNames().at(Index));
}

double UPerformanceSystem::StopLoadTimer(int32 Index) {
    // Read before the entry is erased. A second stop in a row finds no entry and returns -1.
    const double Seconds = GetLoadTimerSeconds(Index);
    GLoadTimers.erase(GetLoadTimerNames().at(Index));
    return Seconds;
}

void UPerformanceSystem::StartNamedTimer(const FString& Name) {
    GNamedTimers[Name] = GetClock().GetSeconds();
}

double UPerformanceSystem::GetNamedTimerSeconds(const FString& Name) {
    return GetSecondsSince(GNamedTimers, Name);
}

double UPerformanceSystem::GetUsedMemoryMB() {
    constexpr int64 BytesPerMegabyte = 1024 * 1024;
    return static_cast<double>(GetPlatformServices().GetUsedMemoryBytes() / BytesPerMegabyte);
}

FString UPerformanceSystem::GetIOSDeviceProfileName() {
    static constexpr std::string_view KnownModels[] = {
        "IPhone7",    "IPhone7Plus", "IPhone4",    "IPhone4S",    "IPhone5",  "IPhone5S",     "IPodTouch5",
        "IPodTouch6", "IPad2",       "IPad3",      "IPad4",       "IPadMini", "IPadMini2",    "IPadMini4",
        "IPadAir",    "IPadAir2",    "IPhone6",    "IPhone6Plus", "IPhone6S", "IPhone6SPlus", "IPadPro",
        "AppleTV",    "IPhoneSE",    "IPadPro129", "IPadPro97"};
    const FString Model = GetPlatformServices().GetDeviceProfileName();
    // FPS reports carry this name, so folding unlisted models into one value keeps the set of
    // reported devices fixed.
    return HasElement(KnownModels, Model) ? Model : "Unknown";
}
