#pragma once

#include "Combat/CombatTypes.h"
#include "GameEnums.h"

#include <map>

class ACharacterPropAnimated;
class UAnimInstance;
class UAnimMontage;
class UCharacterPropTemplate;
class UMaterialInterface;
class USkeletalMesh;
class USoundCue;

/// A permanent effect on a character's body.
struct FTraitParticleDefinition {
    DECLARE_STRUCT(FTraitParticleDefinition)
    TEnumTable<TAssetPtr<UParticleSystem>, ECharacterMeshType> PartSystem;
    FName BoneSocketAttachName;
};

struct FVisualTemplateMenuTransformOverride {
    DECLARE_STRUCT(FVisualTemplateMenuTransformOverride)
    FTransform TransformOverride;
};

/// An animated prop, with the animations that it uses in the menus.
struct FVisualTemplateTemplateAnimatedPropDef {
    DECLARE_STRUCT(FVisualTemplateTemplateAnimatedPropDef)
    TSubclassOf<ACharacterPropAnimated> AnimatedCharacterPropBlueprint;
    TAssetPtr<UAnimMontage> UpgradeCelebrationMontage;
    TAssetPtr<UAnimMontage> RewardCelebrationMontage;
    TAssetSubclassOf<UAnimInstance> AnimBluePrint;
};

/// How one character looks, in each of its visual grades. The heavy assets are only named, so that a fighter or a menu
/// loads just the grade that it shows.
class UCharacterVisualTemplate : public UDataAsset {
    DECLARE_CLASS(UCharacterVisualTemplate, UDataAsset)
public:
    /// The skin for this device: the low-quality one where that is wanted and there is one.
    const TAssetPtr<UMaterialInterface>& GetSkinMaterial(ECharacterMeshType Variant) const;

    TEnumTable<TAssetPtr<USkeletalMesh>, ECharacterMeshType> SkeletalMesh;
    TEnumTable<TAssetPtr<UMaterialInterface>, ECharacterMeshType> SkelMeshMaterial;
    TEnumTable<TAssetPtr<UMaterialInterface>, ECharacterMeshType> SkelMeshMaterialLow;
    ESkeletalMeshType MeshType = ESkeletalMeshType::SmallMale;
    std::vector<TObjectPtr<UCharacterPropTemplate>> CharacterPropTemplates;
    std::vector<FVisualTemplateTemplateAnimatedPropDef> CharacterPropDefs;
    std::vector<FTraitParticleDefinition> TraitParticleDefs;
    TAssetPtr<UAnimMontage> UpgradeCelebrationMontage;
    TAssetPtr<UAnimMontage> RewardCelebrationMontage;
    /// The animation class for the menus; a fighter names its own.
    TAssetSubclassOf<UAnimInstance> AnimBluePrint;
    std::map<EMenuType, FVisualTemplateMenuTransformOverride> TransformOverrides;
    TObjectPtr<USoundCue> AnnouncerVOCue;
};
