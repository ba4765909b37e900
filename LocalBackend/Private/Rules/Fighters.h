#pragma once

#include "Backend/Call.h"

// The fighter definitions that the start of a battle hands to the game.

FJsonArray DefinePlayerTeam(FCall& Call, const FJsonArray& Members);
FJsonArray DefineOpponents(FCall& Call, const FJsonValue& Battle, int64 Difficulty);
