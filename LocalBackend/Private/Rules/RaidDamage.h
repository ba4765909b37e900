#pragma once

#include "Backend/Call.h"

// The game reports what a raid fight took off the enemy, so each report is held to what the team that fought could
// have dealt in it.

/// The most damage that these fighters' definitions, as the fight's start gave them, can report from one raid fight
/// against an enemy with so much health left: no more than the team deals in the fight's time limit, and no more
/// than the enemy's health and one last blow beyond it.
int64 MostRaidDamage(const FJsonArray& Fighters, int64 EnemyHealthLeft);
