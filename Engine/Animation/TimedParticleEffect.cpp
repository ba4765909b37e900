/*
 * Spawns a particle effect on a mesh's socket when the notify's span begins and stops it when the
 * span ends. No handle is kept between the two calls: the end searches the mesh's attached
 * children for an active effect with the same template and socket.
 */
#include "Animation/TimedParticleEffect.h"

#include "Animation/SkeletalMeshComponent.h"
#include "World/GameplayStatics.h"
#include "World/Visual/Particles.h"

REFLECT(UAnimNotifyState_TimedParticleEffect) {
    FIELDS(PSTemplate, SocketName, LocationOffset, RotationOffset, bDestroyAtEnd);
}

FString UAnimNotifyState_TimedParticleEffect::GetNotifyName() const {
    return PSTemplate ? PSTemplate->GetName() : Super::GetNotifyName();
}

void UAnimNotifyState_TimedParticleEffect::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*, float) {
    UGameplayStatics::SpawnEmitterAttached(PSTemplate, MeshComp, SocketName, LocationOffset, RotationOffset);
}

void UAnimNotifyState_TimedParticleEffect::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase*) {
    if (!MeshComp) return;
    // One notify serves every mesh, so it finds its effect again instead of remembering it.
    for (USceneComponent* Child : MeshComp->GetAttachChildren()) {
        auto* Effect = Cast<UParticleSystemComponent>(Child);
        if (!Effect || !Effect->IsActive() || Effect->Template.Get() != PSTemplate.Get() ||
            Effect->GetAttachSocketName() != SocketName)
            continue;
        // Returning at the first match stops one effect for each end, so of two overlapping spans
        // with the same effect and socket the other keeps its own. It also leaves the list of
        // children as soon as one may have been removed from it.
        return bDestroyAtEnd ? Effect->DestroyComponent() : Effect->Deactivate();
    }
}
