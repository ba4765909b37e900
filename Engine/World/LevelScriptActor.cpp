/*
 * Finds actors by name for a level's script and passes on its streaming requests. The script's own
 * level is searched before the world, so a name used in several levels means the nearest one.
 */
#include "World/LevelScriptActor.h"

#include "World/Level.h"
#include "World/LevelStreaming.h"
#include "World/World.h"

REFLECT(ALevelScriptActor) {
    FUNCTIONS(FindActor, LoadStreamLevel, UnloadStreamLevel);
}

AActor* ALevelScriptActor::FindActor(FName ActorName) const {
    AActor* Own = GetLevel()->FindActor(ActorName);
    return Own ? Own : GetWorld()->FindActor(ActorName);
}

UObject* ALevelScriptActor::FindScriptMember(FName MemberName) const {
    return GetLevel() ? GetLevel()->FindActor(MemberName) : nullptr;
}

void ALevelScriptActor::LoadStreamLevel(const FString& LevelName, bool bMakeVisible) {
    const ULevelStreaming* Known = GetWorld()->FindStreamingLevel(LevelName);
    // A known sub-level is requested by its full package name, since LevelName may be only the end
    // of it.
    if (!GetWorld()->StreamLevel(Known ? Known->GetPackageName() : LevelName, bMakeVisible)) {
        LogError("There is no level {} to stream in", LevelName);
    }
}

void ALevelScriptActor::UnloadStreamLevel(const FString& LevelName) {
    if (ULevelStreaming* Level = GetWorld()->FindStreamingLevel(LevelName)) {
        // Only the request changes here; the level stays until its next Update.
        Level->bShouldBeLoaded = false;
        Level->bShouldBeVisible = false;
    }
}
