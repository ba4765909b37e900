/*
 * Translates defensive effect definitions into configured buffs and into the texts that describe
 * them. Configure copies a definition's fields and level-dependent values into the buff, while
 * GetArguments, GetAmountText and GetTemplate supply the matching description. Both sides compute
 * their numbers from the same fields and level, so a change to one has to be made in the other or
 * the text will no longer match the effect.
 */
#include "Effects/Definitions/DefenseEffects.h"

REFLECT(UCharacterEffectDefinition_DamageMitigation) {
    FIELDS(AttackTypes);
}

void UCharacterEffectDefinition_DamageMitigation::Configure(UBuff_Damage& Buff, int32) const {
    // UBuff_Damage serves both directions; with this flag off it answers for damage its owner
    // takes and returns zero for damage dealt.
    Buff.bIsOutgoing = false;
    Buff.SetIsPercentBased(bIsPercentBoost);
    Buff.AddSpecificAttackTypes(AttackTypes);
}

FFormatNamedArguments UCharacterEffectDefinition_DamageMitigation::GetArguments(int32 Level,
                                                                                const UCharacterCardData*) const {
    return {{"val", GetStyledValue(Level)}, {"options", ForAttacks(AttackTypes)}};
}

REFLECT(UCharacterEffectDefinition_AdditionalBlockMitigation) {}

REFLECT(UCharacterEffectDefinition_BlockEffectivenessChance) {
    FIELDS(BlockDamagePercentage, PerLevelBlockPercentChange);
}

void UCharacterEffectDefinition_BlockEffectivenessChance::Configure(UBuff_BlockEffectivenessChance& Buff,
                                                                    int32 Level) const {
    // The block percentage scales with its own base and step, separate from the effect's main
    // value. GetAmountText repeats this calculation for display.
    Buff.BlockDamagePercentage = AtLevel(Level, BlockDamagePercentage, PerLevelBlockPercentChange);
}

FText UCharacterEffectDefinition_BlockEffectivenessChance::GetAmountText(int32 Level) const {
    return GetPercentText(AtLevel(Level, BlockDamagePercentage, PerLevelBlockPercentChange));
}

REFLECT(UCharacterEffectDefinition_DamageShield) {}

void UCharacterEffectDefinition_DamageShield::Configure(UBuff_DamageShield& Buff, int32 Level) const {
    // The level value goes to one of two settings. As a percent it is a share of the hit and stays
    // fractional; as a flat amount it is rounded to a whole number, so 12.6 becomes 13. The buff
    // prefers a positive fixed amount, so a flat value that rounds to 0 does not take precedence
    // over the share.
    if (bIsPercentBoost) {
        Buff.SetDamageReflectionPercent(GetValueAtLevel(Level));
    } else {
        Buff.SetDamageAmount(RoundToInt(GetValueAtLevel(Level)));
    }
}

REFLECT(UCharacterEffectDefinition_ReflectOnHit) {
    FIELDS(DamageReflectionPercent, ReflectionPerLevelChange);
}

void UCharacterEffectDefinition_ReflectOnHit::Configure(UBuff_ReflectOnHit& Buff, int32 Level) const {
    // The level sets the reflected share here from its own pair of fields, not from the effect's
    // main value.
    Buff.SetDamageReflectionPercent(AtLevel(Level, DamageReflectionPercent, ReflectionPerLevelChange));
}

FText UCharacterEffectDefinition_ReflectOnHit::GetAmountText(int32 Level) const {
    return GetPercentText(AtLevel(Level, DamageReflectionPercent, ReflectionPerLevelChange));
}

REFLECT(UCharacterEffectDefinition_Shielded) {
    FIELDS(ShieldType);
}

FText UCharacterEffectDefinition_Shielded::GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel,
                                                                     UCharacterCardData*) const {
    // A constant shield has no amount or time to compare, so the full description for the new
    // level is shown.
    if (ShieldType == EShieldType::Constant) return GetDescriptionText(InNewLevel, nullptr);
    const FString Value = ShieldType == EShieldType::Timed ? "Time" : "Val";
    // Both the text key and the argument names depend on the kind. A timed shield uses
    // "TimedShield_LevelUp" with oldTime and newTime; a percent absorb shield uses
    // "AbsorbShield_Percent_LevelUp" with oldVal and newVal. The stored texts must use these exact
    // names.
    return GetEffectText(FName(GetShieldKey() + "_LevelUp"), {{"old" + Value, GetShieldValue(InCurrentLevel)},
                                                              {"new" + Value, GetShieldValue(InNewLevel)}});
}

void UCharacterEffectDefinition_Shielded::Configure(UBuff_Shielded& Buff, int32 Level) const {
    // The one level value has two meanings: SetShield takes it as a duration for a timed shield
    // and as a capacity for an absorbing one.
    Buff.SetShield(ShieldType, bIsPercentBoost, GetValueAtLevel(Level));
}

FFormatNamedArguments UCharacterEffectDefinition_Shielded::GetArguments(int32 Level, const UCharacterCardData*) const {
    // Formatting happens in two steps: the value is put into the shield's own text first, and the
    // result becomes one argument of the outer template.
    return {{"shieldTxt", FText::Format(GetEffectText(FName(GetShieldKey())), GetShieldValue(Level))}};
}

FString UCharacterEffectDefinition_Shielded::GetShieldKey() const {
    // The percent switch matters only for absorbing shields. GetLevelUpDescriptionText appends its
    // suffix to these keys, so renaming one affects two texts.
    if (ShieldType == EShieldType::AbsorbDamage)
        return bIsPercentBoost ? "AbsorbShield_Percent" : "AbsorbShield_Absolute";
    return ShieldType == EShieldType::Timed ? "TimedShield" : "ConstantShield";
}

FText UCharacterEffectDefinition_Shielded::GetShieldValue(int32 Level) const {
    // A duration is shown as a plain number even when bIsPercentBoost is set.
    return ShieldType == EShieldType::Timed ? FText::AsNumber(GetValueAtLevel(Level)) : GetValueText(Level);
}

REFLECT(UCharacterEffectDefinition_UnhittableChance) {
    FIELDS(AttackTypes, bOnlyWhileAttacking, WhileAttackingTypes);
}

void UCharacterEffectDefinition_UnhittableChance::Configure(UBuff_UnhittableChance& Buff, int32) const {
    // AttackTypes limits which incoming attacks count, while WhileAttackingTypes limits what the
    // victim is doing at that moment. The second list has an effect only together with
    // bOnlyWhileAttacking.
    Buff.SetOnlyWhileAttacking(bOnlyWhileAttacking);
    Buff.AddSpecificAttackTypes(AttackTypes);
    for (const ECombatAttackType Type : WhileAttackingTypes) Buff.AddSpecificWhileAttackingType(Type);
}

FFormatNamedArguments UCharacterEffectDefinition_UnhittableChance::GetArguments(int32 Level,
                                                                                const UCharacterCardData*) const {
    return {{"attack", FText()},
            {"chance", GetStyledValue(Level)},
            {"options", GetAttackTypesText(WhileAttackingTypes, "WhileAttacking", false)}};
}

FText UCharacterEffectDefinition_UnhittableChance::GetTemplate() const {
    // With attack types listed, the template is built from them and the text key; otherwise the
    // default one is used.
    return AttackTypes.empty() ? Super::GetTemplate() : GetAttackTypesText(AttackTypes, m_TextKey, true);
}

REFLECT(UCharacterEffectDefinition_UnhittableOnFirstAttack) {
    FIELDS(AttackTypes);
}

FText UCharacterEffectDefinition_UnhittableOnFirstAttack::GetDescriptionText(
    int32 InCurrentLevel, UCharacterCardData* InCharacterData) const {
    // The value is a count of attacks, and one that rounds to 0, such as 0.4, gives an empty
    // description.
    if (RoundToInt(GetValueAtLevel(InCurrentLevel)) == 0) return {};
    return Super::GetDescriptionText(InCurrentLevel, InCharacterData);
}

void UCharacterEffectDefinition_UnhittableOnFirstAttack::Configure(UBuff_Shielded& Buff, int32) const {
    // The filter and the expiry flags work as a pair: the filter limits the shield to the listed
    // attacks, and the flags end it once such an attack is over. An empty list leaves the shield
    // open to any attack type and sets no expiry here.
    Buff.AddSpecificAttackTypes(AttackTypes);
    for (const ECombatAttackType Type : AttackTypes) {
        switch (Type) {
            case ECombatAttackType::SpecialAttack1: Buff.SetExpiresOnEnemySpecialAttack1End(true); break;
            case ECombatAttackType::SpecialAttack2: Buff.SetExpiresOnEnemySpecialAttack2End(true); break;
            case ECombatAttackType::SpecialAttack3: Buff.SetExpiresOnEnemySpecialAttack3End(true); break;
            case ECombatAttackType::SuperMove: Buff.SetExpiresOnEnemySuperMoveEnd(true); break;
            // Types other than the three specials and the super move share this one flag, so
            // listing several of them sets it again with no further effect.
            default: Buff.SetExpiresOnEnemyComboEnd(true);
        }
    }
}

FFormatNamedArguments UCharacterEffectDefinition_UnhittableOnFirstAttack::GetArguments(
    int32 Level, const UCharacterCardData*) const {
    const int32 Count = RoundToInt(GetValueAtLevel(Level));
    // A count below 2 is left out, so the sentence can read without a number. From 2 on the
    // trailing space separates it from the next word: 2.6 becomes "3 ". The template must
    // therefore not add a space of its own.
    return {{"val", Count < 2 ? FString() : FText::AsNumber(Count).ToString() + " "}};
}

REFLECT(UCharacterEffectDefinition_VictimCritMultiplier) {}
REFLECT(UCharacterEffectDefinition_CritResistance) {}
REFLECT(UCharacterEffectDefinition_DOTResistance) {}
REFLECT(UCharacterEffectDefinition_PowerDrainResistance) {}
REFLECT(UCharacterEffectDefinition_StunResistance) {}
REFLECT(UCharacterEffectDefinition_CritImmunity) {}
REFLECT(UCharacterEffectDefinition_DOTImmunity) {}
REFLECT(UCharacterEffectDefinition_PowerDrainImmunity) {}
REFLECT(UCharacterEffectDefinition_StunImmunity) {}
REFLECT(UCharacterEffectDefinition_UnblockableImmunity) {}
