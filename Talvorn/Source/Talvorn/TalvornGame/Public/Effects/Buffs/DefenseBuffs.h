/*
 * Answers what a fight asks about the owner of a buff: how far a hit is reduced, whether it is
 * negated or shielded, and which effects cannot land on the owner. The simple classes return their
 * inherited number, or a plain true, from an overridden query. Where IfMatching or RollForHit is
 * used, the hit first has to pass the conditions of the base class, and a failed hit gives 0.
 * UBuff_Shielded is the one class here that declares running state of its own, so its setup,
 * activation and hit queries depend on each other.
 */
#pragma once

#include "Core/TimerManager.h"
#include "Effects/Buffs/FilteredBuff.h"

// The buffs that protect their owner.

class UBuff_Defense : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_Defense, UBuff_BaseSpecificAttackTypes)
public:
    // Both queries draw on the same BuffValue, and bIsPercentBased decides which one gets it. A
    // percent buff of 0.2 answers 0.2 here and 0 to the flat query, so a caller can ask both
    // without counting the buff twice.
    float GetDefensePercentB(const FCombatHit& Hit) override { return IfMatching(Hit, AsPercent()); }
    float GetDefenseFlatB(const FCombatHit& Hit) override { return IfMatching(Hit, AsFlat()); }
};

class UBuff_AdditionalBlockMitigation : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_AdditionalBlockMitigation, UBuff_BaseSpecificAttackTypes)
public:
    // Hands out BuffValue as it stands, so bIsPercentBased makes no difference here.
    float GetBlockMitigation(const FCombatHit& Hit) override { return IfMatching(Hit, BuffValue); }
};

/// The value is the chance.
class UBuff_BlockEffectivenessChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_BlockEffectivenessChance, UBuff_BaseSpecificAttackTypes)
public:
    // The clamp keeps the value usable as a probability: 1.4 is stored as 1, and -0.2 as 0.
    void SetBuffValue(float InBuffValue) override { BuffValue = Clamp(InBuffValue, 0.0f, 1.0f); }
    // The clamped chance is never below 0 and so cannot tell a good buff from a bad one. The sign
    // of the mitigation does: a chance of 0.5 for -0.25 is a negative effect.
    bool IsNegativeEffect() const override { return BlockDamagePercentage < 0.0f; }
    // All or nothing, not an average: a chance of 0.3 for a mitigation of 0.5 answers 0.5 or 0,
    // never 0.15.
    float GetBlockMitigation(const FCombatHit& Hit) override { return RollForHit(Hit) ? BlockDamagePercentage : 0.0f; }

    float BlockDamagePercentage = 0.0f;
};

class UBuff_UnhittableChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_UnhittableChance, UBuff_BaseSpecificAttackTypes)
public:
    // Only reports the chance. No dice are rolled here, unlike in the block effectiveness buff
    // above.
    float GetUnhittableChance(const FCombatHit& Hit) override { return IfMatching(Hit, BuffValue); }
};

/// Negates the hits below its threshold; without one, all.
class UBuff_NegateDamage : public UBuffComponent {
    DECLARE_CLASS(UBuff_NegateDamage, UBuffComponent)
public:
    // The class derives from UBuffComponent directly, so it has neither a BuffValue nor the hit
    // conditions of the filtered buffs.
    bool NegatesDamage(const FCombatHit& Hit) override;

    float DamageThreshold = 0.0f;
};

// The type decides how SetShield reads its value: as a duration for Timed, and as an amount of
// damage for AbsorbDamage.
DECLARE_ENUM(EShieldType, Constant, Timed, AbsorbDamage);

class UBuff_Shielded : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_Shielded, UBuff_BaseSpecificAttackTypes)
public:
    UBuff_Shielded();

    /// The value is a timed shield's seconds, or what an absorbing one holds: as a percent, of the maximum health.
    void SetShield(EShieldType InShieldType, bool InIsPercent, float Value);
    // Only stores the number. A timer that is already running keeps the time it was started with.
    void SetFXActivationDelay(float InDelay) { FXActivationDelay = InDelay; }

    void Activate(bool bReset = false) override;
    void OnSwapIn() override;
    bool ShieldsAgainstHit(const FCombatHit& Hit) override;
    // Incoming numbers follow the sign rule of UBuff_Damage: above 0 the owner takes more damage,
    // below 0 less.
    float GetIncomingDamageAddition(const FCombatHit& Hit) override;

private:
    void ScheduleEffects();

    EShieldType ShieldType = EShieldType::Constant;
    float Capacity = 0.0f;
    float Absorbed = 0.0f;
    float FXActivationDelay = 0.0f;
    // Kept because a pending timer can only be found again, to clear or restart it, through its
    // handle.
    FTimerHandle m_EffectsTimer;
};

// ---- Resistances

class UBuff_CritResistance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_CritResistance, UBuff_BaseSpecificAttackTypes)
public:
    // The query brings an attack type but no hit, so there is nothing to run DoesHitMatch on: the
    // value is given for every attack type. The next two classes answer in the same way.
    float GetCritResistance(ECombatAttackType) override { return BuffValue; }
};

class UBuff_VictimCritMultiplier : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_VictimCritMultiplier, UBuff_BaseSpecificAttackTypes)
public:
    float GetVictimCritMultiplier(ECombatAttackType) override { return BuffValue; }
};

class UBuff_LethalResistance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_LethalResistance, UBuff_BaseSpecificAttackTypes)
public:
    float GetLethalResistance(ECombatAttackType) override { return BuffValue; }
};

class UBuff_DOTResistance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_DOTResistance, UBuff_BaseSpecificAttackTypes)
public:
    // One query serves several resistances, and Kind tells them apart. An override has to look at
    // Kind before it gives its value, or a resistance to one thing would count against the others
    // too.
    float GetResistance(const FCombatHit& Hit, EResistanceKind Kind) override;
};

class UBuff_StunResistance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_StunResistance, UBuff_BaseSpecificAttackTypes)
public:
    float GetResistance(const FCombatHit& Hit, EResistanceKind Kind) override;
};

class UBuff_PowerDrainResistance : public UValueBuff {
    DECLARE_CLASS(UBuff_PowerDrainResistance, UValueBuff)
public:
    // The hit is left unnamed, so the answer can rest only on Kind and on the buff's own state.
    // That is why the plain UValueBuff is enough as a base.
    float GetResistance(const FCombatHit&, EResistanceKind Kind) override;
};

// ---- Immunities

class UBuff_CritImmunity : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_CritImmunity, UBuff_BaseSpecificAttackTypes)
public:
    // Having the buff is the whole condition: neither the attack type nor BuffValue is looked at,
    // so a value of 0 still gives full immunity.
    bool IsCritImmune(ECombatAttackType) override { return true; }
};

class UBuff_LethalImmunity : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_LethalImmunity, UBuff_BaseSpecificAttackTypes)
public:
    bool IsLethalImmune(ECombatAttackType) override { return true; }
};

// The immunities from here on need no number and no hit conditions, so they skip UValueBuff and
// derive from UBuffComponent.
class UBuff_StunImmunity : public UBuffComponent {
    DECLARE_CLASS(UBuff_StunImmunity, UBuffComponent)
public:
    bool IsStunImmune(ECombatAttackType) override { return true; }
};

class UBuff_DOTImmunity : public UBuffComponent {
    DECLARE_CLASS(UBuff_DOTImmunity, UBuffComponent)
public:
    bool IsDOTImmune() override { return true; }
};

class UBuff_PowerDrainImmunity : public UBuffComponent {
    DECLARE_CLASS(UBuff_PowerDrainImmunity, UBuffComponent)
public:
    bool IsPowerDrainImmune() override { return true; }
};

class UBuff_UnblockableImmunity : public UBuffComponent {
    DECLARE_CLASS(UBuff_UnblockableImmunity, UBuffComponent)
public:
    bool IsUnblockableImmune(const FCombatHit&) override { return true; }
};
