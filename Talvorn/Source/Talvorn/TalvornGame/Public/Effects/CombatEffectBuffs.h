#pragma once

#include "Effects/Buffs/ValueBuff.h"

// The buffs that combat effects put on a fighter.

/// Raises the attack by its value, as a fraction of the base attack.
class UBuff_CombatEffectFury : public UValueBuff {
    DECLARE_CLASS(UBuff_CombatEffectFury, UValueBuff)
public:
    UBuff_CombatEffectFury() { HUDIconType = EHUDBuffIconTypes::Fury; }
    float GetAttackPercent() override { return BuffValue; }
};

/// Adds its value to the defense.
class UBuff_CombatEffectArmored : public UValueBuff {
    DECLARE_CLASS(UBuff_CombatEffectArmored, UValueBuff)
public:
    UBuff_CombatEffectArmored() { HUDIconType = EHUDBuffIconTypes::Armored; }
    float GetDefenseFlatB(const FCombatHit&) override { return BuffValue; }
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
