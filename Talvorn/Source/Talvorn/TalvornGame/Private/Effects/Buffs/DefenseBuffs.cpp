/*
 * Implements buffs that reduce, absorb or cancel what a hit does to their owner. Most classes are
 * just registered here; those with code answer a question about one hit, and the resistances
 * return a value for their own EResistanceKind and zero for others. The shield also keeps state
 * between hits: SetShield fixes its kind and capacity, ShieldsAgainstHit asks without changing
 * anything, and GetIncomingDamageAddition spends the capacity.
 */
#include "Effects/Buffs/DefenseBuffs.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "World/Visual/Particles.h"

REFLECT(UBuff_Defense) {}
REFLECT(UBuff_AdditionalBlockMitigation) {}

REFLECT(UBuff_BlockEffectivenessChance) {
    FIELDS(BlockDamagePercentage);
}

REFLECT(UBuff_UnhittableChance) {}

REFLECT(UBuff_NegateDamage) {
    FIELDS(DamageThreshold);
}

bool UBuff_NegateDamage::NegatesDamage(const FCombatHit& Hit) {
    // A threshold at or below CombatEpsilon means no limit, so any hit is negated. With a
    // threshold of 50, a hit of 49 is negated and a hit of 50 goes through.
    return DamageThreshold <= CombatEpsilon || Hit.Damage < DamageThreshold;
}

REFLECT(UBuff_Shielded) {
    FUNCTIONS(SetShield, SetFXActivationDelay);
}

UBuff_Shielded::UBuff_Shielded() {
    // Excluded types fail DoesHitMatch, so damage-over-time ticks are neither shielded against nor
    // charged to Capacity.
    ExcludeSpecificDamageType(UDamageTypeDOT::StaticClass());
    ExcludeSpecificDamageType(UDamageTypeHazardDOT::StaticClass());
}

void UBuff_Shielded::SetShield(EShieldType InShieldType, bool InIsPercent, float Value) {
    ShieldType = InShieldType;
    bIsPercentBased = InIsPercent;
    if (ShieldType == EShieldType::AbsorbDamage) {
        // A percent value is a fraction of the owner's maximum health: 0.25 with a HealthMax of
        // 1000 gives a Capacity of 250. It is worked out once, at this call, and needs an owner
        // fighter.
        Capacity = InIsPercent ? Value * static_cast<float>(GetOwnerFighter()->HealthMax) : Value;
    } else if (ShieldType == EShieldType::Timed) {
        // For a timed shield Value is a duration, not an amount of damage.
        SetDuration(Value);
        ResetDuration();
    }
}

void UBuff_Shielded::Activate(bool bReset) {
    Super::Activate(bReset);
    ScheduleEffects();
}

void UBuff_Shielded::OnSwapIn() {
    Super::OnSwapIn();
    ScheduleEffects();
}

bool UBuff_Shielded::ShieldsAgainstHit(const FCombatHit& Hit) {
    // The hit must fit whole. With Capacity 100 and Absorbed 80, a hit of 20 is shielded and a hit
    // of 21 is not.
    if (ShieldType == EShieldType::AbsorbDamage && Absorbed + Hit.Damage > Capacity) return false;
    return DoesHitMatch(Hit);
}

float UBuff_Shielded::GetIncomingDamageAddition(const FCombatHit& Hit) {
    if (ShieldType != EShieldType::AbsorbDamage || Absorbed >= Capacity || !DoesHitMatch(Hit)) return 0.0f;

    // Taken must be read before Absorbed grows. With Capacity 100, Absorbed 80 and a hit of 50,
    // Taken is 20 and Absorbed becomes 100, which ends the shield; in the other order Taken would
    // be 0.
    const float Taken = std::min(Hit.Damage, Capacity - Absorbed);
    Absorbed = std::min(Absorbed + Hit.Damage, Capacity);
    if (Absorbed >= Capacity) Deactivate();
    return Taken;
}

void UBuff_Shielded::ScheduleEffects() {
    const ACombatCharacter* Owner = GetOwnerFighter();
    if (!Owner) return;
    Owner->GetWorldTimerManager().SetTimer(
        m_EffectsTimer, this,
        [this] {
            // The shield may have ended while the timer was pending, so its state is tested again
            // before the effects are touched.
            if (IsActive()) SetManagedEffectsActive(false);
        },
        std::max(FXActivationDelay, CombatEpsilon));
}

REFLECT(UBuff_CritResistance) {}
REFLECT(UBuff_VictimCritMultiplier) {}
REFLECT(UBuff_LethalResistance) {}
REFLECT(UBuff_DOTResistance) {}

float UBuff_DOTResistance::GetResistance(const FCombatHit& Hit, EResistanceKind Kind) {
    return Kind == EResistanceKind::DOT ? IfMatching(Hit, BuffValue) : 0.0f;
}

REFLECT(UBuff_StunResistance) {}

float UBuff_StunResistance::GetResistance(const FCombatHit& Hit, EResistanceKind Kind) {
    return Kind == EResistanceKind::Stun ? IfMatching(Hit, BuffValue) : 0.0f;
}

REFLECT(UBuff_PowerDrainResistance) {}

float UBuff_PowerDrainResistance::GetResistance(const FCombatHit&, EResistanceKind Kind) {
    return Kind == EResistanceKind::PowerDrain ? BuffValue : 0.0f;
}

REFLECT(UBuff_CritImmunity) {}
REFLECT(UBuff_LethalImmunity) {}
REFLECT(UBuff_StunImmunity) {}
REFLECT(UBuff_DOTImmunity) {}
REFLECT(UBuff_PowerDrainImmunity) {}
REFLECT(UBuff_UnblockableImmunity) {}
