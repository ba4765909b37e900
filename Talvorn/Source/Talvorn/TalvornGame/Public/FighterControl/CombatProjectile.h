#pragma once

#include "Combat/CombatDamageEvent.h"
#include "World/Actor.h"
#include "World/MovementComponent.h"

class ACombatProjectile;
class UAudioComponent;
class UParticleSystemComponent;
class USoundCue;
class USphereComponent;

/// CalulateTrajectoryWithGravity lobs the projectile at its target.
DECLARE_ENUM(ECombatProjectileType, Normal, AffectedByGravity, CalulateTrajectoryWithGravity, SeekTarget);

DECLARE_ENUM(ECombatProjectileOrientationType, OwnerForward, SocketForward, AimAtTarget);

/// Describes a projectile: how it flies, what it does, and how it looks and sounds.
class UCombatProjectileTemplate : public UObject {
    DECLARE_CLASS(UCombatProjectileTemplate, UObject)
public:
    UCombatProjectileTemplate();

    FName TemplateName;
    /// The launch speed. Only a lob may be faster, up to MaxSpeed.
    float MinSpeed = 1000.0f;
    float MaxSpeed = 3000.0f;
    ECombatProjectileOrientationType OrientationType = ECombatProjectileOrientationType::OwnerForward;
    ECombatProjectileType ProjectileType = ECombatProjectileType::Normal;
    bool AddLightFX = false;
    /// The AI may answer it with a jump attack.
    bool CanJumpCounter = false;
    /// Neither an attack nor another projectile destroys it.
    bool Unhittable = false;
    bool HitOtherProjectiles = false;
    /// A fighter avoids the projectile by being out of reach at each of these heights.
    std::vector<EProjectileCollisionType> ProjectileCollisionTypes;
    float CollisionRadius = 0.0f;
    /// Has no effect.
    float CollisionHeight = 0.0f;
    /// At 0 it flies until it hits something.
    float MaxDistance = 1000.0f;
    FName AimBoneSocketName = "Spine1";

    FCombatDamageEvent DamageEvent;
    EGameDamageAmount DamageAmount = EGameDamageAmount::LOW_DAMAGE;
    /// Used instead of DamageAmount when above 0.
    float CustomDamageAmount = 0.0f;
    EGamePowerDamageAmount PowerDamageAmount = EGamePowerDamageAmount::NO_DAMAGE_TO_POWER;
    float TeamDamageChance = 0.0f;
    float TeamDamagePercent = 1.0f;

    /// The two for the world are unused, since a fight has nothing else to hit.
    TObjectPtr<UParticleSystem> ProjectileEffect, ProjectileEndEffect, ActorHitEffect, ActorCritHitEffect,
        WorldHitEffect;
    TObjectPtr<USoundCue> TravelSoundCue, ActorHitSoundCue, WorldHitSoundCue;

    /// Called on the victim.
    FName HitScriptFunction;
    /// Called on the fighter who fired. Reaching a target point counts as a hit.
    FName InstigatorHitScriptFunction;
    FName InstigatorMissScriptFunction;

    /// Added on a hit when it has a duration. An empty list stands for any result.
    FDOTDefinition DOTDef;
    std::vector<EAttackResult> DOTOnlyOnAttackResults;
    FCombatLightSettings LightSettings;
    FName LightEffectBoneName;
};

/// Flies a projectile, and finds out what it has reached.
class UCombatProjectileMoveComponent : public UMovementComponent {
    DECLARE_CLASS(UCombatProjectileMoveComponent, UMovementComponent)
public:
    /// Works out the launch. With nothing to aim at, the projectile flies straight along its spawn direction.
    void InitFromTemplate(const UCombatProjectileTemplate& Template);
    void TickComponent(float DeltaTime) override;

    TObjectPtr<ACombatCharacter> EnemyTarget;
    FName AimBoneSocketName;
    /// The projectile bursts at TargetLocation, and passes through the enemy.
    bool UseTargetLocation = false;
    bool SeekTarget = false;
    /// The enemy has dodged it, and it hits nothing any more.
    bool WasAvoided = false;
    FVector TargetLocation;
    FVector Acceleration;
    float Speed = 0.0f;

private:
    ACombatProjectile& GetProjectile() const;
    std::optional<FVector> GetAimPoint() const;
    void Lob(FVector ToTarget, float MaxSpeed, FVector& Direction);
    void Move(float DeltaTime);
    /// How far ahead of the projectile the point lies, seen from above.
    float GetDistanceAhead(FVector Point) const;
    /// True when this projectile has burst with another.
    bool HitEnemyProjectiles() const;
    bool HasReachedEnemy() const;
};

/// Flies from the fighter who owns it towards the enemy. Made by the fighter's SpawnProjectile.
class ACombatProjectile : public AActor {
    DECLARE_CLASS(ACombatProjectile, AActor)
public:
    ACombatProjectile();

    void SetEnemyTarget(ACombatCharacter* Target);
    /// Launches it, with the strength of the attack that its owner is performing. The target is set first.
    void InitFromTemplate(UCombatProjectileTemplate* InTemplate);
    UCombatProjectileTemplate* GetTemplate() const { return ProjectileTemplate; }
    ACombatCharacter* GetFiringCharacter() const;
    float GetCollisionRadius() const;
    bool CanBeJumpCountered() const { return ProjectileTemplate && ProjectileTemplate->CanJumpCounter; }
    /// By an attack, or by another projectile.
    bool CanBeDestroyed() const { return ProjectileTemplate && !ProjectileTemplate->Unhittable; }

    /// Deals the hit and bursts, unless the hit turns out a miss.
    void HitEnemy();
    void MissEnemy();
    void HitTargetLocation();
    void Explode();

    TObjectPtr<USphereComponent> CollisionComp;
    TObjectPtr<UParticleSystemComponent> PartEffectComp;
    TObjectPtr<UAudioComponent> ProjectileAudioComponent;
    TObjectPtr<UCombatProjectileTemplate> ProjectileTemplate;
    TObjectPtr<UCombatProjectileMoveComponent> MovementComp;
    TObjectPtr<ACombatCharacter> EnemyTarget;
    bool IsCrit = false;
    bool IsLethal = false;
    float Damage = 0.0f;
    float PowerDamage = 0.0f;
    /// Has no effect: a flight that curves always turns the projectile.
    bool RotationFollowsVelocity = false;

private:
    void DamageEnemy(ACombatCharacter& Attacker, ACombatCharacter& Victim);

    FCombatDamageEvent DamageEvent;
};
