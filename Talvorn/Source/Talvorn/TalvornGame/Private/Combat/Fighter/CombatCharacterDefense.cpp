// What keeps a hit from landing, and the stun.

#include "BuffQueries.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Core/Containers.h"
#include "Core/Random.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/CombatProjectile.h"
#include "World/Visual/Particles.h"

namespace {

constexpr float StunBlendTime = 0.2f;

}  // namespace

bool ACombatCharacter::IsBlockDisabled() const {
    return AnyBuff(*this, &UBuffComponent::DisablesBlock);
}

void ACombatCharacter::SetUnhittableFlag(EProjectileCollisionType Type, bool bOn) {
    // A type outside the array is ignored rather than written past its end.
    if (IsValidIndex(UnhittableProjectileTypes, Type)) UnhittableProjectileTypes[Type] = bOn;
}

// A dead fighter counts as unhittable. With a null Event the attack-type and hazard flags are
// passed over, and only life, bUnhittable and the active combat component decide.
bool ACombatCharacter::IsUnhittable(const FCombatDamageEvent* Event) const {
    if (!IsAlive() || bUnhittable) return true;
    if (Event && UnhittableAttackTypes != 0) return true;
    if (Event && bUnhittableByHazards && Event->DamageTypeClass == UDamageTypeHazard::StaticClass()) return true;
    return GetActiveCombatComponent()->IsUnhittable();
}

bool ACombatCharacter::ScriptIsUnhittableToDamageType(const FCombatDamageEvent& InDamageEvent) const {
    return IsUnhittable(&InDamageEvent);
}

bool ACombatCharacter::IsUnhittableByAttackType(ECombatAttackType) const {
    return bUnhittable || UnhittableAttackTypes != 0;
}

bool ACombatCharacter::IsUnhittableByHazard(const AHazardBase* InHazard) const {
    return bUnhittable || bUnhittableByHazards || (InHazard && HasElement(IgnoredEnemyHazards, InHazard));
}

bool ACombatCharacter::IsUnhittableByProjectile(const ACombatProjectile* InProjectile) const {
    if (bUnhittable) return true;

    const UCombatProjectileTemplate* Template = InProjectile ? InProjectile->GetTemplate() : nullptr;
    // The empty list has to be caught here: all_of is true for an empty range, so a projectile
    // without collision types would otherwise never hit.
    if (!Template || Template->ProjectileCollisionTypes.empty()) return false;
    // Every collision type must be flagged. A projectile with two types still hits when only one
    // of them is set.
    return std::ranges::all_of(Template->ProjectileCollisionTypes,
                               [&](EProjectileCollisionType Height) { return UnhittableProjectileTypes.Get(Height); });
}

bool ACombatCharacter::IsShieldedAgainstHit(const FCombatHit& Hit) const {
    return AnyBuff(*this, &UBuffComponent::ShieldsAgainstHit, Hit);
}

bool ACombatCharacter::WouldHitScratch() const {
    return GetActiveCombatComponent()->IsInScratchState() || IsPerformingSpecialAttack();
}

bool ACombatCharacter::IsHitNegatedByBuff(const FCombatDamageEvent& Event, ACombatCharacter* Victim) {
    // This fighter is the attacker of the hit built here, so it is the attacker's buffs that are
    // asked, not the victim's.
    return AnyBuff(*this, &UBuffComponent::NegatesHit, FCombatHit{Event, this, Victim});
}

bool ACombatCharacter::AllowsHitLock(const FCombatHit& Hit) const {
    return !AnyBuff(*this, &UBuffComponent::ReleasesBlockLockOut, Hit);
}

bool ACombatCharacter::IsInterruptibleByBuff(ECombatAttackType Type) const {
    return AnyBuff(*this, &UBuffComponent::AllowsInterrupt, Type);
}

// ---- Stun

void ACombatCharacter::AttemptToStun(const FCombatDamageEvent& DamageEvent, ACombatCharacter* DamageCauser,
                                     float InStunChance, float InStunDuration) {
    if (IsStunImmune(DamageEvent, DamageCauser)) return;

    const FCombatHit Hit{DamageEvent, DamageCauser, this};
    const float Chance = InStunChance - GetStunResistance(Hit);
    // Resistance is subtracted, not multiplied: a chance of 0.5 against 0.2 leaves 0.3, so a roll
    // of 0.25 stuns and one of 0.4 does not. At 1 or more nothing is rolled.
    if (!(Chance > 0.0f) || (Chance < 1.0f && FRand() > Chance)) return;

    // Without a causer there is no duration bonus, and no special attack that could hold the
    // countdown.
    if (!DamageCauser) return SetStunned(InStunDuration);
    SetStunned(InStunDuration + DamageCauser->GetStunDurationBonus(Hit));
    // Only now: starting a stun cancels the fighter's actions, and that clears this flag.
    bStunnedBySpecial = IsStunned() && DamageCauser->IsPerformingSpecialAttack();
}

bool ACombatCharacter::IsStunImmune(const FCombatDamageEvent& DamageEvent, ACombatCharacter*) const {
    return AnyBuff(*this, &UBuffComponent::IsStunImmune, DamageEvent.AttackType) || IsPerformingSpecialAttack() ||
           IsStartingSuperMove();
}

void ACombatCharacter::SetStunned(float InStunDuration) {
    // A duration of zero or less ends a running stun. ClearStunned is kept from a fighter who is
    // not stunned, as it would restart the idle loop.
    if (!(InStunDuration > 0.0f)) {
        if (IsStunned()) ClearStunned();
        return;
    }
    // A stun would pull a knocked-out fighter out of its fall.
    if (!IsAlive()) return;

    // A stun that lands on a stunned fighter only resets the time; message, loop and particle
    // belong to the first one.
    if (!IsStunned()) {
        GetActiveCombatComponent()->OnStunned();
        ShowStatusMessage(&IFightHUD::ShowStunnedMessage);
        PlayStunLoop(StunBlendTime);
        if (!StunEffect) StunEffect = AttachParticleSystem(StunParticleData);
    }
    IdleStanceLoopType = EIdleStanceLoopType::Default;
    // The new time replaces the old and is not added: a stun of 1 second on a fighter with 3 left
    // leaves 1.
    StunTimeRemaining = InStunDuration;
}

// KnockOut calls this whether or not a stun is running, so each step must also work without one.
void ACombatCharacter::ClearStunned() {
    if (StunEffect) StunEffect->DestroyComponent();
    StunEffect = nullptr;
    StunTimeRemaining = 0.0f;
    bStunnedBySpecial = false;
    GetActiveCombatComponent()->OnStunCleared();
    PlayIdleLoop(StunBlendTime);
}

void ACombatCharacter::TickStun(float DeltaSeconds) {
    if (!IsStunned()) return;

    const ACombatCharacter* Enemy = GetEnemyCharacter();
    // While the enemy's attack lasts, the stun does not run down. The flag is renewed on each
    // tick, and the tick that clears it still returns, so the countdown starts on the next. With
    // no enemy the time runs at once.
    if (Enemy && bStunnedBySpecial) {
        bStunnedBySpecial = Enemy->IsPerformingAnyAttack();
        return;
    }
    StunTimeRemaining -= DeltaSeconds;
    if (!IsStunned()) ClearStunned();
}
