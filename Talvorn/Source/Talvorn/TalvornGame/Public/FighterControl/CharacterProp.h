#pragma once

#include "Animation/SkeletalMeshActor.h"
#include "Combat/Fighter/BaseGameCharacter.h"
#include "GameEnums.h"

class ACharacterProp;
class USkeletalMesh;

/// A fight loads its props meanwhile; a menu needs them before its first frame.
enum class EPropLoading { InBackground, AtOnce };

/// The hidden state that a prop takes at each event of a fight, whatever it was before.
struct FPropVisibilityFlags {
    bool InitiallyHidden = true;
    bool HideOnHitReact = true;
    bool HideOnSpecial = true;
    bool HideInSuperWhenAttacking = true;
    bool HideInSuperWhenVictim = true;
    bool HideWhenIsIntroChar = true;
    bool HideWhenIsntIntroChar = true;
    bool HideInVictory = true;
    bool HideInClash = true;
};

/// What both kinds of prop share: a name, and showing or hiding as the fight goes on.
class IFighterProp : public FPropVisibilityFlags {
public:
    virtual ~IFighterProp() = default;
    virtual void SetPropHidden(bool bHide) = 0;

    void ResetVisibility() { SetPropHidden(InitiallyHidden); }
    void ApplyHitReactVisibility() { SetPropHidden(HideOnHitReact); }
    void ApplySpecialVisibility() { SetPropHidden(HideOnSpecial); }
    void ApplySuperMoveVisibility(bool bIsVictim) {
        SetPropHidden(bIsVictim ? HideInSuperWhenVictim : HideInSuperWhenAttacking);
    }
    void ApplyIntroVisibility(bool bIsIntroCharacter) {
        SetPropHidden(bIsIntroCharacter ? HideWhenIsIntroChar : HideWhenIsntIntroChar);
    }
    void ApplyVictoryVisibility() { SetPropHidden(HideInVictory); }
    void ApplyClashVisibility() { SetPropHidden(HideInClash); }

    FName PropName;
};

/// Describes a prop that is simply carried.
class UCharacterPropTemplate : public UDataAsset, public FPropVisibilityFlags {
    DECLARE_CLASS(UCharacterPropTemplate, UDataAsset)
public:
    UCharacterPropTemplate() { HideInClash = false; }

    /// Spawns the prop and starts loading its looks; ResetAttachment then puts it on. Null when the variant has none.
    ACharacterProp* SetupForCharacter(AActor* Owner, ECharacterMeshType Variant, bool bMirrored,
                                      EPropLoading Loading = EPropLoading::InBackground) const;

    TEnumTable<TAssetPtr<USkeletalMesh>, ECharacterMeshType> SkeletalMeshes;
    TEnumTable<TAssetPtr<UMaterialInterface>, ECharacterMeshType> SkelMeshMaterials;
    TEnumTable<TAssetPtr<UMaterialInterface>, ECharacterMeshType> SkelMeshMaterialsLow;
    FName PropName;
    FName PropAttachmentName;
    FName PropAtttachmentMirrorName;
    FRotator InitialRotation;
};

/// A mesh on a socket of its fighter.
class ACharacterProp : public ASkeletalMeshActor, public IFighterProp {
    DECLARE_CLASS(ACharacterProp, ASkeletalMeshActor)
public:
    void SetPropHidden(bool bHide) override { SetActorHiddenInGame(bHide); }
    /// Puts the prop back on its own socket of that mesh.
    void ResetAttachment(USkeletalMeshComponent* OwnerMesh);
    /// Its socket is on the left or the right of the body.
    bool IsSidedSocket() const;
    ACharacterProp* CreateCopyForCharacter(ACombatCharacter* Replacement) const;

    void RestoreDefaultMaterials();
    void ApplyMaterialToAllSlots(UMaterialInterface* Material);
    /// The fight's fire, ice or energy material.
    void ApplyEffectMaterial(ECharacterMaterialTypes MaterialType);

    FName AttachSocketName;
    FRotator AttachRotation;
    std::vector<TObjectPtr<UMaterialInterface>> DefaultMaterials;
};

/// A companion with a body and animations of its own, which reacts together with its fighter and may strike for it.
class ACharacterPropAnimated : public ABaseGameCharacter, public IFighterProp {
    DECLARE_CLASS(ACharacterPropAnimated, ABaseGameCharacter)
public:
    void SetPropHidden(bool bHide) override { SetActorHiddenInGame(bHide); }
    void RequestAssetLoad(ECharacterMeshType Variant, EPropLoading Loading = EPropLoading::InBackground);
    void AttachToCharacter(ACombatCharacter* InAttachCharacter, FRotator RotationOffset, FName BoneSocketName,
                           FVector Offset);
    void MoveToDistanceFromEnemy(float Distance, FRotator NewRotation);
    /// With SyncToOwner, the prop shows its fighter's pose from now on.
    void SyncAnimationToOwner();
    void CopyTo(ACharacterPropAnimated* NewProp) const;

    ACombatCharacter* GetDamageInitiator() override;
    ACombatCharacter* GetEnemyCharacter() const override;
    EAttackResult GetLastAttackResult() const override;
    bool IsHitNegatedByBuff(const FCombatDamageEvent& Event, ACombatCharacter* Victim) override;

    TEnumTable<TAssetPtr<USkeletalMesh>, ECharacterMeshType> SkeletalMeshes;
    TEnumTable<TAssetPtr<UMaterialInterface>, ECharacterMeshType> SkelMeshMaterials;
    FName InitialBoneSocketName;
    FRotator InitialRotation;
    FVector InitialOffset;
    /// For the mirrored display in the menus.
    FName MirrorInitialBoneSocketName;
    FRotator MirrorInitialRotation;
    bool SyncToOwner = false;
    FMiscAnims MiscAnims;
    FHitReactAnims HitReactAnims;

protected:
    FAnimDefinition GetHitReactEntry(ECombatReactionType Type) const override;
    FAnimDefinition GetBlockReactEntry(ECombatBlockReactionType Type) const override;
    FAnimDefinition GetGetUpEntry(ECombatGetUpType Type) const override;
    FAnimDefinition GetMiscAnimEntry(ECombatMiscAnimType Type) const override;

private:
    ACombatCharacter* GetOwnerFighter() const;

    ECharacterMeshType CurrentVariant = ECharacterMeshType::Basic;
};
