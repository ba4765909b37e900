/*
 * Puts healing buffs on a fighter and describes them. Most of these effects pair a chance with an
 * amount, but the value that ApplyToCharacter sets is the chance in some and the amount in others.
 * Which one it is shows in the overrides: an effect that overrides GetChance keeps its chance in
 * separate fields, which Configure has to pass on.
 */
#pragma once

#include "Effects/Buffs/HealthBuffs.h"
#include "Effects/Definitions/DescribedEffectDefinition.h"

// The effects that give health back.

class UCharacterEffectDefinition_DamageDoneToHealth
    : public TBuffEffect<UBuff_DamageDoneToHealth, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_DamageDoneToHealth, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_DamageDoneToHealth()
        : TBuffEffect("DamageDoneToHealth", ECharacterEffectIcon::Health, "dmgVal") {}

    // The amount, since the inherited GetChance already returns the value as the chance.
    float PercentageDamageToHealth = 0.0f;
    float DamageToHealthPerLevelChange = 0.0f;

protected:
    void Configure(UBuff_DamageDoneToHealth& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
};

class UCharacterEffectDefinition_DamageTakenToHealth
    : public TBuffEffect<UBuff_DamageTakenToHealth, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_DamageTakenToHealth, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_DamageTakenToHealth()
        : TBuffEffect("DamageTakenToHealth", ECharacterEffectIcon::Health, "dmgVal") {}

    // The reverse of DamageDoneToHealth: the chance has its own base and step, which leaves the
    // value to be the amount. GetAmountText is overridden too, so neither default of
    // UChanceEffectDefinition is in use.
    float ToHealthChance = 0.0f;
    float ChancePerLevelChange = 0.0f;

protected:
    void Configure(UBuff_DamageTakenToHealth& Buff, int32 Level) const override;
    float GetChance(int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
};

class UCharacterEffectDefinition_HealOnAttack : public TBuffEffect<UBuff_HealOnAttack, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_HealOnAttack, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_HealOnAttack() : TBuffEffect("HealOnAttack", ECharacterEffectIcon::Health, "val") {}

    FAttackTypeList AttackTypes;
    // The value is the amount healed, and the inherited GetAmountText shows it through
    // GetValueText as "val". Swapping the two numbers would need a change in Configure, GetChance
    // and the text together.
    float ChanceToHeal = 0.0f;
    float HealChancePerLevelChange = 0.0f;

protected:
    void Configure(UBuff_HealOnAttack& Buff, int32 Level) const override;
    float GetChance(int32 Level) const override;
    FText GetOptionsText() const override { return ForAttacks(AttackTypes); }
};

class UCharacterEffectDefinition_HealOnTagOut : public TBuffEffect<UBuff_HealOnTagOut, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_HealOnTagOut, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_HealOnTagOut() : TBuffEffect("HealOnTagOut", ECharacterEffectIcon::Health, "val") {}

    float ChanceToHeal = 0.0f;
    float HealChancePerLevelChange = 0.0f;

protected:
    void Configure(UBuff_HealOnTagOut& Buff, int32 Level) const override;
    float GetChance(int32 Level) const override;
};

class UCharacterEffectDefinition_HealingEffectivenessBoost : public TBuffEffect<UBuff_HealingEffectivenessBoost> {
    // Passes on nothing but the value, so the template's steps are enough.
    DECLARE_CLASS(UCharacterEffectDefinition_HealingEffectivenessBoost, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_HealingEffectivenessBoost()
        : TBuffEffect("HealingEffectiveness", ECharacterEffectIcon::Health, EEffectValueStyle::Percent) {}
};

class UCharacterEffectDefinition_HealthRegen : public TBuffEffect<UBuff_HealthRegen> {
    DECLARE_CLASS(UCharacterEffectDefinition_HealthRegen, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_HealthRegen()
        : TBuffEffect("HealthRegen", ECharacterEffectIcon::Health, EEffectValueStyle::Percent) {}

    // One value serves both kinds of regeneration, so this flag has to reach the buff through
    // Configure and the text through GetArguments.
    bool bActiveRegen = false;

protected:
    void Configure(UBuff_HealthRegen& Buff, int32 Level) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
};
