#pragma once

#include "Combat/CombatDamageEvent.h"

enum class EDamageModType { Additive, Multiplier };

/// A contribution to a hit. Flag is the bit of the damage mask that it belongs to, and so also tells its side.
struct FCombatDamageModifier {
    FName Name;
    float Value = 0.0f;
    EDamageModType ModType = EDamageModType::Additive;
    int32 Flag = 0;
};

/// A factor on the whole hit.
struct FCombatDamageStage {
    FName Name{};
    float Value = 1.0f;
    int32 Flag = 0;
};

/// Gathers what both fighters do to one hit, and resolves it into health points. A modifier or stage whose flag the
/// mask lacks is left out.
struct FCombatDamageCalculation {
    void Init(int32 InDamageMask, ACombatCharacter* InVictim, ACombatCharacter* InAttacker, float Damage,
              float InPowerDamage);

    void AddAdditiveModifier(FName Name, int32 Flag, float Value);
    void AddMultiplicativeModifier(FName Name, int32 Flag, float Value);
    void SetScaleStage(FName Name, int32 Flag, float Value);
    void SetScaleStageB(FName Name, int32 Flag, float Value);
    /// Reduction is the share of the damage that is taken away.
    void SetReductionStageA(FName Name, int32 Flag, float Reduction);
    void SetReductionStageB(FName Name, int32 Flag, float Reduction);
    void ResetScaleStageB() { ScaleStageB = {}; }
    void ResetReductionStageA() { ReductionStageA = {}; }
    void ResetReductionStageB() { ReductionStageB = {}; }

    bool Allows(int32 Flag) const { return (DamageMask & Flag) != 0; }
    bool AllowsCrit() const { return Allows(::DamageMask::Crit); }
    bool AllowsLethal() const { return Allows(::DamageMask::Lethal); }

    int32 Resolve() const;

    float BaseDamage = 0.0f;
    float PowerDamage = 0.0f;
    bool bCrit = false;
    bool bLethal = false;
    bool bArmorPiercing = false;
    ACombatCharacter* Victim = nullptr;
    ACombatCharacter* Attacker = nullptr;
    int32 DamageMask = 0;
    /// A negated hit deals exactly 1.
    bool bNegated = false;
    std::vector<FCombatDamageModifier> Modifiers;
    /// The combo that a special consumed.
    FCombatDamageStage ScaleStageA;
    /// A critical or lethal hit.
    FCombatDamageStage ScaleStageB;
    /// The block.
    FCombatDamageStage ReductionStageA;
    /// A shield, or else defense.
    FCombatDamageStage ReductionStageB;

private:
    FCombatDamageStage MakeStage(FName Name, int32 Flag, float Value) const;
    float ApplyAttackerModifiers(float Damage) const;
    float ApplyVictimModifiers(float Damage) const;
};

/// One hit as a damage log would list it.
struct FDamageAccumulator {
    DECLARE_STRUCT(FDamageAccumulator)
    float BaseDamage = 0.0f;
    int32 Damage = 0;
    bool bCrit = false;
    bool bLethal = false;
};
