/*
 * Deals damage, lasting effects, projectiles and hazards at set moments of an animation. A melee
 * hit passes through PerformHit, which finds the attacker and the victim, then ResolveHit, which
 * settles miss or damage, and last one of the Present methods, which play effect and sound. The
 * hit at a distance reuses PerformHit, but fires it from its tick when the enemy comes close,
 * keeping its progress on the fighter. The remaining notifies pass their settings on to the
 * fighter, its enemy or the hazard they spawn.
 */
#include "FighterControl/Notifies/DamageNotifies.h"

#include "Combat/DamageAmounts.h"
#include "Combat/DamageTypes.h"
#include "Combat/Hazards/HazardBase.h"
#include "Effects/CombatEffectBuffs.h"
#include "FighterControl/CombatProjectile.h"
#include "FighterControl/Notifies/NotifyOwner.h"
#include "World/Audio/Sound.h"
#include "World/Visual/Particles.h"

namespace {

// Useful only after the damage has been dealt, since it asks whether the victim is dead now.
bool EndsFight(const ACombatCharacter& Victim) {
    return !Victim.IsAlive() && Victim.IsLastActive();
}

void PlaySound(const ABaseGameCharacter& Target, USoundCue* Override, ECombatSoundTypes Type) {
    if (Override) {
        Target.PlaySoundCue(Override);
    } else {
        Target.PlayCombatSound(Type);
    }
}

void CallScriptDuringFight(ACombatCharacter& Fighter, FName FunctionName) {
    if (!FunctionName.IsNone() && !Fighter.IsFightOver()) Fighter.FindAndCallFunction(FunctionName);
}

}  // namespace

// ---- The melee hit

REFLECT(UAnimNotify_Damage) {
    FIELDS(Distance, DamageEvent, DamageAmount, CustomDamageAmount, PowerDamageAmount);
    FIELDS(MeleeHitEffectType, MeleeBlockEffectType, ScratchEffectType, MeleeArmoredHitEffectType, MeleeCritEffectType,
           MeleeLethalHitEffectType, MeleeKOEffectType, MeleeArmorPierceEffectType, MeleeBlockBreakEffectType,
           MeleeFuryEffectType, MeleePowerDrainEffectType, MeleeHitEffectOverride, MeleeHitEffectBoneName,
           EffectOffset);
    FIELDS(LargeBossHitEffectType, LargeBossBlockEffectType, LargeBossHitEffectBoneSocketName, LargeBossEffectOffset);
    FIELDS(MissSoundType, BlockSoundType, HitSoundType, CritHitSoundType, ScratchSoundType, KOSoundType,
           HitSoundOverride, BlockSoundOverride);
    FIELDS(LastHit, ApplyToEnemy, AddLightFX, DamageMyself, HitProjectiles, TeamDamagePercent, TeamDamageChance, DOTDef,
           DOTOnlyOnAttackResults, LightSettings);
}

UAnimNotify_Damage::UAnimNotify_Damage() {
    DamageEvent.DamageTypeClass = UDamageTypeMelee::StaticClass();
}

// The labels are looked up by enum index and must keep the order of EGameDamageAmount. Certain
// death is tested first, and any other value past the end of the table reads "No Dmg".
FString UAnimNotify_Damage::GetNotifyName() const {
    static constexpr std::array Labels = {"Spr Low Dmg ", "Low Dmg",         "Med Dmg",     "High Dmg",
                                          "Spr High Dmg", "Spc Vry Low Dmg", "Spc Low Dmg", "Spc Med Dmg",
                                          "Spc High Dmg", "Spc Vry High Dmg"};
    if (DamageAmount == EGameDamageAmount::CERTAIN_DEATH_DAMAGE) return "Certain Death Dmg";
    return EnumIndex(DamageAmount) < std::ssize(Labels) ? Labels[EnumIndex(DamageAmount)] : "No Dmg";
}

void UAnimNotify_Damage::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/,
                                     float /*TotalDuration*/) {
    if (auto* Owner = GetNotifyOwner<ABaseGameCharacter>(MeshComp)) PerformHit(*Owner);
}

// With DamageMyself the roles swap: the enemy becomes the actor, and its own enemy, normally the
// owner, the victim. The actor gives the place from which reach is measured, while the attacker it
// names as damage initiator deals the damage; the two need not be the same character.
void UAnimNotify_Damage::PerformHit(ABaseGameCharacter& Owner) const {
    ABaseGameCharacter* Actor = DamageMyself ? Owner.GetEnemyCharacter() : &Owner;
    // An attack broken off before this moment neither hits nor counts as missed.
    if (!Actor || !Actor->IsStillAttacking()) return;
    ACombatCharacter* Attacker = Actor->GetDamageInitiator();
    if (!Attacker) return;

    if (ACombatCharacter* Victim = Actor->GetEnemyCharacter()) {
        // Set before ResolveHit so that it already holds while the damage is dealt.
        Attacker->bLastHitOfCombo = LastHit;
        ResolveHit(*Actor, *Attacker, *Victim);
    } else {
        Attacker->OnAttackMissed();
    }
    // Closes the window after a hit and after a miss alike.
    Attacker->SetPerfectBlockWindow(false);
}

// The order matters: projectiles in reach explode even if the blow then misses, and damage comes
// before presentation, which depends on whether the victim survived and on the crit and lethal
// flags.
void UAnimNotify_Damage::ResolveHit(ABaseGameCharacter& Actor, ACombatCharacter& Attacker,
                                    ACombatCharacter& Victim) const {
    if (HitProjectiles) ExplodeProjectilesInReach(Actor, Attacker);

    const bool bCertainDeath = DamageAmount == EGameDamageAmount::CERTAIN_DEATH_DAMAGE;
    // Certain death skips the miss test altogether, so neither distance nor an unhittable victim
    // prevents it.
    if (!bCertainDeath && Misses(Actor, Victim)) {
        Attacker.OnAttackMissed();
        Actor.PlayCombatSound(MissSoundType);
        return;
    }

    FCombatHit Hit{DamageEvent, &Attacker, &Victim};
    Hit.Damage = GetDamageValue(DamageAmount, CustomDamageAmount);
    Hit.PowerDamage = GetPowerDamageValue(PowerDamageAmount);
    // Hit.bCrit and Hit.bLethal are filled in by this call and choose the effect and sound below.
    Attacker.DamageCharacter(&Victim, Hit.Damage, Hit.PowerDamage, DamageEvent, TeamDamageChance, TeamDamagePercent,
                             Hit.bCrit, Hit.bLethal, bCertainDeath ? DamageMask::CertainDeath : DamageMask::All);

    // Against a large boss the effects play on the actor instead, even with ApplyToEnemy set.
    const bool bOnVictim = ApplyToEnemy && !Victim.IsLargeBoss();
    ABaseGameCharacter& Target = bOnVictim ? Victim : Actor;
    // Scratch is tested before block, so a blocking victim that is also shielded shows a scratch.
    // The scratch goes by ApplyToEnemy alone and therefore plays on a large boss itself.
    if (Victim.WouldHitScratch() || Victim.IsShieldedAgainstHit(Hit)) {
        PresentScratch(ApplyToEnemy ? Victim : Actor);
    } else if (Victim.IsBlocking()) {
        PresentBlock(Target, Victim);
    } else {
        PresentHit(Target, Hit);
        if (AddLightFX) Target.PlayLightFX(LightSettings, MeleeHitEffectBoneName, bOnVictim ? &Actor : &Victim);
    }

    // An empty list means no damage over time at all, rather than any result. A miss has returned
    // earlier and does not get this far.
    if (!DOTOnlyOnAttackResults.empty()) Victim.AddDOTIfAttackResultMatches(DOTDef, &Attacker, DOTOnlyOnAttackResults);
}

void UAnimNotify_Damage::ExplodeProjectilesInReach(const ABaseGameCharacter& Actor,
                                                   const ACombatCharacter& Attacker) const {
    // A copy: each explosion takes its projectile off the list.
    for (ACombatProjectile* Projectile : std::vector(Attacker.EnemyProjectiles)) {
        if (!Projectile->CanBeDestroyed()) continue;
        // Level distance from the actor's edge to the projectile's centre: 150 units away with a
        // collision radius of 40 leaves a gap of 110, which a Distance of 120 reaches.
        const float Gap = (Projectile->GetActorLocation() - Actor.GetActorLocation()).Size2D() - Actor.CollisionRadius;
        if (Gap <= static_cast<float>(Distance)) Projectile->Explode();
    }
}

// A victim at exactly Distance is still hit. A buff that negates the hit is asked about first and,
// if it does, settles the matter without the other two tests.
bool UAnimNotify_Damage::Misses(ABaseGameCharacter& Actor, ACombatCharacter& Victim) const {
    return Actor.IsHitNegatedByBuff(DamageEvent, &Victim) ||
           Actor.GetEnemyDistance(&Victim) > static_cast<float>(Distance) || Victim.IsUnhittable(&DamageEvent);
}

void UAnimNotify_Damage::PresentScratch(ABaseGameCharacter& Target) const {
    PlayEffect(Target, Target.GetCombatFX(ScratchEffectType));
    Target.PlayCombatSound(ScratchSoundType);
}

void UAnimNotify_Damage::PresentBlock(ABaseGameCharacter& Target, const ACombatCharacter& Victim) const {
    if (Victim.IsLargeBoss()) {
        PlayLargeBossEffect(Target, LargeBossBlockEffectType);
    } else {
        PlayEffect(Target, Target.GetCombatFX(MeleeBlockEffectType));
    }
    PlaySound(Target, BlockSoundOverride, BlockSoundType);
}

// A knockout outranks both overrides, so the blow that ends the fight gets the KO effect and
// sound. The one exception is a large boss, whose own hit effect stays, though the KO sound still
// plays.
void UAnimNotify_Damage::PresentHit(ABaseGameCharacter& Target, const FCombatHit& Hit) const {
    const bool bKnockOut = EndsFight(*Hit.Victim);
    if (Hit.Victim->IsLargeBoss()) {
        PlayLargeBossEffect(Target, LargeBossHitEffectType);
    } else if (MeleeHitEffectOverride && !bKnockOut) {
        PlayEffect(Target, MeleeHitEffectOverride);
    } else {
        PlayEffect(Target, Target.GetCombatFX(ChooseHitEffect(Hit)));
    }

    if (bKnockOut) {
        Target.PlayCombatSound(KOSoundType);
    } else {
        PlaySound(Target, HitSoundOverride, Hit.bCrit || Hit.bLethal ? CritHitSoundType : HitSoundType);
    }
}

// The first match wins, so the order is the ranking: a critical hit by an attacker in fury shows
// the fury effect, and a piercing hit on an armored victim shows the pierce effect.
ECombatFXTypes UAnimNotify_Damage::ChooseHitEffect(const FCombatHit& Hit) const {
    if (EndsFight(*Hit.Victim)) return MeleeKOEffectType;
    if (Hit.Attacker->FindBuffOfType(UBuff_CombatEffectFury::StaticClass())) return MeleeFuryEffectType;
    if (Hit.Event.ArmorPiercing) return MeleeArmorPierceEffectType;
    if (Hit.Victim->FindBuffOfType(UBuff_CombatEffectArmored::StaticClass())) return MeleeArmoredHitEffectType;
    if (Hit.bCrit) return MeleeCritEffectType;
    return Hit.bLethal ? MeleeLethalHitEffectType : MeleeHitEffectType;
}

void UAnimNotify_Damage::PlayEffect(ABaseGameCharacter& Target, UParticleSystem* Effect) const {
    Target.PlayEffectAtBoneSocketLocation(Effect, MeleeHitEffectBoneName, EffectOffset, {});
}

// Both callers get here with a large boss as victim, for which ResolveHit has picked the actor as
// target. The socket name is therefore looked up on the actor, not on the boss.
void UAnimNotify_Damage::PlayLargeBossEffect(ABaseGameCharacter& Target, UParticleSystem* Effect) const {
    Target.PlayEffectAtBoneSocketLocation(Effect, LargeBossHitEffectBoneSocketName, LargeBossEffectOffset, {});
}

// ---- The hit at a distance

REFLECT(UAnimNotify_TriggerDamageAtDistance) {
    FIELDS(TriggerDistance, TriggerFunctionName, EndFunctionName, ShouldDoDamage, TriggerDelay, MaxTriggers);
}

// A fighter follows one distance trigger at a time. When a later one begins, the earlier gets null
// here, so it stops ticking and does not call its end function.
ACombatCharacter* UAnimNotify_TriggerDamageAtDistance::GetWatchedFighter(const USkeletalMeshComponent* MeshComp) const {
    ACombatCharacter* Fighter = GetNotifyOwner(MeshComp);
    return Fighter && Fighter->CurrentDamageAtDistanceTrigger.Get() == this ? Fighter : nullptr;
}

void UAnimNotify_TriggerDamageAtDistance::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation,
                                                      float /*TotalDuration*/) {
    ACombatCharacter* Fighter = GetNotifyOwner(MeshComp);
    if (!Fighter) return;

    Fighter->CurrentDamageAtDistanceTrigger = this;
    Fighter->CurrentNumDistTriggers = 0;
    Fighter->CurrentDistTriggerDelay = 0.0f;
    // Tests at once, so an enemy already in range is struck without waiting for a frame. The
    // fields above must be set first, because the tick ignores a notify that is not the fighter's
    // current trigger.
    NotifyTick(MeshComp, Animation, 0.0f);
}

void UAnimNotify_TriggerDamageAtDistance::NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/,
                                                     float FrameDeltaTime) {
    ACombatCharacter* Fighter = GetWatchedFighter(MeshComp);
    if (!Fighter) return;
    // The tick that uses up the delay does not trigger yet. With a delay of 0.5 and frames of
    // 0.25, two ticks count down and the third can trigger.
    if (Fighter->CurrentDistTriggerDelay > 0.0f) {
        Fighter->CurrentDistTriggerDelay -= FrameDeltaTime;
        return;
    }

    const ACombatCharacter* Enemy = Fighter->GetEnemyCharacter();
    // An enemy that is unhittable or out of range uses up no trigger, so the notify keeps waiting
    // for it.
    if (Fighter->CurrentNumDistTriggers >= MaxTriggers || !Enemy || Enemy->IsUnhittable(&DamageEvent)) return;
    if (Fighter->GetEnemyDistance() >= TriggerDistance) return;

    // Counted before the hit is resolved, so a trigger is spent even if PerformHit then misses.
    // That can happen, because the hit is measured against its own Distance, not against
    // TriggerDistance.
    ++Fighter->CurrentNumDistTriggers;
    Fighter->CurrentDistTriggerDelay = TriggerDelay;
    if (ShouldDoDamage) PerformHit(*Fighter);
    // Runs with or without damage, but not if the hit above has just ended the fight.
    CallScriptDuringFight(*Fighter, TriggerFunctionName);
}

void UAnimNotify_TriggerDamageAtDistance::NotifyEnd(USkeletalMeshComponent* MeshComp,
                                                    UAnimSequenceBase* /*Animation*/) {
    if (ACombatCharacter* Fighter = GetWatchedFighter(MeshComp)) CallScriptDuringFight(*Fighter, EndFunctionName);
}

// ---- Lasting effects, projectiles and hazards

REFLECT(UAnimNotify_ApplyCombatEffectBuff) {
    FIELDS(CombatEffectDefinition, ApplyToEnemy);
}

// Only effect types from Fury to PowerDrain in enum order are named; anything outside that range
// leaves the bare "CE " prefix.
FString UAnimNotify_ApplyCombatEffectBuff::GetNotifyName() const {
    const ECombatEffectTypes Type = CombatEffectDefinition.CombatEffectType;
    const bool bNamed = Type >= ECombatEffectTypes::Fury && Type <= ECombatEffectTypes::PowerDrain;
    return fmt::format("CE {}", bNamed ? EnumName(Type) : "");
}

void UAnimNotify_ApplyCombatEffectBuff::NotifyFighter(ACombatCharacter& Fighter) {
    if (ACombatCharacter* Target = ApplyToEnemy ? Fighter.GetEnemyCharacter() : &Fighter) {
        Target->ApplyCombatEffect(CombatEffectDefinition);
    }
}

REFLECT(UAnimNotify_ApplyDamageAura) {
    FIELDS(ShowInHUD, DOTDescription);
}

void UAnimNotify_ApplyDamageAura::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.AddDamageAura(DOTDescription, ShowInHUD);
}

REFLECT(UAnimNotify_ApplyDOTToEnemy) {
    FIELDS(Blockable, ShowInHUD, DOTDescription);
}

// A blockable effect is lost if the enemy is blocking at this very moment; it is not applied
// later.
void UAnimNotify_ApplyDOTToEnemy::NotifyFighter(ACombatCharacter& Fighter) {
    ACombatCharacter* Enemy = Fighter.GetEnemyCharacter();
    if (Enemy && !(Blockable && Enemy->IsBlocking())) Enemy->AddDOT(DOTDescription, &Fighter, ShowInHUD);
}

REFLECT(UAnimNotify_SpawnProjectile) {
    FIELDS(ProjectileTemplate, ProjectileTemplateName, StartBoneSocketName, LastHitInSpecial, UseEnemyBoneSocket);
}

// A template set directly wins over the name, which is looked up on the fighter only when there is
// none. If neither yields a template, nothing is spawned.
void UAnimNotify_SpawnProjectile::NotifyFighter(ACombatCharacter& Fighter) {
    UCombatProjectileTemplate* Template = ProjectileTemplate;
    if (!Template && !ProjectileTemplateName.IsNone())
        Template = Fighter.FindProjectileTemplate(ProjectileTemplateName);
    if (Template) Fighter.SpawnProjectile(Template, StartBoneSocketName, LastHitInSpecial, UseEnemyBoneSocket, false);
}

REFLECT(UAnimNotify_SpawnHazard) {
    FIELDS(SpawnAtEnemy, DistanceAway, HazardBlueprint);
}

// Takes any game character, not just fighters. The anchor gives place and facing while the owner
// does the spawning, so the hazard stems from the owner even when it appears at the enemy.
void UAnimNotify_SpawnHazard::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/) {
    auto* Owner = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    if (!Owner || !HazardBlueprint) return;
    const ABaseGameCharacter* Anchor = SpawnAtEnemy ? Owner->GetEnemyCharacter() : Owner;
    if (!Anchor) return;

    // A positive DistanceAway lies in front of the anchor along its own facing.
    const FVector Location = Anchor->GetActorLocation() + Anchor->GetActorForwardVector() * DistanceAway;
    Owner->SpawnCombatActor(HazardBlueprint, Location, Anchor->GetActorRotation());
}
