#pragma once

#include "Object/Object.h"

class AActor;
class AGameMode;
class ALevelScriptActor;

/// One actor of a map. Its settings are the defaults of its class, which a map usually derives on the spot.
struct FPlacedActor {
    DECLARE_STRUCT(FPlacedActor)

    FName Name;
    TSubclassOf<AActor> Actor;
    FVector Location;
    FRotator Rotation;
    FVector Scale{1.0f, 1.0f, 1.0f};
};

/// A sub-level that comes with a map.
struct FMapSubLevel {
    DECLARE_STRUCT(FMapSubLevel)

    FString Path;
    bool bLoaded = false;
    bool bVisible = false;
};

/// The asset that a level is made from. The game mode and the sub-levels count only for the map that is opened.
class UMap : public UObject {
    DECLARE_CLASS(UMap, UObject)
public:
    TSubclassOf<AGameMode> GameMode;
    TSubclassOf<ALevelScriptActor> LevelScript;
    std::vector<FPlacedActor> Actors;
    std::vector<FMapSubLevel> SubLevels;
};
