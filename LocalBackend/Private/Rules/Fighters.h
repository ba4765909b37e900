#pragma once

#include "Backend/Call.h"

// The fighter definitions that the start of a battle hands to the game.

FJsonArray DefinePlayerTeam(FCall& Call, const FJsonArray& Members);
/// One fighter of that character, level and star rating, before skills, gear and behaviour.
FJsonObject DefineFighter(FCall& Call, const FString& Id, int64 Level, int64 Stars);
/// A team that the player is lent, of entries {CharacterID, Level, StarRating}, with every skill at its first level.
FJsonArray DefineLentTeam(FCall& Call, const FJsonValue& Members);
FJsonArray DefineOpponents(FCall& Call, const FJsonValue& Battle, int64 Difficulty);
