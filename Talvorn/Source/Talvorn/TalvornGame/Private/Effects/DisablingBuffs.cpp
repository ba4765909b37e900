/*
 * Keeps the list of attack types that a buff takes away from a fighter; the other three disabling
 * buffs are only registered for reflection here.
 */
#include "Effects/DisablingBuffs.h"

#include "Core/Containers.h"

REFLECT(UBuff_DisableAttacks) {
    FUNCTIONS(AddAttackToDisable);
}

REFLECT(UBuff_DisableBlock) {}
REFLECT(UBuff_DisableSwap) {}
REFLECT(UBuff_DisableAutoMovement) {}

void UBuff_DisableAttacks::AddAttacksToDisable(const std::vector<ECombatAttackType>& AttacksToDisable) {
    for (const ECombatAttackType Type : AttacksToDisable) AddAttackToDisable(Type);
}

bool UBuff_DisableAttacks::DisablesAttackType(ECombatAttackType Type) {
    return HasElement(DisabledAttacks, Type);
}
