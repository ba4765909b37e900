/*
 * Supplies the numbers and dice rolls that strengthen a hit: its damage, its critical, lethal and
 * stun chances, and its way past armor and blocks. Percent and flat queries come in pairs fed by
 * one BuffValue, and the one that does not fit bIsPercentBased gets 0. How a query reaches the
 * value matters: IfMatching only reads it, SpendIfMatching also counts an application, and
 * RollForHit settles the outcome on the spot. UBuff_Damage can face the other way as well and
 * change the hits that its owner takes.
 */
#pragma once

#include "Effects/Buffs/FilteredBuff.h"

// The buffs that strengthen their owner's hits.

/// More damage dealt, or less damage taken.
class UBuff_Damage : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_Damage, UBuff_BaseSpecificAttackTypes)
public:
    // UValueBuff starts out flat. Here a plain 0.15 is meant as a share, so a flat bonus has to be
    // asked for with SetIsPercentBased(false).
    UBuff_Damage() { bIsPercentBased = true; }
    // The same sign means opposite things in the two directions: 0.2 outgoing helps the owner,
    // while 0.2 incoming makes the owner take more damage and is negative. A value of 0 is
    // negative in neither.
    bool IsNegativeEffect() const override { return bIsOutgoing ? BuffValue < 0.0f : BuffValue > 0.0f; }
    // A flat buff passes 0 to both multiplier queries, and a percent buff passes 0 to both
    // additions. A multiplier is therefore a share on top of the damage, where 0 changes nothing,
    // and not a factor.
    float GetOutgoingDamageMultiplier(const FCombatHit& Hit) override { return Outgoing(Hit, AsPercent()); }
    float GetOutgoingDamageAddition(const FCombatHit& Hit) override { return Outgoing(Hit, AsFlat()); }
    float GetIncomingDamageMultiplier(const FCombatHit& Hit) override { return Incoming(Hit, AsPercent()); }
    float GetIncomingDamageAddition(const FCombatHit& Hit) override { return Incoming(Hit, AsFlat()); }

    bool bIsOutgoing = true;
    FFloatRange OpponentHealthRange;
    /// The least gap between the two bodies.
    float OpponentDistance = 0.0f;

private:
    float Outgoing(const FCombatHit& Hit, float Value) const;
    float Incoming(const FCombatHit& Hit, float Value) const;
    // Takes a pointer where the checks of the base class take references, so a hit without an
    // opponent can be passed in too.
    bool MatchesOpponent(const ACombatCharacter* Opponent) const;
};

class UBuff_ClassDamage : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_ClassDamage, UBuff_BaseSpecificAttackTypes)
public:
    UBuff_ClassDamage() { bIsPercentBased = true; }
    // No hit comes with this query or the flat one, so the inherited hit conditions are not
    // tested.
    float GetClassDamagePercent() override { return AsPercent(); }
    float GetClassDamageFlat() override { return AsFlat(); }
};

class UBuff_DOTDamage : public UValueBuff {
    DECLARE_CLASS(UBuff_DOTDamage, UValueBuff)
public:
    UBuff_DOTDamage() { bIsPercentBased = true; }
    // Damage over time is asked about by target, not by hit. The hit conditions would have nothing
    // to test, so the class derives from UValueBuff and brings its own health range.
    float GetDOTDamagePercent(const ACombatCharacter& Target) override;
    float GetDOTDamageFlat(const ACombatCharacter& Target) override;

    FFloatRange OpponentHealthRange;
};

class UBuff_ArmorPierceChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_ArmorPierceChance, UBuff_BaseSpecificAttackTypes)
public:
    // Keeps the value a valid chance for RollForHit: 1.25 is stored as 1.
    void SetBuffValue(float InBuffValue) override { BuffValue = Clamp(InBuffValue, 0.0f, 1.0f); }
    // The caller gets a decision, not a chance that it could still add to those of other buffs.
    bool RollArmorPierce(const FCombatHit& Hit) override { return RollForHit(Hit); }
};

/// The value is the chance.
class UBuff_Unblockable : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_Unblockable, UBuff_BaseSpecificAttackTypes)
public:
    bool MakesUnblockable(const FCombatHit& Hit) override { return RollForHit(Hit); }
};

class UBuff_CritChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_CritChance, UBuff_BaseSpecificAttackTypes)
public:
    UBuff_CritChance() { BuffValue = 1.0f; }
    // Asking has a side effect: a value that is handed out counts as an application of the buff.
    // Call this for a real hit, not to preview or display the chance.
    float GetCritChancePercentB(const FCombatHit& Hit) override { return SpendIfMatching(Hit, AsPercent()); }
    float GetCritChanceFlatB(const FCombatHit& Hit) override { return SpendIfMatching(Hit, AsFlat()); }
};

class UBuff_CritDamageMultiplier : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_CritDamageMultiplier, UBuff_BaseSpecificAttackTypes)
public:
    UBuff_CritDamageMultiplier() { BuffValue = 1.0f; }
    // Counts as an application too, like the crit chance queries.
    float GetCritMultiplier(const FCombatHit& Hit) override { return SpendIfMatching(Hit, BuffValue); }
};

class UBuff_FastAttackChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_FastAttackChance, UBuff_BaseSpecificAttackTypes)
public:
    float GetFastAttackChancePercent(const FCombatHit& Hit) override { return IfMatching(Hit, AsPercent()); }
    float GetFastAttackChanceFlat(const FCombatHit& Hit) override { return IfMatching(Hit, AsFlat()); }
};

class UBuff_LethalChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_LethalChance, UBuff_BaseSpecificAttackTypes)
public:
    // Goes through IfMatching, so unlike the crit chance it can be read repeatedly without
    // counting as an application.
    float GetLethalChancePercentB(const FCombatHit& Hit) override { return IfMatching(Hit, AsPercent()); }
    float GetLethalChanceFlatB(const FCombatHit& Hit) override { return IfMatching(Hit, AsFlat()); }
};

class UBuff_LethalDamageMultiplier : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_LethalDamageMultiplier, UBuff_BaseSpecificAttackTypes)
public:
    float GetLethalMultiplier(ECombatAttackType) override { return BuffValue; }
};

class UBuff_StunChance : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_StunChance, UBuff_BaseSpecificAttackTypes)
public:
    UBuff_StunChance() { bIsPercentBased = true; }
    float GetStunChancePercent(const FCombatHit& Hit) override { return IfMatching(Hit, AsPercent()); }
    float GetStunChanceFlat(const FCombatHit& Hit) override { return IfMatching(Hit, AsFlat()); }
};

/// Only a flat value has an effect.
class UBuff_StunDuration : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_StunDuration, UBuff_BaseSpecificAttackTypes)
public:
    // AsFlat does the sorting: a flat 1.5 adds 1.5 on a matching hit, and the same number marked
    // as a percent adds 0.
    float GetStunDurationBonus(const FCombatHit& Hit) override { return IfMatching(Hit, AsFlat()); }
};
