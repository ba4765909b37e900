/*
 * Registers the damage and heal types for reflection and sets the rule flags of four damage types
 * in their constructors. Each of those starts from MakeIndirect, which turns on all seven flags,
 * and then clears its own exceptions; clearing them first would have no effect.
 */
#include "Combat/DamageTypes.h"

REFLECT(UDamageTypeCombat) {
    FIELDS(BypassesScratch, BypassesBlock, BypassesDefense, CanNotKO, DoesNotGeneratePower, CanNotCrit, CanNotReflect);
}
REFLECT(UDamageTypeMelee) {}
REFLECT(UDamageTypeProjectile) {}
REFLECT(UDamageTypeBeam) {}
REFLECT(UDamageTypeSuperMove) {}
REFLECT(UDamageTypeHazard) {}
REFLECT(UDamageTypeHazardDOT) {}
REFLECT(UDamageTypeDOT) {}
REFLECT(UDamageTypeHitAll) {}
REFLECT(UDamageTypeCertainDeath) {}
REFLECT(UDamageTypeDamageAura) {}
REFLECT(UDamageTypeDamageShield) {}
REFLECT(UDamageTypeReflect) {}

REFLECT(UHealType) {
    FIELDS(UnAdjustable);
}
REFLECT(UHealTypeCombatEffectHeal) {}
REFLECT(UHealTypeCombatEffectHOT) {}
REFLECT(UHealTypeDamageDoneToHealth) {}
REFLECT(UHealTypeDamageTakenToHealth) {}
REFLECT(UHealTypeHazard) {}
REFLECT(UHealTypeRegen) {}

void UDamageTypeCombat::MakeIndirect() {
    BypassesScratch = BypassesBlock = BypassesDefense = true;
    CanNotKO = DoesNotGeneratePower = CanNotCrit = CanNotReflect = true;
}

UDamageTypeHazardDOT::UDamageTypeHazardDOT() {
    MakeIndirect();
    CanNotCrit = false;
}

UDamageTypeDOT::UDamageTypeDOT() {
    MakeIndirect();
    CanNotCrit = false;
}

UDamageTypeHitAll::UDamageTypeHitAll() {
    MakeIndirect();
    CanNotReflect = false;
}

// Two exceptions here: this type may KO and may be reflected, while the three bypass flags,
// DoesNotGeneratePower and CanNotCrit stay set.
UDamageTypeCertainDeath::UDamageTypeCertainDeath() {
    MakeIndirect();
    CanNotKO = false;
    CanNotReflect = false;
}
