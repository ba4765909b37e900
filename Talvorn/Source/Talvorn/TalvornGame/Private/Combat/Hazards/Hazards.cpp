/*
 * Varies the basic hazard by when it goes off and what it does afterwards. A timed hazard holds
 * back the normal tick until its countdown ends or a touch sets it off. The one that turns
 * persistent overwrites its ordinary fields with a second set when triggered, so the base class
 * runs the second phase with the same code.
 */
#include "Combat/Hazards/Hazards.h"

#include "Combat/DamageTypes.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Particles.h"

REFLECT(AHazardPersistent) {}

REFLECT(AHazardTimed) {
    ABSTRACT();
    FIELDS(TriggerAtTime, ShouldCollide, TriggerPartSystem, TriggerSound);
}

REFLECT(AHazardOneTimeEffect) {}

REFLECT(AHazardOneTimeThenPersistent) {
    FIELDS(PersistentEffectTypes, PersistentLifeSpan, PersistentLifeSpanPerLevel, PersistentDamage,
           PersistentHealAmount, PersistentPowerDrainAmount, PersistentPowerDrainAmountPerLevel, PersistentEffectRange,
           PersistentSpecialsAffected, PersistentLoopingPartData, PersistentWarningPartData, EndPersistentPartSystem,
           LoopingPersistentSound, EndPersistentSound);
}

AHazardPersistent::AHazardPersistent() {
    Damage = 1.0f;
    HealAmount = 1.0f;
    // Here the drain grows with the level: at level 5 it is 0.04 + 0.004 * 5 = 0.06.
    PowerDrainAmount = 0.04f;
    PowerDrainAmountPerLevel = 0.004f;
    HazardDamageEvent.DamageTypeClass = UDamageTypeHazardDOT::StaticClass();
}

// ---- Timed

void AHazardTimed::BeginPlay() {
    Super::BeginPlay();
    TriggerCountdown = TriggerAtTime;
}

void AHazardTimed::Tick(float DeltaSeconds) {
    // Once triggered, the hazard behaves like the basic one. A TriggerAtTime of zero or less skips
    // the countdown from the start.
    if (TriggerCountdown <= 0.0f || bTriggered) return Super::Tick(DeltaSeconds);

    // Passes over the hazard's own Tick, so the life span does not run down during the countdown.
    AActor::Tick(DeltaSeconds);
    if (!IsRunning()) return;

    const bool bTimeIsUp = (TriggerCountdown -= DeltaSeconds) <= 0.0f;
    // Before the time is up only a colliding hazard looks for fighters. When it is up the hazard
    // triggers even if nobody is in reach.
    const bool bTouched = (bTimeIsUp || ShouldCollide) && TouchFighters(DeltaSeconds, true);
    if (bTimeIsUp || bTouched) Trigger();
}

void AHazardTimed::OnCharacterInside(ACombatCharacter& Fighter, bool IsPlayer, float DeltaSeconds) {
    // Before the trigger the effects fall directly, without waiting for an interval. Touching
    // comes before Trigger, so they still use the first set of values.
    bTriggered ? Super::OnCharacterInside(Fighter, IsPlayer, DeltaSeconds) : ApplyEffects(Fighter);
}

void AHazardTimed::TriggerHazard() {
    // Ends the warning and waiting loops before a subclass starts new ones.
    StopLoops();
    PlayOnce(TriggerPartSystem, TriggerSound);
    Super::TriggerHazard();
}

// ---- One time, then persistent

void AHazardOneTimeThenPersistent::InitializeHazard(int32 Level) {
    Super::InitializeHazard(Level);
    KeepRandomEffect(PersistentEffectTypes);
    // The base class scales only its own fields, so the second set needs the same treatment before
    // the trigger copies it over.
    PersistentDamage *= GetSpecialScale();
    PersistentHealAmount *= GetSpecialScale();
    PersistentPowerDrainAmount += PersistentPowerDrainAmountPerLevel * float(Level);
}

void AHazardOneTimeThenPersistent::TriggerHazard() {
    Super::TriggerHazard();
    StartLoops(PersistentLoopingPartData, PersistentWarningPartData, LoopingPersistentSound);

    // The second phase gets a fresh life span, whatever was left of the first.
    RemainingLifeSpan = PersistentLifeSpan + PersistentLifeSpanPerLevel * float(HazardLevel);
    EffectTypes = PersistentEffectTypes;
    EffectRange = PersistentEffectRange;
    Damage = PersistentDamage;
    HealAmount = PersistentHealAmount;
    PowerDrainAmount = PersistentPowerDrainAmount;
    SpecialsAffected = PersistentSpecialsAffected;
    HazardDamageEvent.DamageTypeClass = UDamageTypeHazardDOT::StaticClass();
}
