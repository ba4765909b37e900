/*
 * Registers the animation and throw records of combat for reflection, so that content can fill
 * them from JSON. Three of them also accept a bare string, which PathAsMember wraps into an object
 * with a single member.
 */
#include "Combat/CombatAnimTypes.h"

#include "Animation/AnimMontage.h"

namespace {

/// Lets content give an entry as the path of its asset alone.
FJsonValue PathAsMember(const char* Member, const FJsonValue& Value) {
    // Full objects pass unchanged. A string such as "Hit" with the member "AnimMontage" becomes an
    // object whose AnimMontage is "Hit".
    if (!Value.IsString()) return Value;
    FJsonObject Entry;
    Entry.Append(Member, Value);
    return Entry;
}

}  // namespace

REFLECT(FAnimDefinition) {
    FIELDS(AnimMontage, AnimPlayRate);
    SHORTHAND([](const FJsonValue& Value) { return PathAsMember("AnimMontage", Value); });
}

REFLECT(FResourceDefinition) {
    FIELDS(AssetReference, Asset);
    SHORTHAND([](const FJsonValue& Value) { return PathAsMember("AssetReference", Value); });
}

REFLECT(FAnimResourceDefinition) {
    FIELDS(AnimPlayRate);
    // AssetReference stands in the FIELDS list of FResourceDefinition, not in this one.
    SHORTHAND([](const FJsonValue& Value) { return PathAsMember("AssetReference", Value); });
}

REFLECT(FMiscAnimDefs) {
    FIELDS(MiscAnims);
}
REFLECT(FHitReactAnimDefs) {
    FIELDS(Reactions, BlockReactions, GetUps);
}
REFLECT(FMiscAnims) {
    FIELDS(MiscAnims);
}
REFLECT(FHitReactAnims) {
    FIELDS(Reactions, BlockReactions, GetUps);
}
REFLECT(FThrowAnimDefinition) {
    FIELDS(ThrowAnims);
}
REFLECT(FPuppetMoveDefinition) {
    FIELDS(CharacterOffsetDistance, Teleport);
}

REFLECT(FThrowDefinition) {
    FIELDS(MaximumDistance, ThrowMissAnimation, InitiatorAnims, VictimAnimations, ThrowPuppetMoveData, VictimGetUpType,
           InitiatorGetUpType);
}

// Asset has to be a montage, as a failed cast leaves the definition with a null AnimMontage.
FAnimDefinition FAnimResourceDefinition::ToAnimDefinition() const {
    return {Cast<UAnimMontage>(Asset), AnimPlayRate};
}
