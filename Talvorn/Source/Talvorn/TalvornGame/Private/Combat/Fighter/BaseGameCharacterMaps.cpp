/*
 * Builds package paths for a character's cinematic maps, asks the world to stream them, and later
 * finds a level by name to change its state. The loaders refuse a name of None, and everything
 * that needs a world gives false or null without one.
 */
#include "Combat/Fighter/BaseGameCharacter.h"
#include "World/LevelStreaming.h"
#include "World/World.h"

namespace {

constexpr const char* MapsFolder = "/Game/EXPORTED/Maps/";

/// "Alpha_Beta_Super" of the kind "Supers" lies in Supers/Alpha_Beta.
FString MakeCharacterMapPath(const char* Kind, FName MapName) {
    const FString& Name = MapName.ToString();
    // Splits at the last underscore, so earlier ones stay in the folder name. A name without any,
    // such as "Alpha" of the kind "Supers", gets no subfolder and becomes
    // /Game/EXPORTED/Maps/Supers/Alpha.
    const size_t Split = Name.rfind('_');
    const FString Folder = Split == FString::npos ? FString() : Name.substr(0, Split) + "/";
    return MapsFolder + FString(Kind) + "/" + Folder + Name;
}

bool LoadCharacterMap(const UObject* WorldContext, const char* Kind, FName MapName, bool bMakeVisible) {
    return !MapName.IsNone() &&
           ABaseGameCharacter::StreamMapPackage(WorldContext, MakeCharacterMapPath(Kind, MapName), bMakeVisible);
}

}  // namespace

bool ABaseGameCharacter::LoadSuperMap(const UObject* WorldContext, FName MapName) {
    return LoadCharacterMap(WorldContext, "Supers", MapName, false);
}

bool ABaseGameCharacter::LoadCombatIntroMap(const UObject* WorldContext, FName MapName) {
    return LoadCharacterMap(WorldContext, "CombatIntros", MapName, false);
}

// Requested visible at once, unlike the super, intro and clash maps, which load hidden and have to
// be shown later, for example through SetStreamingLevelState.
bool ABaseGameCharacter::LoadVictoryMap(const UObject* WorldContext, FName MapName) {
    return LoadCharacterMap(WorldContext, "Victories", MapName, true);
}

bool ABaseGameCharacter::LoadClashMap(const UObject* WorldContext, FName MapName) {
    return LoadCharacterMap(WorldContext, "Clash", MapName, false);
}

// The folder is used as given, with no subfolder taken from the map name.
bool ABaseGameCharacter::LoadMapInFolder(const UObject* WorldContext, const FString& Folder, FName MapName) {
    return !MapName.IsNone() && StreamMapPackage(WorldContext, MapsFolder + Folder + "/" + MapName.ToString(), true);
}

bool ABaseGameCharacter::StreamMapPackage(const UObject* WorldContext, const FString& PackagePath, bool bMakeVisible) {
    UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
    return World && World->StreamLevel(PackagePath, bMakeVisible);
}

ULevelStreaming* ABaseGameCharacter::FindStreamingLevel(FName LevelName, const UWorld* World) {
    return World && !LevelName.IsNone() ? World->FindStreamingLevel(LevelName.ToString()) : nullptr;
}

ULevelStreaming* ABaseGameCharacter::SetStreamingLevelState(const UObject* WorldContext, FName LevelName,
                                                            bool bShouldBeLoaded, bool bShouldBeVisible) {
    ULevelStreaming* Streaming = FindStreamingLevel(LevelName, WorldContext ? WorldContext->GetWorld() : nullptr);
    if (!Streaming) return nullptr;

    Streaming->bShouldBeLoaded = bShouldBeLoaded;
    Streaming->bShouldBeVisible = bShouldBeVisible;
    // Unloading also asks for the level's removal, and asking for it to be loaded again withdraws
    // that request.
    Streaming->bIsRequestingUnloadAndRemoval = !bShouldBeLoaded;
    return Streaming;
}
