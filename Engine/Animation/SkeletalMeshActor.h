/*
 * Declares an actor whose root is a skeletal mesh component and whose animation a matinee can take
 * over. The initial mesh and class are handed to the component once its components are
 * initialized; the animation state itself stays in the component.
 */
#pragma once

#include "Animation/MatineeAnimInterface.h"
#include "World/Actor.h"

class UAnimInstance;
class USkeletalMesh;
class USkeletalMeshComponent;

/// A figure that stands by itself.
class ASkeletalMeshActor : public AActor, public IMatineeAnimInterface {
    DECLARE_CLASS(ASkeletalMeshActor, AActor)
public:
    ASkeletalMeshActor();

    USkeletalMeshComponent* GetSkeletalMeshComponent() const;
    USceneComponent* GetDefaultAttachComponent() const override;

    void BeginAnimControl(UInterpGroup* Group) override;
    void SetAnimPosition(FName SlotName, int32 ChannelIndex, UAnimSequenceBase* Animation, float Position,
                         bool bFireNotifies, bool bLooping) override;
    void FinishAnimControl(UInterpGroup* Group) override;

    TObjectPtr<USkeletalMeshComponent> SkeletalMeshComponent;
    /// What the component starts with, when set.
    TObjectPtr<USkeletalMesh> InitialMesh;
    // Read in PostInitializeComponents, so a later change does not reach the component by itself.
    TSubclassOf<UAnimInstance> InitialAnimClass;

protected:
    void PostInitializeComponents() override;

private:
    void StopMontage();
};
