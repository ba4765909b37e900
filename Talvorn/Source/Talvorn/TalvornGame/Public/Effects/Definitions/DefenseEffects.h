/*
 * Turns the data of a defensive effect into a buff on a fighter and into the text that describes
 * it. TBuffEffect::ApplyToCharacter adds the buff, hands it the value for the level and then calls
 * Configure, which an effect overrides when its buff needs more than that value. The text comes
 * from a template and from GetArguments, so an option that matters in the fight has to reach both
 * Configure and the text. Applying is const and works from the option fields and the parameters,
 * so a definition keeps no record of its fighters.
 */
#pragma once

#include "Effects/Buffs/DefenseBuffs.h"
#include "Effects/Buffs/OffenseBuffs.h"
#include "Effects/Buffs/OnHitBuffs.h"
#include "Effects/Definitions/DescribedEffectDefinition.h"

// The effects that protect a fighter. An empty list of attack types stands for all.

class UCharacterEffectDefinition_DamageMitigation : public TBuffEffect<UBuff_Damage> {
    // Super is UDescribedEffectDefinition here and skips the template in between, so the
    // constructor has to name TBuffEffect, its direct base. A call to Super::ApplyToCharacter
    // would likewise pass over the step that adds the buff.
    DECLARE_CLASS(UCharacterEffectDefinition_DamageMitigation, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DamageMitigation() : TBuffEffect("DamageMitigation", ECharacterEffectIcon::Defense) {}

    FAttackTypeList AttackTypes;

protected:
    // Runs after SetBuffValue and only when a buff was added, hence the reference. SetBuffValue
    // carries a single number, so the attack types have to travel this way.
    void Configure(UBuff_Damage& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
};

class UCharacterEffectDefinition_AdditionalBlockMitigation : public TBuffEffect<UBuff_AdditionalBlockMitigation> {
    DECLARE_CLASS(UCharacterEffectDefinition_AdditionalBlockMitigation, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_AdditionalBlockMitigation()
        : TBuffEffect("BlockMitigation", ECharacterEffectIcon::Block, EEffectValueStyle::Percent) {}
};

class UCharacterEffectDefinition_BlockEffectivenessChance
    : public TBuffEffect<UBuff_BlockEffectivenessChance, UChanceEffectDefinition> {
    // GetChance is not overridden, so the value is the chance and the block percentage is the
    // amount. The text calls that amount "val", the name that the base class uses for the value
    // itself.
    DECLARE_CLASS(UCharacterEffectDefinition_BlockEffectivenessChance, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_BlockEffectivenessChance()
        : TBuffEffect("BlockEffectChance", ECharacterEffectIcon::Block, "val") {}

    // Base and step, the pair that AtLevel takes. The steps are even: a step of 0.05 puts level 4
    // above level 1 by 3 * 0.05 = 0.15, and a step of 0 keeps the base at every level.
    float BlockDamagePercentage = 0.0f;
    float PerLevelBlockPercentChange = 0.0f;

protected:
    void Configure(UBuff_BlockEffectivenessChance& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
};

class UCharacterEffectDefinition_DamageShield : public TBuffEffect<UBuff_DamageShield> {
    DECLARE_CLASS(UCharacterEffectDefinition_DamageShield, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DamageShield() : TBuffEffect("DamageShield", ECharacterEffectIcon::DamageReflect) {}

protected:
    void Configure(UBuff_DamageShield& Buff, int32 Level) const override;
};

class UCharacterEffectDefinition_ReflectOnHit : public TBuffEffect<UBuff_ReflectOnHit, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_ReflectOnHit, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_ReflectOnHit()
        : TBuffEffect("ReflectOnHit", ECharacterEffectIcon::DamageReflect, "dmgVal") {}

    // Kept apart from the value, which is the chance here. ApplyToCharacter gives the buff just
    // that chance, so this second number depends on Configure.
    float DamageReflectionPercent = 0.0f;
    float ReflectionPerLevelChange = 0.0f;

protected:
    void Configure(UBuff_ReflectOnHit& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
};

class UCharacterEffectDefinition_Shielded : public TBuffEffect<UBuff_Shielded> {
    DECLARE_CLASS(UCharacterEffectDefinition_Shielded, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_Shielded() : TBuffEffect("Shielded", ECharacterEffectIcon::Shielded) {}
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

    // GetTemplate is not overridden, so every shield type shares the row "Shielded", and a
    // difference in wording has to come in through GetArguments.
    EShieldType ShieldType = EShieldType::Constant;

protected:
    void Configure(UBuff_Shielded& Buff, int32 Level) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;

private:
    // Takes no level, so the key depends on the definition alone. What changes with the level
    // belongs in GetShieldValue, which can be asked for the old and the new level in turn.
    FString GetShieldKey() const;
    FText GetShieldValue(int32 Level) const;
};

class UCharacterEffectDefinition_UnhittableChance : public TBuffEffect<UBuff_UnhittableChance> {
    DECLARE_CLASS(UCharacterEffectDefinition_UnhittableChance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_UnhittableChance()
        : TBuffEffect("UnhittableChance", ECharacterEffectIcon::Defense, EEffectValueStyle::Percent) {}

    FAttackTypeList AttackTypes;
    // A flag of its own is needed because an empty list stands for all: an empty
    // WhileAttackingTypes means any attack, and could not also mean that no attack is required.
    bool bOnlyWhileAttacking = false;
    FAttackTypeList WhileAttackingTypes;

protected:
    void Configure(UBuff_UnhittableChance& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    FText GetTemplate() const override;
};

/// A shield against those attacks, until the first of them has run its course.
class UCharacterEffectDefinition_UnhittableOnFirstAttack : public TBuffEffect<UBuff_Shielded> {
    // Uses the same buff class as the Shielded effect, so a change to UBuff_Shielded reaches both.
    DECLARE_CLASS(UCharacterEffectDefinition_UnhittableOnFirstAttack, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_UnhittableOnFirstAttack()
        : TBuffEffect("UnhittableOnFirst", ECharacterEffectIcon::Defense) {}
    FText GetDescriptionText(int32 InCurrentLevel, UCharacterCardData* InCharacterData) const override;

    FAttackTypeList AttackTypes;

protected:
    void Configure(UBuff_Shielded& Buff, int32) const override;
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;
    FText GetTemplate() const override { return GetAttackTypesText(AttackTypes, m_TextKey, false); }
};

// ---- Resistances

class UCharacterEffectDefinition_VictimCritMultiplier : public TBuffEffect<UBuff_VictimCritMultiplier> {
    // The value is all that this and the resistances after it hand over, so the template's empty
    // Configure is enough. The Percent style fixes how it is shown, whatever bIsPercentBoost says.
    DECLARE_CLASS(UCharacterEffectDefinition_VictimCritMultiplier, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_VictimCritMultiplier()
        : TBuffEffect("VictimCritReduction", ECharacterEffectIcon::Defense, EEffectValueStyle::Percent) {}
};

class UCharacterEffectDefinition_CritResistance : public TBuffEffect<UBuff_CritResistance> {
    DECLARE_CLASS(UCharacterEffectDefinition_CritResistance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_CritResistance()
        : TBuffEffect("CritResist", ECharacterEffectIcon::Resistance, EEffectValueStyle::Percent) {}
};

class UCharacterEffectDefinition_DOTResistance : public TBuffEffect<UBuff_DOTResistance> {
    DECLARE_CLASS(UCharacterEffectDefinition_DOTResistance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DOTResistance()
        : TBuffEffect("DOTResist", ECharacterEffectIcon::Resistance, EEffectValueStyle::Percent) {}
};

class UCharacterEffectDefinition_PowerDrainResistance : public TBuffEffect<UBuff_PowerDrainResistance> {
    DECLARE_CLASS(UCharacterEffectDefinition_PowerDrainResistance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_PowerDrainResistance()
        : TBuffEffect("DrainResist", ECharacterEffectIcon::Resistance, EEffectValueStyle::Percent) {}
};

class UCharacterEffectDefinition_StunResistance : public TBuffEffect<UBuff_StunResistance> {
    DECLARE_CLASS(UCharacterEffectDefinition_StunResistance, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_StunResistance()
        : TBuffEffect("StunResist", ECharacterEffectIcon::Resistance, EEffectValueStyle::Percent) {}
};

// ---- Immunities

class UCharacterEffectDefinition_CritImmunity : public TBuffEffect<UBuff_CritImmunity> {
    // The None style marks the immunity as the same at every level. ApplyToCharacter still calls
    // SetBuffValue, so the buff class needs that method even though the text shows no number.
    DECLARE_CLASS(UCharacterEffectDefinition_CritImmunity, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_CritImmunity()
        : TBuffEffect("CritImmunity", ECharacterEffectIcon::Immune, EEffectValueStyle::None) {}
};

class UCharacterEffectDefinition_DOTImmunity : public TBuffEffect<UBuff_DOTImmunity> {
    DECLARE_CLASS(UCharacterEffectDefinition_DOTImmunity, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_DOTImmunity()
        : TBuffEffect("DOTImmunity", ECharacterEffectIcon::Immune, EEffectValueStyle::None) {}
};

class UCharacterEffectDefinition_PowerDrainImmunity : public TBuffEffect<UBuff_PowerDrainImmunity> {
    DECLARE_CLASS(UCharacterEffectDefinition_PowerDrainImmunity, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_PowerDrainImmunity()
        : TBuffEffect("PowerDrainImmunity", ECharacterEffectIcon::Immune, EEffectValueStyle::None) {}
};

class UCharacterEffectDefinition_StunImmunity : public TBuffEffect<UBuff_StunImmunity> {
    DECLARE_CLASS(UCharacterEffectDefinition_StunImmunity, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_StunImmunity()
        : TBuffEffect("StunImmunity", ECharacterEffectIcon::Immune, EEffectValueStyle::None) {}
};

class UCharacterEffectDefinition_UnblockableImmunity : public TBuffEffect<UBuff_UnblockableImmunity> {
    DECLARE_CLASS(UCharacterEffectDefinition_UnblockableImmunity, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_UnblockableImmunity()
        : TBuffEffect("UnblockableImmunity", ECharacterEffectIcon::Immune, EEffectValueStyle::None) {}
};
