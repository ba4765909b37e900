#pragma once

#include "Combat/CharacterDefinition.h"
#include "GameEnums.h"

class UCharacterLibrary;
struct FOrvexResponse;

// Turns the back end's answer to a battle start into the set-up of the next fight, in the persistent game data.

/// Replaces both teams and the mode, and leaves no fight modifiers.
void SetUpFightTeams(EGameModeType Mode, std::vector<FCharacterDefinition> Players,
                     std::vector<FCharacterDefinition> Opponents, const UCharacterLibrary& Characters);

/// The map to open for a battle whose data names this one.
FString GetFightMapName(const FString& MapName);

/// Takes the teams and the fight modifiers from the reply, and gives the map to open.
FString SetUpFightFromReply(EGameModeType Mode, const FOrvexResponse& Response, const UCharacterLibrary& Characters);
