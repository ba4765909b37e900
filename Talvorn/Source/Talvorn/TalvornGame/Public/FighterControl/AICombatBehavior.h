#pragma once

#include "Object/Object.h"

/// Chooses an AI fighter's attacks.
class UAICombatBehavior : public UObject {
    DECLARE_CLASS(UAICombatBehavior, UObject)
};

/// Decides when an AI fighter tags out, and how much it wants to come in.
class UAICombatSwapBehavior : public UObject {
    DECLARE_CLASS(UAICombatSwapBehavior, UObject)
};
