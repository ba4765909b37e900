#pragma once

#include "Combat/CombatDamageEvent.h"
#include "GameEnums.h"
#include "World/ActorComponent.h"

class ABaseGameCharacter;
class UParticleSystemComponent;
class USoundCue;

DECLARE_ENUM(EBeamParticleTravelType, UseSpeed, Instant);

DECLARE_ENUM(EBeamParticleOrientationType, SourceForward, SourceBoneSocketOrientation, SourceAnimatedBoneSocket,
             OrientTowardTargetPosition, FollowTargetPosition);

/// Describes a beam, and the one hit that it may deal.
struct FBeamParticleSettings {
    DECLARE_STRUCT(FBeamParticleSettings)
    /// An effect for each visual variant of the attacker.
    using FEffects = TEnumTable<TObjectPtr<UParticleSystem>, ECharacterMeshType>;

    /// At 0 it lasts until it is stopped.
    float Duration = 0.0f;
    float BeamSpeed = 3000.0f;
    float MaxDistance = 3000.0f;
    float HitDelay = 0.0f;
    /// The beam reaches the enemy this much earlier, and this far above its head.
    float HorizontalCollisionTolerance = 0.0f;
    float VerticalCollisionTolerance = 0.0f;
    bool DestroyOnHit = true;
    bool DoDamage = false;
    bool DamageTeam = false;
    bool LastHit = false;
    bool JumpingEnemyInvulnerable = false;
    bool AddLightFX = false;
    bool DoNotAdjustSourcePoint = false;
    /// The emitters whose source and target points are driven.
    std::vector<int32> BeamEmitterIndexes;
    FName SourceBoneSocketName = "Head";
    FName TargetBoneSocketName;
    TObjectPtr<AActor> TargetOverride;
    EBeamParticleTravelType BeamTravelType = EBeamParticleTravelType::UseSpeed;
    EBeamParticleOrientationType BeamOrientationType = EBeamParticleOrientationType::SourceForward;
    FName HitCallback;

    FCombatDamageEvent DamageEvent;
    EGameDamageAmount DamageAmount = EGameDamageAmount::SUPER_LOW_DAMAGE;
    /// Used instead of DamageAmount when above 0.
    float CustomDamageAmount = 0.0f;
    EGamePowerDamageAmount PowerDamageAmount = EGamePowerDamageAmount::NO_DAMAGE_TO_POWER;
    float TeamDamagePercent = 0.0f;
    float TeamDamageChance = 0.0f;
    /// Added on a hit when it has a duration.
    FDOTDefinition DOTDef;
    std::vector<EAttackResult> DOTOnlyOnAttackResults;

    FEffects BeamParticle;
    FEffects CharacterImpactParticle;
    FEffects EnvironementImpactParticle;
    FEffects HitEffectType;
    FEffects BlockEffectType;
    FEffects ScratchEffectType;
    TObjectPtr<USoundCue> HitSoundCue;
    TObjectPtr<USoundCue> BlockSoundCue;
    TObjectPtr<USoundCue> ScratchSoundCue;
    FCombatLightSettings LightSettings;
    FName LightEffectBoneName;
};

/// Runs a character's beam, one at a time.
class UBeamParticleSystemsController : public UActorComponent {
    DECLARE_CLASS(UBeamParticleSystemsController, UActorComponent)
public:
    void TickComponent(float DeltaTime) override;
    /// Stops a running beam first. Returns the beam's effect.
    UParticleSystemComponent* StartBeam(const FBeamParticleSettings& InSettings);
    void StopBeam();
    /// Changes the running beam without starting it over.
    void UpdateSettings(const FBeamParticleSettings& InSettings) { Settings = InSettings; }

    bool IsBeamActive() const { return bBeamActive; }

    TObjectPtr<UParticleSystemComponent> BeamPSC;
    TObjectPtr<UParticleSystemComponent> CharacterImpactPSC;
    TObjectPtr<UParticleSystemComponent> EnvironementImpactPSC;

protected:
    void OnComponentDestroyed() override;

private:
    ABaseGameCharacter& GetCharacter() const;
    UParticleSystem* PickEffect(const FBeamParticleSettings::FEffects& Effects) const;
    void DestroyEffects();

    void UpdateBeam(float DeltaTime);
    std::optional<FVector> FindAimPoint() const;
    /// Where the beam would end if nothing were in its way.
    FVector FindTarget(const FVector& Source) const;
    /// How far along the beam the enemy stands; 1 or more when it is not hit.
    float GetEnemyFraction(const FVector& Source, const FVector& Target) const;
    void ApplyHit(const FVector& Location);
    void DamageEnemy(ACombatCharacter& Attacker, ACombatCharacter& Enemy) const;
    void PlayHitEffects(ACombatCharacter& Enemy, const FVector& Location) const;

    FBeamParticleSettings Settings;
    bool bBeamActive = false;
    bool bHitApplied = false;
    float CurrentBeamLength = 0.0f;
    float BeamElapsedTime = 0.0f;
    float HitDelayRemaining = 0.0f;
};
