/*
 * Registers the fields of a map, its placed actors and its sub-levels for reflection.
 */
#include "World/Map.h"

#include "World/GameMode.h"
#include "World/LevelScriptActor.h"

REFLECT(FPlacedActor) {
    FIELDS(Name, Actor, Location, Rotation, Scale);
}
REFLECT(FMapSubLevel) {
    FIELDS(Path, bLoaded, bVisible);
}
REFLECT(UMap) {
    FIELDS(GameMode, LevelScript, Actors, SubLevels);
}
