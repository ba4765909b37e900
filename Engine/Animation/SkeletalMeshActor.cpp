/*
 * Lets a matinee drive the animation of an actor that consists of one skeletal mesh component.
 * BeginAnimControl sees to it that there is an animation instance and clears its montage,
 * SetAnimPosition scrubs that instance, and FinishAnimControl stops the montage again.
 */
#include "Animation/SkeletalMeshActor.h"

#include "Animation/AnimInstance.h"
#include "Animation/SkeletalMeshComponent.h"
#include "World/Visual/SkeletalMesh.h"

REFLECT(ASkeletalMeshActor) {
    FIELDS(SkeletalMeshComponent, InitialMesh, InitialAnimClass);
    FUNCTIONS(GetSkeletalMeshComponent);
}

ASkeletalMeshActor::ASkeletalMeshActor()
    : SkeletalMeshComponent(CreateDefaultSubobject<USkeletalMeshComponent>("SkeletalMeshComponent")) {
    RootComponent = SkeletalMeshComponent;
}

USkeletalMeshComponent* ASkeletalMeshActor::GetSkeletalMeshComponent() const {
    return SkeletalMeshComponent;
}

USceneComponent* ASkeletalMeshActor::GetDefaultAttachComponent() const {
    return GetSkeletalMeshComponent();
}

void ASkeletalMeshActor::PostInitializeComponents() {
    Super::PostInitializeComponents();
    // An unset member leaves the component's own mesh or class as it is.
    if (InitialMesh) SkeletalMeshComponent->SetSkeletalMesh(InitialMesh);
    if (InitialAnimClass) SkeletalMeshComponent->SetAnimInstanceClass(InitialAnimClass);
}

void ASkeletalMeshActor::BeginAnimControl(UInterpGroup*) {
    // GetAnimInstance is null without an AnimClass, even while a single animation plays. Without
    // this step SetAnimPosition would do nothing. The plain class set here stays after
    // FinishAnimControl.
    if (!SkeletalMeshComponent->GetAnimInstance()) {
        SkeletalMeshComponent->SetAnimInstanceClass(UAnimInstance::StaticClass());
    }
    StopMontage();
}

// Slot, channel and looping are ignored: whatever the track names, the one instance is scrubbed.
void ASkeletalMeshActor::SetAnimPosition(FName, int32, UAnimSequenceBase* Animation, float Position, bool bFireNotifies,
                                         bool) {
    if (UAnimInstance* Instance = SkeletalMeshComponent->GetAnimInstance()) {
        Instance->ScrubAnimation(Animation, Position, bFireNotifies);
    }
}

void ASkeletalMeshActor::FinishAnimControl(UInterpGroup*) {
    StopMontage();
}

void ASkeletalMeshActor::StopMontage() {
    if (UAnimInstance* Instance = SkeletalMeshComponent->GetAnimInstance()) Instance->Montage_Stop(0);
}
