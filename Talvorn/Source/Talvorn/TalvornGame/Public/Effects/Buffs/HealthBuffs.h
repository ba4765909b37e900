/*
 * Gives health back, either in answer to an event such as a landed hit, a trigger or a swap out,
 * or by handing a number to a caller who asks for regeneration, healing boost or incoming damage.
 * Several classes need both a chance and an amount, but BuffValue can hold only one of them. It is
 * the chance in the two damage-to-health buffs and the amount in UBuff_HealOnAttack, so know the
 * class before calling SetBuffValue.
 */
#pragma once

#include "Combat/CharacterDefinition.h"
#include "Effects/Buffs/FilteredBuff.h"

// The buffs that give health back.

/// The value is the chance.
class UBuff_DamageDoneToHealth : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_DamageDoneToHealth, UBuff_BaseSpecificAttackTypes)
public:
    void SetPercentageToHealth(float InPercentageToDrain) { PercentageToHealth = InPercentageToDrain; }
    void OnAttackHit(const FCombatHit& Hit) override;

private:
    float PercentageToHealth = 0.0f;
};

/// A share of a hit heals instead of hurting.
class UBuff_DamageTakenToHealth : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_DamageTakenToHealth, UBuff_BaseSpecificAttackTypes)
public:
    // Writes the same field as SetBuffValue, so whichever of the two is called last wins.
    void SetToHealthChance(float InToHealChance) { BuffValue = InToHealChance; }
    void SetPercentageToHealth(float InToHealPercentage) { PercentageToHealth = InToHealPercentage; }
    // Works on the damage query rather than on OnHit, because the healed share has to come out of
    // the damage itself.
    float GetIncomingDamageMultiplier(const FCombatHit& Hit) override;

private:
    float PercentageToHealth = 0.0f;
};

/// Heals by its value each time that its trigger fires; as a percent, of the maximum health.
class UBuff_HealOnAttack : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_HealOnAttack, UBuff_BaseSpecificAttackTypes)
public:
    void SetToHealChance(float InChance) { ChanceToHeal = InChance; }
    void SetIsPercentEffect(bool InIsPercentEffect) { bIsPercentBased = InIsPercentEffect; }
    void Activate(bool bReset = false) override;

    bool HealAll = false;

protected:
    // Virtual, so that a subclass can change what a heal does and leave the trigger handling in
    // Activate alone.
    virtual void Heal(ACombatCharacter& Fighter);

private:
    float ChanceToHeal = 0.0f;
};

class UBuff_HealOnTagOut : public UValueBuff {
    DECLARE_CLASS(UBuff_HealOnTagOut, UValueBuff)
public:
    // Kept between 0 and 1, so 1.5 is stored as 1.
    void SetHealChance(float InChance) { HealChance = Clamp(InChance, 0.0f, 1.0f); }
    void OnSwapOut() override;

private:
    float HealChance = 0.0f;
};

class UBuff_HealingEffectivenessBoost : public UValueBuff {
    DECLARE_CLASS(UBuff_HealingEffectivenessBoost, UValueBuff)
public:
    void SetHealingIncrease(float InHealingIncrease) { BuffValue = InHealingIncrease; }
    float GetHealingBoost() override { return BuffValue; }
};

class UBuff_HealthRegen : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_HealthRegen, UBuff_BaseSpecificAttackTypes)
public:
    // The percent and flat rates are separate fields, so both can be set at once. BuffValue and
    // bIsPercentBased play no part, unlike in the buffs that use AsPercent and AsFlat.
    float GetRegenPercent(ERegenContext Context) override { return Pick(PercentRate, Context); }
    float GetRegenFlat(ERegenContext Context) override { return Pick(FlatRate, Context); }

    FRegenRate PercentRate;
    FRegenRate FlatRate;

private:
    static float Pick(const FRegenRate& Rate, ERegenContext Context);
};
