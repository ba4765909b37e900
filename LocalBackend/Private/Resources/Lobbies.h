#pragma once

#include <map>

#include "Core/Json.h"

class FTransaction;

/// The places of every lobby that players have made, by its id: for a copy that is kept elsewhere and told of each
/// lobby made after.
std::map<FString, int64, std::less<>> GetMadeLobbyPlaces(FTransaction& Transaction);

/// A database written while every made lobby was kept in one shared list has that list moved into the lobbies' own
/// rows, in the order they were made, and the list is gone after; without it, nothing happens.
void MoveListedLobbiesToTheirRows(FTransaction& Transaction);
