#pragma once

#include "Combat/CombatTypes.h"

#include <functional>

class UBuffComponent;

/// What a buff does to a fighter whom its owner has hit.
using FEnemyHitAction = std::function<bool(UBuffComponent* Buff, ACombatCharacter* Enemy)>;

// The punishments of two fight modifiers for a stunned fighter. Neither stacks: a further hit starts the time anew.

FEnemyHitAction MakeAddDOTAction(float DOTDamage, float DOTDuration);
FEnemyHitAction MakeDisableAttacksAction(std::vector<ECombatAttackType> AttacksDisabled, float Duration);
