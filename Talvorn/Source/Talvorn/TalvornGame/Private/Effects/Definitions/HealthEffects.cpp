/*
 * Sets up buffs that restore health, and describes them. Each Configure copies level-dependent
 * chances or percentages onto a buff, and the text methods derive their numbers from the same
 * formulas. Chances with their own base and step go through AtLevel, so they are 0 below level 1.
 */
#include "Effects/Definitions/HealthEffects.h"

REFLECT(UCharacterEffectDefinition_DamageDoneToHealth) {
    FIELDS(PercentageDamageToHealth, DamageToHealthPerLevelChange);
}

void UCharacterEffectDefinition_DamageDoneToHealth::Configure(UBuff_DamageDoneToHealth& Buff, int32 Level) const {
    // GetAmountText repeats this formula, so a change to the scaling has to be made in both.
    Buff.SetPercentageToHealth(AtLevel(Level, PercentageDamageToHealth, DamageToHealthPerLevelChange));
}

FText UCharacterEffectDefinition_DamageDoneToHealth::GetAmountText(int32 Level) const {
    return GetPercentText(AtLevel(Level, PercentageDamageToHealth, DamageToHealthPerLevelChange));
}

REFLECT(UCharacterEffectDefinition_DamageTakenToHealth) {
    FIELDS(ToHealthChance, ChancePerLevelChange);
}

void UCharacterEffectDefinition_DamageTakenToHealth::Configure(UBuff_DamageTakenToHealth& Buff, int32 Level) const {
    // Two scales are at work: the chance comes from this class's own fields, the converted share
    // from the effect's main value.
    Buff.SetToHealthChance(GetChance(Level));
    Buff.SetPercentageToHealth(GetValueAtLevel(Level));
}

float UCharacterEffectDefinition_DamageTakenToHealth::GetChance(int32 Level) const {
    return AtLevel(Level, ToHealthChance, ChancePerLevelChange);
}

FText UCharacterEffectDefinition_DamageTakenToHealth::GetAmountText(int32 Level) const {
    return GetPercentText(GetValueAtLevel(Level));
}

REFLECT(UCharacterEffectDefinition_HealOnAttack) {
    FIELDS(AttackTypes, ChanceToHeal, HealChancePerLevelChange);
}

void UCharacterEffectDefinition_HealOnAttack::Configure(UBuff_HealOnAttack& Buff, int32 Level) const {
    // The attack list is passed twice: once as the buff's own filter and once in the hit trigger
    // below. Both have to stay in step.
    Buff.AddSpecificAttackTypes(AttackTypes);
    Buff.SetToHealChance(GetChance(Level));
    Buff.SetIsPercentEffect(bIsPercentBoost);
    Buff.AddTriggerOnAttackHit({.AttackTypes = AttackTypes});
    Buff.SetNumberOfTriggerEvents(-1);
}

float UCharacterEffectDefinition_HealOnAttack::GetChance(int32 Level) const {
    return AtLevel(Level, ChanceToHeal, HealChancePerLevelChange);
}

REFLECT(UCharacterEffectDefinition_HealOnTagOut) {
    FIELDS(ChanceToHeal, HealChancePerLevelChange);
}

void UCharacterEffectDefinition_HealOnTagOut::Configure(UBuff_HealOnTagOut& Buff, int32 Level) const {
    Buff.SetIsPercentBased(bIsPercentBoost);
    // The same GetChance result is available to the text code, so the chance scaling lives in one
    // place.
    Buff.SetHealChance(GetChance(Level));
}

float UCharacterEffectDefinition_HealOnTagOut::GetChance(int32 Level) const {
    return AtLevel(Level, ChanceToHeal, HealChancePerLevelChange);
}

REFLECT(UCharacterEffectDefinition_HealingEffectivenessBoost) {}

REFLECT(UCharacterEffectDefinition_HealthRegen) {
    FIELDS(bActiveRegen);
}

// The conditional picks which of the two rates is assigned; the other is left as the buff had it.
// bActiveRegen also selects the "InCombat" or "TaggedOut" wording in GetArguments, which keeps
// text and behaviour aligned.
void UCharacterEffectDefinition_HealthRegen::Configure(UBuff_HealthRegen& Buff, int32 Level) const {
    (bActiveRegen ? Buff.FlatRate.Active : Buff.FlatRate.Inactive) = GetValueAtLevel(Level);
}

FFormatNamedArguments UCharacterEffectDefinition_HealthRegen::GetArguments(int32 Level,
                                                                           const UCharacterCardData*) const {
    return {{"val", GetStyledValue(Level)}, {"options", GetEffectText(bActiveRegen ? "InCombat" : "TaggedOut")}};
}
