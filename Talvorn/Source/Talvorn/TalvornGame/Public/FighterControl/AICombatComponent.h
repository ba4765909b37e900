#pragma once

#include "Combat/CharacterDefinition.h"
#include "FighterControl/CombatComponent.h"

/// Drives an opponent's fighter, or a player's fighter on auto play.
class UAICombatComponent : public UCombatComponent {
    DECLARE_CLASS(UAICombatComponent, UCombatComponent)
public:
    FAIBehaviorDefinition BehaviorDefinition;
};
