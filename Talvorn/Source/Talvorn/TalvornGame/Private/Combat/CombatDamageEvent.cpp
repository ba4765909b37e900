/*
 * Registers the records for hits, heals and effects over time, and gives damage events a damage
 * type to read and a way to drop their reactions.
 */
#include "Combat/CombatDamageEvent.h"

#include "Combat/DamageTypes.h"

REFLECT(FCombatEffectDefinition) {
    FIELDS(CombatEffectType, BaseChance, BaseDuration, BaseValue, ApplyToTeam, SpecialsAffected, ChancePerLevel,
           DurationPerLevel, ValuePerLevel);
}

REFLECT(FCombatDamageEvent) {
    FIELDS(DamageTypeClass, AttackType, ElementType, ReactionType, BlockReactionType, AdditionalCritChance,
           AdditionalLethalChance, AdditionalStunChance, StunDuration, Unblockable, Unresistable, Unadjustable,
           CanKODuringThrow, CanNotKO, ArmorPiercing, CombatEffectDefinition);
}

REFLECT(FCombatHealEvent) {
    FIELDS(HealTypeClass, AttackType);
}

REFLECT(FDOTDefinition) {
    FIELDS(Duration, DamageAmount, DamageHealthPercent, CustomDamage, DamageEvent, DoNotScaleDamage, DOTLoopingEffects);
}

REFLECT(FHOTDefinition) {
    FIELDS(Duration, HealAmount, HealthPercent, HealEvent, HOTLoopingEffects);
}

// An event without a class falls back to the defaults of UDamageTypeCombat, so callers get a valid
// reference and need no null check.
const UDamageTypeCombat& FCombatDamageEvent::GetDamageType() const {
    const UDamageTypeCombat* Type = DamageTypeClass.GetDefaultObject();
    return Type ? *Type : *GetDefault<UDamageTypeCombat>();
}

// Clears the normal and the block reaction together, so neither remains; damage type, chances and
// effects stay.
void FCombatDamageEvent::ClearReactions() {
    ReactionType = ECombatReactionType::None;
    BlockReactionType = ECombatBlockReactionType::None;
}
