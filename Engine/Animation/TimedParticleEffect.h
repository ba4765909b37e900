#pragma once

#include "Animation/AnimNotify.h"

class UParticleSystem;

/// Keeps an effect on a socket for as long as its span lasts.
class UAnimNotifyState_TimedParticleEffect : public UAnimNotifyState {
    DECLARE_CLASS(UAnimNotifyState_TimedParticleEffect, UAnimNotifyState)
public:
    /// The effect's name.
    FString GetNotifyName() const override;
    /// Both do nothing without a mesh.
    void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration) override;
    void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation) override;

    TObjectPtr<UParticleSystem> PSTemplate;
    FName SocketName;
    FVector LocationOffset;
    FRotator RotationOffset;
    /// Removes the effect at once instead of letting its particles die out.
    bool bDestroyAtEnd = false;
};
