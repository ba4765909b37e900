#pragma once

#include "Combat/CombatEnums.h"

// Attacks name their amounts, and the game data holds the numbers.

/// A custom amount, when one is given, takes the place of the named one.
float GetDamageValue(EGameDamageAmount Amount, float CustomAmount = 0.0f);
float GetPowerDamageValue(EGamePowerDamageAmount Amount);
