/*
 * Lets a buff answer a hit with an effect of its own, such as damage over time, splash damage, a
 * stun or damage sent back. Hits that the owner lands arrive through OnAttackHit, and hits that
 * the owner takes through OnHit. UBuff_ReflectOnHit uses the incoming damage query instead,
 * because it has to change the damage itself. With BuffValue taken by the chance, amounts and
 * durations sit in fields of their own and have to be set separately.
 */
#pragma once

#include "Effects/Buffs/FilteredBuff.h"
#include "Effects/StunnedEnemyActions.h"

// The buffs that answer a hit with something of their own. Where one has a chance, that is its value.

class UBuff_ApplyDOTOnEnemyHit : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_ApplyDOTOnEnemyHit, UBuff_BaseSpecificAttackTypes)
public:
    void OnAttackHit(const FCombatHit& Hit) override;

    float Damage = 0.0f;
    float DOTDuration = 0.0f;
};

/// Splashes a share of the damage over the victim's teammates.
class UBuff_DamageAllOnAttack : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_DamageAllOnAttack, UBuff_BaseSpecificAttackTypes)
public:
    UBuff_DamageAllOnAttack();
    void SetPercentageDamageToOthers(float InPercentageDamageToOthers) {
        PercentageDamageToOthers = InPercentageDamageToOthers;
    }
    void OnAttackHit(const FCombatHit& Hit) override;

private:
    float PercentageDamageToOthers = 0.0f;
};

class UBuff_DisableSpecialsOnAttack : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_DisableSpecialsOnAttack, UBuff_BaseSpecificAttackTypes)
public:
    // Each call adds one more, so a single buff can disable several specials. A special that is
    // named twice is stored twice.
    void AddSpecialToDisable(ECombatAttackType SpecialToDisable) { DisabledSpecials.push_back(SpecialToDisable); }
    // One duration serves all the specials in the list.
    void SetDisableDuration(float InDisableDuration) { DisableDuration = InDisableDuration; }
    void OnAttackHit(const FCombatHit& Hit) override;

private:
    std::vector<ECombatAttackType> DisabledSpecials;
    float DisableDuration = 0.0f;
};

class UBuff_StunOnEnemyHit : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_StunOnEnemyHit, UBuff_BaseSpecificAttackTypes)
public:
    // The base class starts at 0, which as a chance would mean never. Starting at 1 leaves the
    // stun to the hit conditions alone until SetBuffValue lowers the chance.
    UBuff_StunOnEnemyHit() { BuffValue = 1.0f; }
    void SetStunDuration(float InStunDuration) { StunDuration = InStunDuration; }
    void OnAttackHit(const FCombatHit& Hit) override;

private:
    // Starts above 0, so that a buff without a call to SetStunDuration still has a duration to
    // give.
    float StunDuration = 0.1f;
};

class UBuff_PerformActionOnEnemyHit : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_PerformActionOnEnemyHit, UBuff_BaseSpecificAttackTypes)
public:
    void OnAttackHit(const FCombatHit& Hit) override;

    FEnemyHitAction Action;
};

/// Strikes back with a fixed amount, or else with a share of the damage taken.
class UBuff_DamageShield : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_DamageShield, UBuff_BaseSpecificAttackTypes)
public:
    void SetDamageAmount(int32 InFixedDamageAmount) { FixedDamageAmount = InFixedDamageAmount; }
    void SetDamageReflectionPercent(float InPercent) { DamageReflectionPercent = InPercent; }
    // Reacts to the hit without changing its damage, so the owner still takes it.
    // UBuff_ReflectOnHit is the one that lowers what is taken.
    void OnHit(const FCombatHit& Hit) override;

    FParticleSystemAttachData StrikeBackEffect;

private:
    int32 FixedDamageAmount = 0;
    float DamageReflectionPercent = 0.0f;
};

/// Sends a share of the damage back instead of taking it.
class UBuff_ReflectOnHit : public UBuff_BaseSpecificAttackTypes {
    DECLARE_CLASS(UBuff_ReflectOnHit, UBuff_BaseSpecificAttackTypes)
public:
    UBuff_ReflectOnHit() { BuffValue = 1.0f; }
    void SetDamageReflectionPercent(float InPercent) { DamageReflectionPercent = InPercent; }
    void SetReactionType(ECombatReactionType InReactionType) { ReactionType = InReactionType; }
    // The only hit method that this class overrides, so both halves of the reflection hang on it.
    // At the default 0.1, a hit of 100 splits into 10 sent back and 90 taken.
    float GetIncomingDamageMultiplier(const FCombatHit& Hit) override;

private:
    float DamageReflectionPercent = 0.1f;
    ECombatReactionType ReactionType = ECombatReactionType::None;
};
