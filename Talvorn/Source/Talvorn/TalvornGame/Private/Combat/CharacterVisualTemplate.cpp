/*
 * Registers the fields of a character's visual template and its helper structs, and picks the skin
 * material that suits a mesh variant and the current material quality.
 */
#include "Combat/CharacterVisualTemplate.h"

#include "App/PerformanceSystem.h"
#include "FighterControl/CharacterProp.h"
#include "World/Audio/Sound.h"

REFLECT(FTraitParticleDefinition) {
    FIELDS(PartSystem, BoneSocketAttachName);
}

REFLECT(FVisualTemplateMenuTransformOverride) {
    FIELDS(TransformOverride);
}

REFLECT(FVisualTemplateTemplateAnimatedPropDef) {
    FIELDS(AnimatedCharacterPropBlueprint, UpgradeCelebrationMontage, RewardCelebrationMontage, AnimBluePrint);
}

REFLECT(UCharacterVisualTemplate) {
    FIELDS(SkeletalMesh, SkelMeshMaterial, SkelMeshMaterialLow, MeshType, CharacterPropTemplates, CharacterPropDefs,
           TraitParticleDefs, UpgradeCelebrationMontage, RewardCelebrationMontage, AnimBluePrint, TransformOverrides,
           AnnouncerVOCue);
}

// The low material is used only if the variant has one and quality is low; a variant without one
// keeps its normal material. The normal entry is not checked, so the result can be null.
const TAssetPtr<UMaterialInterface>& UCharacterVisualTemplate::GetSkinMaterial(ECharacterMeshType Variant) const {
    const TAssetPtr<UMaterialInterface>& Low = SkelMeshMaterialLow.Get(Variant);
    return !Low.IsNull() && UPerformanceSystem::IsLowMaterialQuality() ? Low : SkelMeshMaterial.Get(Variant);
}
