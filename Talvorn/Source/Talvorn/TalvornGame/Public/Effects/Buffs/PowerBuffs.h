#pragma once

#include "Combat/CombatCharacterPower.h"
#include "Effects/Buffs/FilteredBuff.h"

// The buffs that act on the teams' power.

class UBuff_SpecialCost : public UValueBuff {
    DECLARE_CLASS(UBuff_SpecialCost, UValueBuff)
public:
    bool IsNegativeEffect() const override { return BuffValue > 0.0f; }
    float GetSpecialCostChange(ECombatAttackType) override { return BuffValue; }
};

/// The value is the chance.
class UBuff_PowerDrainBoostChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_PowerDrainBoostChance, UBuff_BaseSpecificAttackTypes)
public:
    float GetPowerDrainBoost(const FCombatHit& Hit) override { return RollForHit(Hit) ? BoostPercentage : 0.0f; }

    float BoostPercentage = 0.0f;
};

/// The value is the chance.
class UBuff_PowerGenChanceOnAttack : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_PowerGenChanceOnAttack, UBuff_BaseSpecificAttackTypes)
public:
    void OnAttackHit(const FCombatHit& Hit) override;

    float PowerToAdd = 0.0f;
};

/// The team's power grows faster while the owner is in the ring.
class UBuff_PowerGenRate : public UValueBuff {
    DECLARE_CLASS(UBuff_PowerGenRate, UValueBuff)
public:
    UBuff_PowerGenRate();
    void OnCombatStarted() override;
    void OnSwapIn() override;
    void OnSwapOut() override;

    TObjectPtr<UCombatCharacterPowerGenModifier> PowerGenMod;

protected:
    void OnComponentDestroyed() override;

private:
    void StartModifier();
    void StopModifier();
};

/// Steals each time that its trigger fires. The value is the chance.
class UBuff_PowerSteal : public UValueBuff {
    DECLARE_CLASS(UBuff_PowerSteal, UValueBuff)
public:
    void Activate(bool bReset = false) override;

    float PowerStolen = 0.0f;
};
