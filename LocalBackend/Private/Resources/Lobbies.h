#pragma once

#include "Core/Json.h"

class FTransaction;

/// The standing lobbies of the sample data, then those that players have made. Each has "id", "name",
/// "template_slug" and "max_occupants".
FJsonArray GetAllLobbies(FTransaction& Transaction);
