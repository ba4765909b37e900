#pragma once

#include "Combat/CombatDamageEvent.h"
#include "World/ActorComponent.h"

class ACharacterProp;
class ACharacterPropAnimated;
class ACombatProjectile;
class UAnimMontage;
class UCombatProjectileTemplate;
class UParticleSystemComponent;
class USoundCue;
struct FBeamParticleSettings;
struct FCombatDamageCalculation;

/// One of a fighter's attacks. Content derives a class whose events each play a montage with PlayAttackAnim; the
/// combat components raise those events by name. The fighter drives it, so it has no tick of its own.
class UCombatAttackBase : public UActorComponent {
    DECLARE_CLASS(UCombatAttackBase, UActorComponent)
public:
    UCombatAttackBase();

    virtual void InitializeForCombat();
    /// Runs every frame in which this is the fighter's current attack.
    virtual void TickAttack(float DeltaTime);

    // Services for the script. Each is the owner's function of the same name.
    ACombatCharacter* GetOwnerCharacter() const;
    ACombatCharacter* GetEnemyCharacter() const;
    float GetEnemyDistance() const;
    EAttackResult GetLastAttackResult() const;
    UParticleSystem* GetCombatFX(ECombatFXTypes CombatFXType) const;
    /// Plays the montage as this attack, which also warns the enemy of it.
    float PlayAttackAnim(UAnimMontage* AnimMontage, float AnimRate, float DesiredTranslation);
    UParticleSystemComponent* PlayEffectAtBoneSocketLocation(UParticleSystem* Effect, FName BoneName,
                                                             FVector EffectOffset, FRotator EffectRotation);
    UParticleSystemComponent* PlayEffectAtLocation(UParticleSystem* Effect, FVector EffectLocation,
                                                   FRotator EffectRotation);
    UParticleSystemComponent* AttachParticleSystem(const FParticleSystemAttachData& AttachData);
    void SetParticleSystemsVisibility(bool InVisibility);
    void SetParticleSystemVisibility(bool InVisibility, FName ParticleName);
    void PlayCombatSound(ECombatSoundTypes CombatSoundType);
    void PlaySoundCue(USoundCue* InSoundCue);
    void PlayGrunt(ECharacterGruntTypes GruntType);
    ACharacterProp* GetProp(FName PropName) const;
    ACharacterPropAnimated* GetAnimatedProp(FName PropName) const;
    ACombatProjectile* SpawnProjectile(UCombatProjectileTemplate* ProjectileTemplate, FName StartBoneSocketName,
                                       bool LastHitInSpecial, bool UseEnemyBoneSocket, bool IgnoreIfActive);
    ACombatProjectile* SpawnProjectileFromLocation(UCombatProjectileTemplate* ProjectileTemplate, FVector StartLocation,
                                                   FRotator StartRotation, bool LastHitInSpecial, bool IgnoreIfActive);
    UParticleSystemComponent* StartBeamEffect(const FBeamParticleSettings& BeamParticleSettings);
    void UpdateBeamSettings(const FBeamParticleSettings& BeamParticleSettings);
    void StopBeamEffect();

    SCRIPT_EVENT(ScriptInitializeForCombat, void());
    SCRIPT_EVENT(ScriptTick, void(float DeltaTime));

    float MaximumRange = 100.0f;
    /// A special's class sets the type of the slot that it is made for.
    ECombatAttackType AttackType = ECombatAttackType::None;
    ESpecialEffectType SpecialEffectType = ESpecialEffectType::None;
    bool CallScriptTick = false;
};

class UCombatAttackCombo : public UCombatAttackBase {
    DECLARE_CLASS(UCombatAttackCombo, UCombatAttackBase)
public:
    UCombatAttackCombo() { AttackType = ECombatAttackType::NormalAttack; }

    SCRIPT_EVENT(Attack_T, void());
    SCRIPT_EVENT(Attack_T_T, void());
    SCRIPT_EVENT(Attack_T_T_T, void());
    SCRIPT_EVENT(ComboEnder, void());
};

/// A special. A defensive one is held instead of struck: it drains the team's power and softens incoming hits.
class UCombatAttackSpecial : public UCombatAttackBase {
    DECLARE_CLASS(UCombatAttackSpecial, UCombatAttackBase)
public:
    UCombatAttackSpecial();

    void TickAttack(float DeltaTime) override;
    void EndSpecial();

    void StartTemporaryCamera(FName CameraStyle, bool CutCamera, ECameraFocusTarget CameraFocus,
                              ENotifyEnabledFor NotifyEnabledFor, int32 Priority);
    void CancelTemporaryCamera();

    // The damage pipeline calls these two while the owner holds this special.
    void ApplyDefensiveReduction(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) const;
    void NotifyHitDuringSpecial(const FCombatHit& Hit);

    SCRIPT_EVENT(StartSpecial, void());
    SCRIPT_EVENT(AttemptToEndSpecial, void());
    SCRIPT_EVENT(NotifyTakeCombatHit, void(float DamageAmount, float PowerDamageAmount, FCombatDamageEvent DamageEvent,
                                           ACombatCharacter* DamageCauser, bool IsCrit, bool IsLethalHit));

    bool IsDefensive = false;
    /// The defense that a defensive special adds at ability level 1, and for each level above that.
    float DamageReduction = 0.6f;
    float DamageReductionPerLevel = 0.006f;
    /// Hits of these types pass a defensive special unnoticed.
    std::vector<TSubclassOf<UDamageTypeCombat>> ExcludeSpecificDamageTypes;
    FName CurrentCameraStyle;
    ENotifyEnabledFor CurrentNotifyEnabledFor = ENotifyEnabledFor::PlayersAndEnemies;

private:
    bool IsExcluded(const FCombatDamageEvent& Event) const;
};

/// No fighter holds one: a super move is a cinematic.
class UCombatAttackSuper : public UCombatAttackBase {
    DECLARE_CLASS(UCombatAttackSuper, UCombatAttackBase)
public:
    UCombatAttackSuper() { AttackType = ECombatAttackType::SuperMove; }

    SCRIPT_EVENT(StartSuper, void());
};

/// An attack that a swipe starts and taps may continue.
class UCombatAttackSwipeBase : public UCombatAttackBase {
    DECLARE_CLASS(UCombatAttackSwipeBase, UCombatAttackBase)
public:
    SCRIPT_EVENT(SwipeAttack_T, void());
    SCRIPT_EVENT(SwipeAttack_T_T, void());
    SCRIPT_EVENT(SwipeAttack_T_T_T, void());
};

class UCombatAttackDashBack : public UCombatAttackSwipeBase {
    DECLARE_CLASS(UCombatAttackDashBack, UCombatAttackSwipeBase)
public:
    UCombatAttackDashBack() { AttackType = ECombatAttackType::ProjDashBackAttack; }

    SCRIPT_EVENT(StartDashBack, void());
};

class UCombatAttackJump : public UCombatAttackSwipeBase {
    DECLARE_CLASS(UCombatAttackJump, UCombatAttackSwipeBase)
public:
    UCombatAttackJump() { AttackType = ECombatAttackType::JumpAttack; }

    SCRIPT_EVENT(StartJumpAttack, void());

    bool CanCounterProjectiles = true;
};

class UCombatAttackLow : public UCombatAttackSwipeBase {
    DECLARE_CLASS(UCombatAttackLow, UCombatAttackSwipeBase)
public:
    UCombatAttackLow() { AttackType = ECombatAttackType::LowAttack; }

    SCRIPT_EVENT(StartLowAttack, void());
};

class UCombatAttackProjDash : public UCombatAttackSwipeBase {
    DECLARE_CLASS(UCombatAttackProjDash, UCombatAttackSwipeBase)
public:
    UCombatAttackProjDash() { AttackType = ECombatAttackType::DashForwardAttack; }

    SCRIPT_EVENT(StartProjDashAttack, void());
};

class UCombatAttackTag : public UCombatAttackBase {
    DECLARE_CLASS(UCombatAttackTag, UCombatAttackBase)
public:
    UCombatAttackTag() { AttackType = ECombatAttackType::TagAttack; }

    SCRIPT_EVENT(StartTagAttack, void());
    SCRIPT_EVENT(TagAttack_T, void());
    SCRIPT_EVENT(TagAttack_T_T, void());
    SCRIPT_EVENT(TagAttack_T_T_T, void());
};
