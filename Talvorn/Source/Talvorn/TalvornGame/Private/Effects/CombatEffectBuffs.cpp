/*
 * Registers the combat effect buffs; the cripple buff also reports whether an attack type is among
 * its disabled specials.
 */
#include "Effects/CombatEffectBuffs.h"

#include "Core/Containers.h"

REFLECT(UBuff_CombatEffectFury) {}
REFLECT(UBuff_CombatEffectArmored) {}
REFLECT(UBuff_CombatEffectSnare) {}

REFLECT(UBuff_CombatEffectCripple) {
    FUNCTIONS(AddSpecialToDisable);
}

bool UBuff_CombatEffectCripple::DisablesAttackType(ECombatAttackType Type) {
    return HasElement(DisabledSpecials, Type);
}
