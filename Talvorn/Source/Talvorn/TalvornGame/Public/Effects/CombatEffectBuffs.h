#pragma once

#include "Effects/BuffComponent.h"

// The buffs that combat effects put on a fighter.

/// Raises the attack by its value, as a fraction of the base attack.
class UBuff_CombatEffectFury : public UBuffComponent {
    DECLARE_CLASS(UBuff_CombatEffectFury, UBuffComponent)
public:
    UBuff_CombatEffectFury() { HUDIconType = EHUDBuffIconTypes::Fury; }
    void SetBuffValue(float InBuffValue) override { BuffValue = InBuffValue; }
    float GetBuffValue() const override { return BuffValue; }
    bool IsNegativeEffect() const override { return BuffValue < 0.0f; }
    float GetAttackPercent() override { return BuffValue; }

private:
    float BuffValue = 0.0f;
};

/// Adds its value to the defense.
class UBuff_CombatEffectArmored : public UBuffComponent {
    DECLARE_CLASS(UBuff_CombatEffectArmored, UBuffComponent)
public:
    UBuff_CombatEffectArmored() { HUDIconType = EHUDBuffIconTypes::Armored; }
    void SetBuffValue(float InBuffValue) override { BuffValue = InBuffValue; }
    float GetBuffValue() const override { return BuffValue; }
    bool IsNegativeEffect() const override { return BuffValue < 0.0f; }
    float GetDefenseFlatB(const FCombatHit&) override { return BuffValue; }

private:
    float BuffValue = 0.0f;
};

class UBuff_CombatEffectCripple : public UBuffComponent {
    DECLARE_CLASS(UBuff_CombatEffectCripple, UBuffComponent)
public:
    UBuff_CombatEffectCripple() { HUDIconType = EHUDBuffIconTypes::Crippled; }
    void AddSpecialToDisable(ECombatAttackType SpecialToDisable) { DisabledSpecials.push_back(SpecialToDisable); }
    bool DisablesAttackType(ECombatAttackType Type) override;

private:
    std::vector<ECombatAttackType> DisabledSpecials;
};

class UBuff_CombatEffectSnare : public UBuffComponent {
    DECLARE_CLASS(UBuff_CombatEffectSnare, UBuffComponent)
public:
    UBuff_CombatEffectSnare() { HUDIconType = EHUDBuffIconTypes::Snare; }
    bool DisablesSwap() override { return true; }
};
