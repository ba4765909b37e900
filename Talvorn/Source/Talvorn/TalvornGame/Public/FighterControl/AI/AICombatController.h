#pragma once

#include "World/Controller.h"

/// Possesses an opponent's fighter. The decisions are its combat component's.
class AAICombatController : public AController {
    DECLARE_CLASS(AAICombatController, AController)
};
