#pragma once

#include "Animation/TimedParticleEffect.h"
#include "Combat/BeamParticleSystemsController.h"
#include "FighterControl/Notifies/FlowNotifies.h"
#include "World/CameraShake.h"

// Notifies that dress a fight: effects, sounds, the camera and props.

class USoundCue;

/// After which results of the fighter's last attack a sound is heard. A knock-out counts as a solid hit.
struct FCombatSoundPlayConditions {
    DECLARE_STRUCT(FCombatSoundPlayConditions)
    bool Always = true;
    bool LastHitWasSolid = false;
    bool LastHitWasScratch = false;
    bool LastHitWasMiss = false;
    bool LastHitWasBlocked = false;

    bool Allows(EAttackResult Result) const;
    /// The bracket in a notify's label; empty with Always.
    FString Describe() const;
};

class UAnimNotify_PlayCombatFX : public UAnimNotify {
    DECLARE_CLASS(UAnimNotify_PlayCombatFX, UAnimNotify)
public:
    FString GetNotifyName() const override;
    void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    ECharacterType CharacterType = ECharacterType::AllCharacterTypes;
    ECombatFXTypes CombatFXType = ECombatFXTypes::None;
    /// When set, it replaces CombatFXType.
    TObjectPtr<UParticleSystem> CustomFX;
    FName BoneSocketName;
    bool PlayOnEnemy = false;
    bool AttachParticle = false;
    FRotator EffectRotation;
};

/// A sound that depends on how the last attack went, and on chance.
class UConditionalSoundNotify : public UAnimNotify {
    DECLARE_CLASS(UConditionalSoundNotify, UAnimNotify)
public:
    FCombatSoundPlayConditions PlayConditions;
    float PercentToPlay = 1.0f;

protected:
    bool ShouldPlay(ABaseGameCharacter& Character) const;
};

class UAnimNotify_PlayCombatSound : public UConditionalSoundNotify {
    DECLARE_CLASS(UAnimNotify_PlayCombatSound, UConditionalSoundNotify)
public:
    FString GetNotifyName() const override;
    void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    ECombatSoundTypes CombatSoundType = ECombatSoundTypes::None;
    /// When set, it replaces CombatSoundType.
    TObjectPtr<USoundCue> CustomSound;
};

/// The fighter's own voice.
class UAnimNotify_PlayGrunt : public UConditionalSoundNotify {
    DECLARE_CLASS(UAnimNotify_PlayGrunt, UConditionalSoundNotify)
public:
    FString GetNotifyName() const override;
    void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    ECharacterGruntTypes GruntType = ECharacterGruntTypes::Exert_grab;
};

/// One of the stage's effects, such as the dust of its floor.
class UAnimNotify_PlayLevelSpecificEffect : public UAnimNotify {
    DECLARE_CLASS(UAnimNotify_PlayLevelSpecificEffect, UAnimNotify)
public:
    FString GetNotifyName() const override;
    void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    ELevelSpecificEffectType EffectType = ELevelSpecificEffectType::GroundEffectSmall;
    bool AttachParticle = false;
    FName BoneSocketName;
};

class UAnimNotify_PlayLevelSpecificSound : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_PlayLevelSpecificSound, UFighterNotify)
public:
    FString GetNotifyName() const override;

    ELevelSpecificSoundType LevelSoundType = ELevelSpecificSoundType::GroundSoundSmall;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Does nothing on a device whose profile turns shakes off.
class UAnimNotify_PlayCameraShake : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_PlayCameraShake, UFighterNotify)
public:
    FString GetNotifyName() const override;

    TSubclassOf<UCameraShake> ShakeClass;
    float Scale = 1.0f;
    ECameraAnimPlaySpace PlaySpace = ECameraAnimPlaySpace::CameraLocal;
    FRotator UserPlaySpaceRot;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

class UAnimNotify_ChangePropVisibility : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_ChangePropVisibility, UFighterNotify)
public:
    FString GetNotifyName() const override;

    bool Hide = false;
    bool AllProps = false;
    FName PropName;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Hangs a prop on another socket, until the fighter next resets its props.
class UAnimNotify_MoveProp : public UFighterNotify {
    DECLARE_CLASS(UAnimNotify_MoveProp, UFighterNotify)
public:
    FString GetNotifyName() const override { return "Move Prop"; }

    FName PropName;
    FName NewBoneSocketName;
    FRotator LocalRotation;
    /// None stands for any time.
    ECombatAttackType OnlyDuringThisAttackType = ECombatAttackType::None;

protected:
    void NotifyFighter(ACombatCharacter& Fighter) override;
};

/// Runs a beam for as long as the span lasts.
class UAnimNotify_PlayBeamFX : public UAnimNotifyState {
    DECLARE_CLASS(UAnimNotify_PlayBeamFX, UAnimNotifyState)
public:
    FString GetNotifyName() const override { return "Beam"; }
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;
    void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    FBeamParticleSettings BeamParticleSettings;
};

/// Borrows the fight camera for one of its styles, unless a style of a higher priority has it.
class UAnimNotify_SetCameraStyle : public UAnimNotifyState {
    DECLARE_CLASS(UAnimNotify_SetCameraStyle, UAnimNotifyState)
public:
    FString GetNotifyName() const override;
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;
    void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    FName CameraStyle;
    bool CutCamera = false;
    /// Has no effect.
    bool NotifyDisabled = false;
    ECameraFocusTarget CameraFocus = ECameraFocusTarget::OnOwner;
    ENotifyEnabledFor NotifyEnabledFor = ENotifyEnabledFor::PlayersAndEnemies;
    int32 Priority = 0;
};

/// A timed effect for one side's characters only, or on the enemy.
class UAnimNotifyState_PlayTimedFX : public UAnimNotifyState_TimedParticleEffect {
    DECLARE_CLASS(UAnimNotifyState_PlayTimedFX, UAnimNotifyState_TimedParticleEffect)
public:
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;
    void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    ECharacterType CharacterType = ECharacterType::AllCharacterTypes;
    bool PlayOnEnemy = false;

private:
    /// For each playing mesh, the one that wears the effect: the enemy may be swapped out before the span ends.
    std::map<const USkeletalMeshComponent*, TWeakObjectPtr<USkeletalMeshComponent>> m_Wearers;
};
