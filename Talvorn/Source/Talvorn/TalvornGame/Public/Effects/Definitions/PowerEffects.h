/*
 * Each definition pairs a character effect with the buff type named in its TBuffEffect base, and
 * its constructor hands that base a text key, an icon and in most cases a value style or argument
 * name. Where Configure is overridden, it receives the buff and the level, so the class's own
 * fields can shape the buff. The text overrides take the same level, so a change to how a field
 * grows has to reach both the buff and the description.
 */
#pragma once

#include "Effects/Buffs/PowerBuffs.h"
#include "Effects/Definitions/DescribedEffectDefinition.h"

// The effects that act on the teams' power.

class UCharacterEffectDefinition_PowerGenRate : public TBuffEffect<UBuff_PowerGenRate> {
    DECLARE_CLASS(UCharacterEffectDefinition_PowerGenRate, UDescribedEffectDefinition)
public:
    UCharacterEffectDefinition_PowerGenRate()
        : TBuffEffect("PowerGen", ECharacterEffectIcon::PowerBoost, EEffectValueStyle::Percent) {}
    // Needs only the level, no buff and no fighter, so the boost can be asked for outside a fight.
    float GetPowerGenRateBoost(int32 Level) const override { return GetValueAtLevel(Level); }
};

class UCharacterEffectDefinition_PowerGenChanceOnAttack
    : public TBuffEffect<UBuff_PowerGenChanceOnAttack, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_PowerGenChanceOnAttack, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_PowerGenChanceOnAttack()
        : TBuffEffect("PowerGenOnAttack", ECharacterEffectIcon::PowerBoost, "pwr") {}

    float PowerToAdd = 0.0f;
    float PowerPerLevelChange = 0.0f;
    FAttackTypeList AttackTypes;

protected:
    void Configure(UBuff_PowerGenChanceOnAttack& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
    // The row of m_TextKey is the frame into which the attacks are listed, joined with "and", so
    // the wording follows AttackTypes and the row must leave room for the list.
    FText GetTemplate() const override { return GetAttackTypesText(AttackTypes, m_TextKey, true); }
};

class UCharacterEffectDefinition_PowerDrainBoostChance
    : public TBuffEffect<UBuff_PowerDrainBoostChance, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_PowerDrainBoostChance, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_PowerDrainBoostChance()
        : TBuffEffect("DrainBoostChance", ECharacterEffectIcon::PowerDrain, "val") {}

    float PowerDrainBoostPercentage = 0.0f;
    float PowerDrainBoostPerLevelChange = 0.0f;

protected:
    void Configure(UBuff_PowerDrainBoostChance& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
};

/// SpecificPowerStolen, unlike the list of values, begins with level 0.
class UCharacterEffectDefinition_PowerSteal : public TBuffEffect<UBuff_PowerSteal, UChanceEffectDefinition> {
    DECLARE_CLASS(UCharacterEffectDefinition_PowerSteal, UChanceEffectDefinition)
public:
    UCharacterEffectDefinition_PowerSteal() : TBuffEffect("PowerSteal", ECharacterEffectIcon::PowerDrain, "val") {}

    // Counted that way, a list of 5, 8 and 12 holds 8 for level 1, at index 1.
    std::vector<float> SpecificPowerStolen;
    float BasePowerStolen = 0.0f;
    float PowerStolenPerLevelChange = 0.0f;
    bool OnSwapIn = false;

protected:
    void Configure(UBuff_PowerSteal& Buff, int32 Level) const override;
    FText GetAmountText(int32 Level) const override;
    // An empty text means there is nothing to add; the tag-in phrase appears only with OnSwapIn
    // set.
    FText GetOptionsText() const override { return OnSwapIn ? GetEffectText("OnTagIn") : FText(); }

private:
    // Takes the level alone, so the buff and the card can draw on one and the same amount.
    float GetPowerStolen(int32 Level) const;
};

class UCharacterEffectDefinition_SpecialCost : public TBuffEffect<UBuff_SpecialCost> {
    DECLARE_CLASS(UCharacterEffectDefinition_SpecialCost, UDescribedEffectDefinition)
public:
    // Passes no value style, unlike the power generation rate, and so keeps the default of the
    // base.
    UCharacterEffectDefinition_SpecialCost() : TBuffEffect("SpecialCost", ECharacterEffectIcon::SpecialCost) {}
    FText GetLevelUpDescriptionText(int32 InCurrentLevel, int32 InNewLevel, UCharacterCardData*) const override;

protected:
    FFormatNamedArguments GetArguments(int32 Level, const UCharacterCardData*) const override;

private:
    FText GetSignedValue(int32 Level) const;
};
