#pragma once

#include "Backend/Call.h"

// The fighter definitions that the start of a battle hands to the game.

FJsonArray DefinePlayerTeam(FCall& Call, const FJsonArray& Members);
/// A team that the player is lent, of entries {CharacterID, Level, StarRating}, with every skill at its first level.
FJsonArray DefineLentTeam(FCall& Call, const FJsonValue& Members);
FJsonArray DefineOpponents(FCall& Call, const FJsonValue& Battle, int64 Difficulty);
