/*
 * Carries a fired projectile from launch to impact, with everything that defines it read from a
 * template. InitFromTemplate sets up effects, movement, life span and damage, after which a
 * contact ends in HitEnemy or HitTargetLocation. HitEnemy sorts out misses, deals damage and runs
 * the script events before Explode shows the impact and destroys the actor. The firing character
 * is the actor's owner, so the owner must be set before the template is applied for the damage
 * scale to count.
 */
#include "FighterControl/CombatProjectile.h"

#include <algorithm>

#include "Combat/DamageAmounts.h"
#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "World/Audio/AudioComponent.h"
#include "World/Audio/Sound.h"
#include "World/GameplayStatics.h"
#include "World/ShapeComponents.h"
#include "World/Visual/Particles.h"

namespace {

// Holds only until InitFromTemplate puts the template's radius in its place.
constexpr float InitialRadius = 5.0f;

void RunScriptEvent(ACombatCharacter* Fighter, FName FunctionName) {
    // An unset function name is normal and means that the template wants no event.
    if (Fighter && !FunctionName.IsNone()) Fighter->FindAndCallFunction(FunctionName);
}

}  // namespace

REFLECT(UCombatProjectileTemplate) {
    FIELDS(TemplateName, MinSpeed, MaxSpeed, OrientationType, ProjectileType, AddLightFX, CanJumpCounter, Unhittable,
           HitOtherProjectiles, ProjectileCollisionTypes, CollisionRadius, CollisionHeight, MaxDistance,
           AimBoneSocketName);
    FIELDS(DamageEvent, DamageAmount, CustomDamageAmount, PowerDamageAmount, TeamDamageChance, TeamDamagePercent);
    FIELDS(ProjectileEffect, ProjectileEndEffect, ActorHitEffect, ActorCritHitEffect, WorldHitEffect, TravelSoundCue,
           ActorHitSoundCue, WorldHitSoundCue);
    FIELDS(HitScriptFunction, InstigatorHitScriptFunction, InstigatorMissScriptFunction, DOTDef, DOTOnlyOnAttackResults,
           LightSettings, LightEffectBoneName);
}

REFLECT(ACombatProjectile) {
    FIELDS(CollisionComp, PartEffectComp, ProjectileAudioComponent, ProjectileTemplate, MovementComp, EnemyTarget,
           IsCrit, IsLethal, Damage, PowerDamage, RotationFollowsVelocity);
    FUNCTIONS(Explode);
}

UCombatProjectileTemplate::UCombatProjectileTemplate() {
    DamageEvent.DamageTypeClass = UDamageTypeProjectile::StaticClass();
}

ACombatProjectile::ACombatProjectile() {
    CollisionComp = CreateDefaultSubobject<USphereComponent>("SphereComp");
    CollisionComp->SetSphereRadius(InitialRadius);
    SetRootComponent(CollisionComp);
    MovementComp = CreateDefaultSubobject<UCombatProjectileMoveComponent>("ProjectileComp");
}

ACombatCharacter* ACombatProjectile::GetFiringCharacter() const {
    return Cast<ACombatCharacter>(GetOwner());
}

float ACombatProjectile::GetCollisionRadius() const {
    const FVector Scale = GetActorScale3D();
    // The smallest axis decides, whatever its sign: radius 5 with scale (2, 1, -0.5) gives 2.5.
    return CollisionComp->SphereRadius * std::min({std::abs(Scale.X), std::abs(Scale.Y), std::abs(Scale.Z)});
}

void ACombatProjectile::SetEnemyTarget(ACombatCharacter* Target) {
    EnemyTarget = Target;
    // The movement component keeps its own target, so a change must go through here or steering
    // and hit handling would disagree.
    MovementComp->EnemyTarget = Target;
}

void ACombatProjectile::InitFromTemplate(UCombatProjectileTemplate* InTemplate) {
    if (!InTemplate) return;

    ProjectileTemplate = InTemplate;
    PartEffectComp = UGameplayStatics::SpawnEmitterAttached(InTemplate->ProjectileEffect, CollisionComp);
    ProjectileAudioComponent = UGameplayStatics::SpawnSoundAttached(InTemplate->TravelSoundCue, CollisionComp);
    CollisionComp->SetSphereRadius(InTemplate->CollisionRadius);

    MovementComp->InitFromTemplate(*InTemplate);
    // The speed exists only once the movement component has been set up, so this has to follow its
    // InitFromTemplate.
    const float LaunchSpeed = MovementComp->Velocity.Size();
    // Range is enforced as time: 2000 units at a launch speed of 1000 give 2 seconds. The speed
    // test also prevents a division by zero, and without a range no life span is set here.
    if (LaunchSpeed > 0.0f && InTemplate->MaxDistance > 0.0f) SetLifeSpan(InTemplate->MaxDistance / LaunchSpeed);

    DamageEvent = InTemplate->DamageEvent;
    Damage = GetDamageValue(InTemplate->DamageAmount, InTemplate->CustomDamageAmount);
    // Scaled once, at launch, so later changes to the special's scale do not affect a projectile
    // in flight. Power damage is not scaled.
    if (const ACombatCharacter* Attacker = GetFiringCharacter()) Damage *= Attacker->GetCurrentSpecialScale();
    PowerDamage = GetPowerDamageValue(InTemplate->PowerDamageAmount);
}

void ACombatProjectile::HitEnemy() {
    ACombatCharacter* Attacker = GetFiringCharacter();
    ACombatCharacter* Victim = EnemyTarget;
    if (!Attacker || !Victim || !ProjectileTemplate) return Explode();
    // A miss does not explode the projectile, so it stays in flight.
    if (Victim->IsUnhittableByProjectile(this) || Attacker->IsHitNegatedByBuff(DamageEvent, Victim)) return MissEnemy();

    // Projectiles without damage still run both script events and explode.
    if (Damage > 0.0f) DamageEnemy(*Attacker, *Victim);
    RunScriptEvent(Attacker, ProjectileTemplate->InstigatorHitScriptFunction);
    RunScriptEvent(Victim, ProjectileTemplate->HitScriptFunction);
    Explode();
}

void ACombatProjectile::DamageEnemy(ACombatCharacter& Attacker, ACombatCharacter& Victim) {
    const UCombatProjectileTemplate& Template = *ProjectileTemplate;
    // Damage already includes the special's scale from launch, which PreScaled tells the receiving
    // call.
    Attacker.DamageCharacter(&Victim, Damage, PowerDamage, DamageEvent, Template.TeamDamageChance,
                             Template.TeamDamagePercent, IsCrit, IsLethal, DamageMask::PreScaled);
    if (Template.DOTDef.Duration > 0.0f) {
        Victim.AddDOTIfAttackResultMatches(Template.DOTDef, &Attacker, Template.DOTOnlyOnAttackResults);
    }
    if (Template.AddLightFX) Victim.PlayLightFX(Template.LightSettings, Template.LightEffectBoneName, &Attacker);
}

void ACombatProjectile::MissEnemy() {
    ACombatCharacter* Attacker = GetFiringCharacter();
    if (!Attacker) return;

    // The attacker is told of the miss before its script runs, so the script sees the state after
    // that call.
    Attacker->OnAttackMissed();
    RunScriptEvent(Attacker, ProjectileTemplate->InstigatorMissScriptFunction);
}

void ACombatProjectile::HitTargetLocation() {
    // Reaching a location counts as a hit for the attacker's script, though there is no victim to
    // damage or notify.
    RunScriptEvent(GetFiringCharacter(), ProjectileTemplate->InstigatorHitScriptFunction);
    Explode();
}

void ACombatProjectile::Explode() {
    // Script events or a second contact may get here again; the check keeps effects and sound from
    // playing twice.
    if (IsActorBeingDestroyed()) return;

    if (const UCombatProjectileTemplate* Template = ProjectileTemplate) {
        // A critical or lethal hit without an effect of its own falls back to the normal one.
        const bool bHardHit = (IsCrit || IsLethal) && Template->ActorCritHitEffect;
        for (UParticleSystem* Effect :
             {bHardHit ? Template->ActorCritHitEffect : Template->ActorHitEffect, Template->ProjectileEndEffect}) {
            UGameplayStatics::SpawnEmitterAtLocation(this, Effect, GetActorLocation(), GetActorRotation());
        }
        UGameplayStatics::PlaySound2D(Template->ActorHitSoundCue);
    }
    // The flight's effect and sound are components of the projectile, and go with it.
    Destroy();
}
