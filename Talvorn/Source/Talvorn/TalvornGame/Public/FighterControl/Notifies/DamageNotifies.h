#pragma once

#include "Combat/CombatDamageEvent.h"
#include "FighterControl/Notifies/FighterNotify.h"

class AHazardBase;
class UCombatProjectileTemplate;
class USoundCue;

/// One melee hit, dealt as the span begins, with its effect and sound.
class UAnimNotify_Damage : public UAnimNotifyState {
    DECLARE_CLASS(UAnimNotify_Damage, UAnimNotifyState)
public:
    UAnimNotify_Damage();

    FString GetNotifyName() const override;
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;

    /// The widest gap between the two bodies that the hit reaches across.
    int32 Distance = 1000;
    FCombatDamageEvent DamageEvent;
    EGameDamageAmount DamageAmount = EGameDamageAmount::MEDIUM_DAMAGE;
    /// When given, it replaces DamageAmount.
    float CustomDamageAmount = 0.0f;
    EGamePowerDamageAmount PowerDamageAmount = EGamePowerDamageAmount::NO_DAMAGE_TO_POWER;

    ECombatFXTypes MeleeHitEffectType = ECombatFXTypes::Impact_01_FX;
    ECombatFXTypes MeleeBlockEffectType = ECombatFXTypes::Impact_Block_01_FX;
    ECombatFXTypes ScratchEffectType = ECombatFXTypes::Impact_Scratch_FX;
    ECombatFXTypes MeleeArmoredHitEffectType = ECombatFXTypes::Impact_Armored_FX;
    ECombatFXTypes MeleeCritEffectType = ECombatFXTypes::Impact_Crit_FX;
    ECombatFXTypes MeleeLethalHitEffectType = ECombatFXTypes::Impact_Lethal_FX;
    ECombatFXTypes MeleeKOEffectType = ECombatFXTypes::Impact_03_FX;
    ECombatFXTypes MeleeArmorPierceEffectType = ECombatFXTypes::Impact_ArmorPierce_FX;
    ECombatFXTypes MeleeFuryEffectType = ECombatFXTypes::Impact_Fury_FX;
    /// These two are never played.
    ECombatFXTypes MeleeBlockBreakEffectType = ECombatFXTypes::Impact_BlockBreak_FX;
    ECombatFXTypes MeleePowerDrainEffectType = ECombatFXTypes::Impact_PowerDrain_FX;
    TObjectPtr<UParticleSystem> MeleeHitEffectOverride;
    FName MeleeHitEffectBoneName;
    FVector EffectOffset;
    TObjectPtr<UParticleSystem> LargeBossHitEffectType;
    TObjectPtr<UParticleSystem> LargeBossBlockEffectType;
    FName LargeBossHitEffectBoneSocketName;
    FVector LargeBossEffectOffset;

    ECombatSoundTypes MissSoundType = ECombatSoundTypes::None;
    ECombatSoundTypes BlockSoundType = ECombatSoundTypes::Hit_block_small;
    ECombatSoundTypes HitSoundType = ECombatSoundTypes::Hit_face_medium;
    ECombatSoundTypes CritHitSoundType = ECombatSoundTypes::Hit_face_medium;
    ECombatSoundTypes ScratchSoundType = ECombatSoundTypes::Hit_block_small;
    ECombatSoundTypes KOSoundType = ECombatSoundTypes::Hit_face_medium;
    TObjectPtr<USoundCue> HitSoundOverride;
    TObjectPtr<USoundCue> BlockSoundOverride;

    /// The hit ends the combo.
    bool LastHit = false;
    /// The effects play on the victim.
    bool ApplyToEnemy = false;
    bool AddLightFX = false;
    /// The hit is the enemy's, on the owner of the animation.
    bool DamageMyself = false;
    /// The swing also destroys the enemy's projectiles within its reach.
    bool HitProjectiles = false;
    float TeamDamagePercent = 1.0f;
    float TeamDamageChance = 0.0f;
    FDOTDefinition DOTDef;
    /// The results after which DOTDef is added.
    std::vector<EAttackResult> DOTOnlyOnAttackResults;
    FCombatLightSettings LightSettings;

protected:
    void PerformHit(ABaseGameCharacter& Owner) const;

private:
    // The actor is the body that swings: the attacker itself, or a prop of its.
    void ResolveHit(ABaseGameCharacter& Actor, ACombatCharacter& Attacker, ACombatCharacter& Victim) const;
    void ExplodeProjectilesInReach(const ABaseGameCharacter& Actor, const ACombatCharacter& Attacker) const;
    bool Misses(ABaseGameCharacter& Actor, ACombatCharacter& Victim) const;
    void PresentScratch(ABaseGameCharacter& Target) const;
    void PresentBlock(ABaseGameCharacter& Target, const ACombatCharacter& Victim) const;
    void PresentHit(ABaseGameCharacter& Target, const FCombatHit& Hit) const;
    ECombatFXTypes ChooseHitEffect(const FCombatHit& Hit) const;
    void PlayEffect(ABaseGameCharacter& Target, UParticleSystem* Effect) const;
    void PlayLargeBossEffect(ABaseGameCharacter& Target, UParticleSystem* Effect) const;
};

/// Watches the gap during a charge, and hits or calls the script when the enemy comes near enough.
class UAnimNotify_TriggerDamageAtDistance : public UAnimNotify_Damage {
    DECLARE_CLASS(UAnimNotify_TriggerDamageAtDistance, UAnimNotify_Damage)
public:
    FString GetNotifyName() const override { return "Trigger at Dist"; }
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;
    void NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float FrameDeltaTime) override;
    void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    float TriggerDistance = 0.0f;
    FName TriggerFunctionName;
    FName EndFunctionName;
    bool ShouldDoDamage = false;
    /// Seconds between two triggers.
    float TriggerDelay = 0.0f;
    int32 MaxTriggers = 0;

private:
    /// Null once another of these notifies has taken the fighter over.
    ACombatCharacter* GetWatchedFighter(const USkeletalMeshComponent* MeshComp) const;
};

class UAnimNotify_ApplyCombatEffectBuff : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_ApplyCombatEffectBuff, UFighterNotify)
public:
    FString GetNotifyName() const override;

    FCombatEffectDefinition CombatEffectDefinition;
    bool ApplyToEnemy = false;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_ApplyDamageAura : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_ApplyDamageAura, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Damage Aura"; }

    bool ShowInHUD = true;
    FDOTDefinition DOTDescription;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_ApplyDOTToEnemy : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_ApplyDOTToEnemy, UFighterNotify)
public:
    FString GetNotifyName() const override { return "DOT"; }

    bool Blockable = false;
    bool ShowInHUD = true;
    FDOTDefinition DOTDescription;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_SpawnProjectile : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_SpawnProjectile, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Projectile"; }

    TObjectPtr<UCombatProjectileTemplate> ProjectileTemplate;
    /// Without a template, the fighter's own of this name.
    FName ProjectileTemplateName;
    FName StartBoneSocketName;
    bool LastHitInSpecial = false;
    bool UseEnemyBoneSocket = false;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_SpawnHazard : public UAnimNotify {
    DECLARE_CLASS(UAnimNotify_SpawnHazard, UAnimNotify)
public:
    FString GetNotifyName() const override { return "Spawn Hazard"; }
    void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    bool SpawnAtEnemy = false;
    /// In front of the one it spawns at.
    float DistanceAway = 100.0f;
    TSubclassOf<AHazardBase> HazardBlueprint;
};
