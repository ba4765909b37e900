#pragma once

#include "Backend/Call.h"

// The game reports what a raid fight took off the enemy, so each report is held to what the team that fought could
// have dealt in it: in the time it has fought, and against the health the enemy had left.

/// What one raid fight may report, fixed when it starts from the fighters' definitions as the start gave them.
struct FRaidDamageBound {
    static FRaidDamageBound For(FCall& Call, const FJsonArray& Fighters, int64 EnemyHealthLeft);

    /// The most that a report may give once the fight has lasted so long: what the team deals in that time, and no
    /// more than the enemy's health and one last blow beyond it. The server's clock holds whole seconds, so a fight
    /// may count a second more than it lasted; a player has one fight at a time, so that second is not gained again.
    int64 MostAfter(FTimespan Fought) const;

    /// The most that the whole team deals in a second.
    double PerSecond = 0.0;
    /// The enemy's health left and the team's hardest single blow.
    int64 Ceiling = 0;
};
