#pragma once

#include "Object/Object.h"

// What achievements and daily missions have in common.

/// Complete means that the target is reached, and that its rewards wait to be claimed.
DECLARE_ENUM(EObjectiveState, Incomplete, Complete, Claimed);

/// Announces the queued objectives in order, unless nobody listens: then they wait for a later call.
template <class TObjective>
void AnnounceObjectives(std::vector<TObjective>& Queue, const TEvent<TObjective>& Event) {
    if (!Event.IsBound()) return;
    for (const TObjective Objective : std::exchange(Queue, {})) Event.Broadcast(Objective);
}
