/*
 * Lets a landed or received hit cause something further: damage over time, splash damage, disabled
 * specials, a stun, a custom action or damage sent back. Handlers test the hit through
 * DoesHitMatch, or through RollForHit where BuffValue is the chance, and then act on the other
 * fighter. Splash and returned damage share DealIndirectDamage, with a damage type of their own so
 * that filters can tell them from direct attacks.
 */
#include "Effects/Buffs/OnHitBuffs.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Effects/DisablingBuffs.h"

namespace {

/// Damage that the victim's side alone adjusts, and that knocks nobody out.
void DealIndirectDamage(ACombatCharacter& Victim, float Amount, UClass* DamageType, ACombatCharacter* Causer,
                        ECombatReactionType Reaction = ECombatReactionType::None) {
    FCombatDamageEvent Event{.DamageTypeClass = DamageType, .AttackType = ECombatAttackType::None};
    // Clearing comes first so that it cannot wipe the reaction set on the next line.
    Event.ClearReactions();
    Event.ReactionType = Reaction;
    Victim.TakeCombatDamage(Amount, Event, Causer, DamageMask::VictimSide);
}

// A true result also guarantees a non-null Attacker, which both callers rely on when they
// dereference it.
bool CanStrikeBack(const FCombatHit& Hit) {
    return Hit.Attacker && !Hit.Event.GetDamageType().CanNotReflect;
}

}  // namespace

REFLECT(UBuff_ApplyDOTOnEnemyHit) {
    FIELDS(Damage, DOTDuration);
}

void UBuff_ApplyDOTOnEnemyHit::OnAttackHit(const FCombatHit& Hit) {
    // There is no roll here: while the buff is active, every matching hit with a victim adds the
    // damage over time.
    if (Hit.Victim && IsActive() && DoesHitMatch(Hit)) {
        Hit.Victim->AddDOT({.Duration = DOTDuration, .CustomDamage = Damage}, GetOwnerFighter());
    }
    Super::OnAttackHit(Hit);
}

REFLECT(UBuff_DamageAllOnAttack) {
    FUNCTIONS(SetPercentageDamageToOthers);
}

UBuff_DamageAllOnAttack::UBuff_DamageAllOnAttack() {
    // Above all not its own splashes, or they would never end.
    for (UClass* Type : {UDamageTypeHitAll::StaticClass(), UDamageTypeDOT::StaticClass(),
                         UDamageTypeHazardDOT::StaticClass(), UDamageTypeDamageAura::StaticClass(),
                         UDamageTypeDamageShield::StaticClass(), UDamageTypeReflect::StaticClass()}) {
        ExcludeSpecificDamageType(Type);
    }
}

void UBuff_DamageAllOnAttack::OnAttackHit(const FCombatHit& Hit) {
    if (Hit.Victim && RollForHit(Hit)) {
        for (ACombatCharacter* Teammate : Hit.Victim->GetTeammates()) {
            if (!Teammate->IsAlive()) continue;
            // The splash is a share of the original hit: 0.3 of a hit of 100 deals 30 to each
            // living teammate, not 30 split among them.
            DealIndirectDamage(*Teammate, PercentageDamageToOthers * Hit.Damage, UDamageTypeHitAll::StaticClass(),
                               GetOwnerFighter());
        }
    }
    Super::OnAttackHit(Hit);
}

REFLECT(UBuff_DisableSpecialsOnAttack) {
    FUNCTIONS(AddSpecialToDisable, SetDisableDuration);
}

void UBuff_DisableSpecialsOnAttack::OnAttackHit(const FCombatHit& Hit) {
    if (Hit.Victim && Hit.Victim->IsAlive() && RollForHit(Hit)) {
        // The disabling buff sits on the victim and runs for DisableDuration, apart from this
        // buff's own duration.
        auto* Disabled = Hit.Victim->AddBuff<UBuff_DisableAttacks>(SourceDescription);
        Disabled->SetDuration(DisableDuration);
        Disabled->AddAttacksToDisable(DisabledSpecials);
    }
    Super::OnAttackHit(Hit);
}

REFLECT(UBuff_StunOnEnemyHit) {
    FUNCTIONS(SetStunDuration);
}

void UBuff_StunOnEnemyHit::OnAttackHit(const FCombatHit& Hit) {
    if (Hit.Victim && IsActive() && DoesHitMatch(Hit)) {
        // BuffValue goes into the stun attempt instead of being rolled here. The application is
        // counted whatever the attempt's outcome.
        Hit.Victim->AttemptToStun(Hit.Event, GetOwnerFighter(), BuffValue, StunDuration);
        CountApplication();
    }
    Super::OnAttackHit(Hit);
}

REFLECT(UBuff_PerformActionOnEnemyHit) {}

void UBuff_PerformActionOnEnemyHit::OnAttackHit(const FCombatHit& Hit) {
    // The base handler runs first, so if it ends the buff, IsActive is false below and the action
    // is not called.
    Super::OnAttackHit(Hit);
    if (Action && Hit.Victim && IsActive() && DoesHitMatch(Hit)) Action(this, Hit.Victim);
}

REFLECT(UBuff_DamageShield) {
    FIELDS(StrikeBackEffect);
    FUNCTIONS(SetDamageAmount, SetDamageReflectionPercent);
}

void UBuff_DamageShield::OnHit(const FCombatHit& Hit) {
    if (CanStrikeBack(Hit) && IsActive() && DoesHitMatch(Hit)) {
        // A positive fixed amount wins over the share. With FixedDamageAmount 0 and a share of
        // 0.2, a hit of 150 sends back 30; with FixedDamageAmount 25 it sends back 25.
        const float Amount =
            FixedDamageAmount > 0 ? static_cast<float>(FixedDamageAmount) : DamageReflectionPercent * Hit.Damage;
        DealIndirectDamage(*Hit.Attacker, Amount, UDamageTypeDamageShield::StaticClass(), GetOwnerFighter());
        GetOwnerFighter()->AttachParticleSystem(StrikeBackEffect);
    }
    Super::OnHit(Hit);
}

REFLECT(UBuff_ReflectOnHit) {
    FUNCTIONS(SetDamageReflectionPercent, SetReactionType);
}

// This query strikes the attacker as it answers, so calling it again for the same hit can reflect
// twice. With a share of 0.5 and a hit of 80 it deals 40 and returns 0.5; without a reflection it
// returns 0.
float UBuff_ReflectOnHit::GetIncomingDamageMultiplier(const FCombatHit& Hit) {
    if (!CanStrikeBack(Hit) || !RollForHit(Hit)) return 0.0f;
    DealIndirectDamage(*Hit.Attacker, DamageReflectionPercent * Hit.Damage, UDamageTypeReflect::StaticClass(),
                       GetOwnerFighter(), ReactionType);
    return DamageReflectionPercent;
}
