/*
 * Turns landed hits, damage taken, attacks and tag-outs into healing. The hit-driven buffs pass
 * RollForHit first and heal a share of the damage, while the others heal BuffValue as a flat
 * amount or a share of maximum health. Healing goes through HealBy, which names the healer and the
 * heal type.
 */
#include "Effects/Buffs/HealthBuffs.h"

#include "Combat/Fighter/CombatCharacter.h"

namespace {

void HealBy(ACombatCharacter& Fighter, ACombatCharacter* Healer, float Amount, UClass* HealType) {
    Fighter.HealCharacter({.HealTypeClass = HealType}, Healer, HealMask::HealerBuffs, Amount);
}

// A percent value is a fraction of the healed fighter's own maximum: 0.1 with a HealthMax of 2000
// heals 200, while a teammate with 1000 gets 100.
float GetHealAmount(const ACombatCharacter& Fighter, float Value, bool bIsPercent) {
    return bIsPercent ? Value * static_cast<float>(Fighter.HealthMax) : Value;
}

}  // namespace

REFLECT(UBuff_DamageDoneToHealth) {
    FUNCTIONS(SetPercentageToHealth);
}

void UBuff_DamageDoneToHealth::OnAttackHit(const FCombatHit& Hit) {
    if (ACombatCharacter* Owner = GetOwnerFighter(); RollForHit(Hit)) {
        HealBy(*Owner, Owner, Hit.Damage * PercentageToHealth, UHealTypeDamageDoneToHealth::StaticClass());
    }
    Super::OnAttackHit(Hit);
}

REFLECT(UBuff_DamageTakenToHealth) {
    FUNCTIONS(SetToHealthChance, SetPercentageToHealth);
}

// This query has a side effect: a successful roll heals the owner on the spot, so a second call
// for the same hit can heal again. With a hit of 200 and a share of 0.25 it heals 50 and returns
// 0.25.
float UBuff_DamageTakenToHealth::GetIncomingDamageMultiplier(const FCombatHit& Hit) {
    if (!RollForHit(Hit)) return 0.0f;
    ACombatCharacter* Owner = GetOwnerFighter();
    HealBy(*Owner, Owner, Hit.Damage * PercentageToHealth, UHealTypeDamageTakenToHealth::StaticClass());
    return PercentageToHealth;
}

REFLECT(UBuff_HealOnAttack) {
    FIELDS(HealAll);
    FUNCTIONS(SetToHealChance, SetIsPercentEffect);
}

void UBuff_HealOnAttack::Activate(bool bReset) {
    // The flag is read before the base call, which can change it. Healing then happens only on the
    // step from not triggered to triggered.
    const bool bWasFiring = bTriggered;
    Super::Activate(bReset);
    if (bWasFiring || !bTriggered) return;

    if (IsActive() && RollChance(ChanceToHeal)) {
        for (ACombatCharacter* Teammate : HealAll ? GetOwnerFighter()->GetTeammates() : FFighterList()) Heal(*Teammate);
        Heal(*GetOwnerFighter());
    }
    // Runs after a failed roll too, so a trigger gives one attempt.
    Deactivate();
}

void UBuff_HealOnAttack::Heal(ACombatCharacter& Fighter) {
    HealBy(Fighter, GetOwnerFighter(), GetHealAmount(Fighter, BuffValue, bIsPercentBased), UHealType::StaticClass());
}

REFLECT(UBuff_HealOnTagOut) {
    FUNCTIONS(SetHealChance);
}

void UBuff_HealOnTagOut::OnSwapOut() {
    // Read before the base handler, which may change the active state during the swap.
    const bool bWasOn = IsActive();
    ACombatCharacter* Owner = GetOwnerFighter();
    Super::OnSwapOut();
    if (bWasOn && RollChance(HealChance, ERollPasses::AtMostChance)) {
        HealBy(*Owner, Owner, GetHealAmount(*Owner, BuffValue, bIsPercentBased), UHealType::StaticClass());
    }
}

REFLECT(UBuff_HealingEffectivenessBoost) {
    FUNCTIONS(SetHealingIncrease);
}

REFLECT(UBuff_HealthRegen) {
    FIELDS(PercentRate, FlatRate);
}

float UBuff_HealthRegen::Pick(const FRegenRate& Rate, ERegenContext Context) {
    return Context == ERegenContext::InRing ? Rate.Active : Rate.Inactive;
}
