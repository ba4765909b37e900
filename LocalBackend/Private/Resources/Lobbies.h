#pragma once

#include <optional>

#include "Core/Json.h"

class FTransaction;

/// The standing lobbies of the sample data, then those that players have made. Each has "id", "name",
/// "template_slug" and "max_occupants".
FJsonArray GetAllLobbies(FTransaction& Transaction);
/// The places of the lobby of that id, found by it; none when there is no such lobby.
std::optional<int64> FindLobbyPlaces(FTransaction& Transaction, const FString& LobbyId);
