#pragma once

#include "Animation/SkeletalMeshComponent.h"
#include "Combat/Fighter/CombatCharacter.h"

/// The character whose animation reached a notify; null when the mesh belongs to something else.
template <class T = ACombatCharacter>
T* GetNotifyOwner(const USkeletalMeshComponent* MeshComp) {
    return MeshComp ? Cast<T>(MeshComp->GetOwner()) : nullptr;
}
