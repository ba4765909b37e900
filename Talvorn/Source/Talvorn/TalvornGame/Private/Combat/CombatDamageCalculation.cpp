/*
 * Collects everything that changes the damage of a hit and turns it into whole points. Init must
 * come first, as it wipes the object and sets the mask that decides which modifiers and stages are
 * accepted. Resolve then applies attack scale, attacker modifiers, victim modifiers and the four
 * stages in this order, and it changes nothing, so it can be repeated.
 */
#include "Combat/CombatDamageCalculation.h"

#include "Combat/Fighter/CombatCharacter.h"

namespace {

/// However much weakens an attacker, a tenth of its damage remains.
constexpr float MinOutgoingFactor = 0.1f;

// Turns a reduction into the share that is left: 0.3 gives 0.7. A negative reduction counts as
// none and cannot raise the damage.
float RemainderAfter(float Reduction) {
    return 1.0f - std::max(Reduction, 0.0f);
}

}  // namespace

REFLECT(FDamageAccumulator) {
    FIELDS(BaseDamage, Damage, bCrit, bLethal);
}

void FCombatDamageCalculation::Init(int32 InDamageMask, ACombatCharacter* InVictim, ACombatCharacter* InAttacker,
                                    float Damage, float InPowerDamage) {
    *this = {};
    DamageMask = InDamageMask;
    Victim = InVictim;
    Attacker = InAttacker;
    BaseDamage = Damage;
    PowerDamage = InPowerDamage;
}

void FCombatDamageCalculation::AddAdditiveModifier(FName Name, int32 Flag, float Value) {
    if (Value != 0.0f && Allows(Flag)) Modifiers.push_back({Name, Value, EDamageModType::Additive, Flag});
}

void FCombatDamageCalculation::AddMultiplicativeModifier(FName Name, int32 Flag, float Value) {
    if (Value != 0.0f && Allows(Flag)) Modifiers.push_back({Name, Value, EDamageModType::Multiplier, Flag});
}

// A flag the mask does not allow yields a default stage, so the setters then also discard an
// earlier value.
FCombatDamageStage FCombatDamageCalculation::MakeStage(FName Name, int32 Flag, float Value) const {
    return Allows(Flag) ? FCombatDamageStage{Name, Value, Flag} : FCombatDamageStage{};
}

void FCombatDamageCalculation::SetScaleStage(FName Name, int32 Flag, float Value) {
    ScaleStageA = MakeStage(Name, Flag, Value);
}

void FCombatDamageCalculation::SetScaleStageB(FName Name, int32 Flag, float Value) {
    ScaleStageB = MakeStage(Name, Flag, Value);
}

void FCombatDamageCalculation::SetReductionStageA(FName Name, int32 Flag, float Reduction) {
    ReductionStageA = MakeStage(Name, Flag, RemainderAfter(Reduction));
}

void FCombatDamageCalculation::SetReductionStageB(FName Name, int32 Flag, float Reduction) {
    ReductionStageB = MakeStage(Name, Flag, RemainderAfter(Reduction));
}

int32 FCombatDamageCalculation::Resolve() const {
    // The leading colons are needed because the member DamageMask hides the namespace of the same
    // name.
    const bool bScalesWithAttack = Attacker && Allows(::DamageMask::AttackScale);
    const float Scaled = (bScalesWithAttack ? Attacker->GetAttackDamageScale() : 1.0f) * BaseDamage;
    const float Exact = ApplyVictimModifiers(ApplyAttackerModifiers(Scaled)) * ScaleStageA.Value * ScaleStageB.Value *
                        ReductionStageA.Value * ReductionStageB.Value;

    // Fractions round up, so 0.2 becomes 1 point, and a negated hit also counts as 1.
    const int32 Damage = bNegated ? 1 : std::max(CeilToInt(Exact), 0);
    if (!Victim || Allows(::DamageMask::MayKnockOut)) return Damage;
    // A hit that may not knock out leaves at least 1 health: at 50 health, 80 damage becomes 49,
    // and at 1 health nothing is dealt.
    return std::min(Damage, std::max(Victim->Health - 1, 0));
}

float FCombatDamageCalculation::ApplyAttackerModifiers(float Damage) const {
    float Factor = 1.0f;
    float Bonus = 0.0f;
    for (const FCombatDamageModifier& Modifier : Modifiers) {
        if (!(Modifier.Flag & ::DamageMask::AttackerSide)) continue;
        (Modifier.ModType == EDamageModType::Multiplier ? Factor : Bonus) += Modifier.Value;
    }
    // Multipliers of -0.6 and -0.5 would give -0.1 and are lifted to 0.1. The bonus is added
    // afterwards, so no multiplier scales it.
    return std::max(Factor, MinOutgoingFactor) * Damage + Bonus;
}

float FCombatDamageCalculation::ApplyVictimModifiers(float Damage) const {
    float Factor = 1.0f;
    float Flat = 0.0f;
    for (const FCombatDamageModifier& Modifier : Modifiers) {
        if (!(Modifier.Flag & ::DamageMask::VictimSide)) continue;
        if (Modifier.ModType == EDamageModType::Multiplier) {
            // Positive values protect the victim. With 100 damage, a multiplier of 0.25 and an
            // additive 10.4, the result is 75 - 10 = 65.
            Factor -= Modifier.Value;
        } else {
            // Only whole points come off, so fractions never add up to one.
            Flat = std::trunc(Flat - Modifier.Value);
        }
    }
    return Flat + Factor * Damage;
}
