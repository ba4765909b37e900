#pragma once

// What the viewers, the chests and the store level have in common.

#include "World/Actor.h"
#include "World/Visual/Particles.h"

/// For constructors: a component that hangs on Parent.
template <class T>
T* CreateAttachedPart(AActor& Owner, FName Name, USceneComponent* Parent) {
    T* Part = Owner.CreateDefaultSubobject<T>(Name);
    Part->AttachToComponent(Parent);
    return Part;
}

/// For constructors: an effect that stays off until a sequence starts it.
inline UParticleSystemComponent* CreateDormantParticles(AActor& Owner, FName Name, USceneComponent* Parent) {
    auto* Particles = CreateAttachedPart<UParticleSystemComponent>(Owner, Name, Parent);
    Particles->bAutoActivate = false;
    return Particles;
}

/// Starts the effect over, or lets it die out.
inline void SwitchParticles(UParticleSystemComponent* Particles, bool bActive) {
    if (!Particles) return;
    if (bActive) {
        Particles->ActivateSystem();
    } else {
        Particles->DeactivateSystem();
    }
}

template <class T>
void DestroyAndClear(TObjectPtr<T>& Actor) {
    if (Actor) Actor->Destroy();
    Actor = nullptr;
}
