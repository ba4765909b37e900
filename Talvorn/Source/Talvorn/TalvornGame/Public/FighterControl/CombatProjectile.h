#pragma once

#include "Combat/CombatDamageEvent.h"
#include "World/Actor.h"

/// Describes a projectile.
class UCombatProjectileTemplate : public UObject {
    DECLARE_CLASS(UCombatProjectileTemplate, UObject)
public:
    FName TemplateName;
    bool CanJumpCounter = false;
    /// A fighter avoids the projectile by being out of reach at each of these heights.
    std::vector<EProjectileCollisionType> ProjectileCollisionTypes;
};

/// Flies from the fighter who owns it towards the enemy. Made by the fighter's SpawnProjectile.
class ACombatProjectile : public AActor {
    DECLARE_CLASS(ACombatProjectile, AActor)
public:
    void SetEnemyTarget(ACombatCharacter* Target);
    /// Launches it; the target is set first.
    void InitFromTemplate(UCombatProjectileTemplate* InTemplate);
    UCombatProjectileTemplate* GetTemplate() const { return ProjectileTemplate; }

    TObjectPtr<UCombatProjectileTemplate> ProjectileTemplate;
};
