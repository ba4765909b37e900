/*
 * Runs a buff's life. A buff without triggers counts from the start, and Deactivate destroys it. A
 * buff with triggers waits until Activate starts a firing, and Deactivate then returns it to
 * waiting, unless no trigger events are left. TickComponent ages the buff, the firing and the
 * cooldown, and OnComponentDestroyed clears away what the buff put on its owner.
 */
#include "Effects/BuffComponent.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Material.h"
#include "World/Visual/Particles.h"

// A buff's life: what it is made of, how its firing starts and stops, and how time ages it.

REFLECT(FTriggerOnSpecialData) {
    FIELDS(AttackType, Chance);
}

REFLECT(FTriggerOnDamageData) {
    FIELDS(AttackTypes, AttackResults, bCritOnly, Chance, HealthThreshold);
}

REFLECT(FTriggerOnHealthValuesData) {
    FIELDS(BuffValue, HealthThreshold);
}

REFLECT(UBuffComponent) {
    FIELDS(ManagedComponents, EndPartEffect, EndSoundCue, ManagedMaterial, PositiveText, NegativeText);
    FUNCTIONS(SetBuffValue, GetBuffValue, SetDisplayInHUD, AddManagedEffectComponent, SetManagedCharacterMaterial,
              GetSourceDescription, MatchesSourceDescription);
    FUNCTIONS(SetDuration, SetExpiresInXNumberOfHits, SetExpiresInXNumberOfSpecialHits,
              SetExpiresInXNumberOfSupermoveHits, SetExpiresInXNumberOfAttacks, SetExpiresInXNumberOfApplications,
              SetExpiresOnAnimEnd, SetExpiresOnSpecialAttackEnd, SetExpiresOnSuperMoveEnd, SetExpiresOnSwapOut,
              SetExpiresOnComboEnd);
    FUNCTIONS(SetExpiresOnEnemyComboEnd, SetExpiresOnEnemySpecialAttack1End, SetExpiresOnEnemySpecialAttack2End,
              SetExpiresOnEnemySpecialAttack3End, SetExpiresOnEnemySpecialAttackEnd, SetExpiresOnEnemySuperMoveEnd);
    FUNCTIONS(SetTriggerCooldown, SetTriggerDuration, SetNumberOfTriggerEvents, SetTriggerOnComboStart,
              SetTriggerOnSwapIn, SetTriggerOnOpponentSwapOut, AddTriggerOnSpecialStart, AddTriggerOnSpecialEnd,
              AddTriggerOnAttackHit, AddTriggerOnDamageTaken, SetTriggerOnHealth);
}

UBuffComponent::UBuffComponent() {
    TickGroup = ETickGroup::Late;
}

bool UBuffComponent::AddStack() {
    // A maximum of zero or less sets no limit.
    if (MaxStacks > 0 && StackCount >= MaxStacks) return false;
    ++StackCount;
    return true;
}

bool UBuffComponent::RemoveStack() {
    // The last stack is not taken off here: at one the count stays and false tells the caller so.
    if (StackCount < 2) return false;
    --StackCount;
    return true;
}

void UBuffComponent::Activate(bool bReset) {
    Super::Activate(bReset);
    // A trigger during a firing or a cooldown is dropped, neither queued nor used to extend the
    // firing. A buff without triggers stops here too, as it needs no firing to count.
    if (IsBeingDestroyed() || bTriggered || !HasPendingTriggers() || CooldownRemaining > 0.0f) return;

    bTriggered = true;
    TriggerTimeRemaining = TriggerDuration;
    // The cooldown runs from the start of the firing, not its end. With a duration of 3 and a
    // cooldown of 5, the buff can fire again about 2 seconds after it stops.
    CooldownRemaining = TriggerCooldown;
    // Limits on hits and attacks apply to one firing, so both counts start over.
    Hits.Count = Attacks.Count = 0;
    ++TriggerCount;
    if (bDisplayInHUD) ShowIcon();
    SetManagedEffectsVisible(true);
}

void UBuffComponent::Deactivate() {
    const bool bWasFiring = std::exchange(bTriggered, false);
    // With two trigger events allowed, the first firing ends at 1 of 2 and the buff waits again;
    // the second ends at 2 of 2 and destroys it.
    if (!HasPendingTriggers()) {
        DestroyComponent();
    } else if (bWasFiring) {
        TriggerTimeRemaining = 0.0f;
        SetManagedEffectsVisible(false);
        if (bDisplayInHUD) HideIcon();
    }
    Super::Deactivate();
}

void UBuffComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    const ACombatGameMode* Fight = ACombatGameMode::Get(this);
    // A paused fight freezes the duration, the firing and the cooldown together.
    if (Fight && Fight->GetIsCombatPaused()) return;

    if (Duration > CombatEpsilon) {
        // Expiry is noticed on the tick after the time passes the duration. With a duration of 1
        // and ticks of 0.5, the third tick reaches 1.5 and the fourth ends the buff.
        if (ElapsedTime <= Duration) {
            ElapsedTime += DeltaTime;
        } else if (bTriggered) {
            // Zero events leave no trigger pending, so the buff is destroyed when this firing
            // deactivates rather than being cut off now.
            NumberOfTriggerEvents = 0;  // The running firing is the last.
        } else {
            return DestroyComponent();
        }
    }
    // A trigger duration of zero never enters this branch, so such a firing lasts until something
    // else deactivates it.
    if (TriggerTimeRemaining > 0.0f && (TriggerTimeRemaining -= DeltaTime) <= 0.0f) Deactivate();
    if (CooldownRemaining > 0.0f) CooldownRemaining -= DeltaTime;
}

void UBuffComponent::OnComponentDestroyed() {
    if (bDisplayInHUD) HideIcon();
    for (UActorComponent* Managed : std::exchange(ManagedComponents, {})) {
        if (Managed) Managed->DestroyComponent();
    }
    ACombatCharacter* Owner = GetOwnerFighter();
    // End effects are for a living owner who remains in play, not for one who is defeated or being
    // removed.
    if (Owner && Owner->IsAlive() && !Owner->IsActorBeingDestroyed()) PlayEndEffects(*Owner);
    SetManagedCharacterMaterial(nullptr);
    Super::OnComponentDestroyed();
}
