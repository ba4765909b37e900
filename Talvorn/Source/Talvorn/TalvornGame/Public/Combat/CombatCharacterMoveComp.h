#pragma once

#include "World/MovementComponent.h"

/// Moves a fighter by its root motion, or as a throw pulls it, and has the combat line keep it in bounds.
class UCombatCharacterMoveComp : public UCharacterMovementComponent {
    DECLARE_CLASS(UCombatCharacterMoveComp, UCharacterMovementComponent)
public:
    UCombatCharacterMoveComp();

protected:
    void PhysCustom(float DeltaTime) override;
};
