#pragma once

#include "Combat/CombatTypes.h"

class UAnimMontage;

/// A montage that is loaded with its owner.
struct FAnimDefinition {
    DECLARE_STRUCT(FAnimDefinition)
    TObjectPtr<UAnimMontage> AnimMontage;
    float AnimPlayRate = 1.0f;
};

/// An asset that is loaded on request. Content may give the path alone.
struct FResourceDefinition {
    DECLARE_STRUCT(FResourceDefinition)
    TAssetPtr<UObject> AssetReference;
    /// Filled by whoever loads the reference.
    TObjectPtr<UObject> Asset;
};

struct FAnimResourceDefinition : FResourceDefinition {
    DECLARE_STRUCT(FAnimResourceDefinition, FResourceDefinition)
    float AnimPlayRate = 1.0f;

    /// Without a montage while the asset is not loaded, or is of another kind.
    FAnimDefinition ToAnimDefinition() const;
};

// A fighter's animation tables, and those of an animated prop.

struct FMiscAnimDefs {
    DECLARE_STRUCT(FMiscAnimDefs)
    TEnumTable<FAnimResourceDefinition, ECombatMiscAnimType> MiscAnims;
};

struct FHitReactAnimDefs {
    DECLARE_STRUCT(FHitReactAnimDefs)
    TEnumTable<FAnimResourceDefinition, ECombatReactionType> Reactions;
    TEnumTable<FAnimResourceDefinition, ECombatBlockReactionType> BlockReactions;
    TEnumTable<FAnimResourceDefinition, ECombatGetUpType> GetUps;
};

struct FMiscAnims {
    DECLARE_STRUCT(FMiscAnims)
    TEnumTable<FAnimDefinition, ECombatMiscAnimType> MiscAnims;
};

struct FHitReactAnims {
    DECLARE_STRUCT(FHitReactAnims)
    TEnumTable<FAnimDefinition, ECombatReactionType> Reactions;
    TEnumTable<FAnimDefinition, ECombatBlockReactionType> BlockReactions;
    TEnumTable<FAnimDefinition, ECombatGetUpType> GetUps;
};

/// One part of a throw, for each size of victim.
struct FThrowAnimDefinition {
    DECLARE_STRUCT(FThrowAnimDefinition)
    TEnumTable<FAnimDefinition, ESkeletalMeshType> ThrowAnims;
};

struct FPuppetMoveDefinition {
    DECLARE_STRUCT(FPuppetMoveDefinition)
    /// How far from the thrower the victim is held.
    float CharacterOffsetDistance = 55.0f;
    /// The victim is put there at once, instead of sliding there over its animation.
    bool Teleport = false;
};

struct FThrowDefinition {
    DECLARE_STRUCT(FThrowDefinition)
    /// The throw connects across a smaller gap than this.
    float MaximumDistance = 65.0f;
    FAnimDefinition ThrowMissAnimation;
    /// The parts of the throw, in order.
    std::vector<FThrowAnimDefinition> InitiatorAnims;
    std::vector<FThrowAnimDefinition> VictimAnimations;
    FPuppetMoveDefinition ThrowPuppetMoveData;
    ECombatGetUpType VictimGetUpType = ECombatGetUpType::None;
    ECombatGetUpType InitiatorGetUpType = ECombatGetUpType::None;
};
