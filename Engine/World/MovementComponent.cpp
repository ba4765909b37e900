/*
 * Moves a character by its animation's root motion. The tick divides the motion by the frame time
 * to get Velocity, and PhysCustom multiplies it back into a distance, which leaves an override
 * room to move differently.
 */
#include "World/MovementComponent.h"

#include "Animation/SkeletalMeshComponent.h"
#include "World/Character.h"

REFLECT(UMovementComponent) {
    FIELDS(Velocity, UpdatedComponent);
}

REFLECT(UCharacterMovementComponent) {
    FIELDS(MovementMode);
    FUNCTIONS(SetMovementMode);
}

void UMovementComponent::OnRegister() {
    Super::OnRegister();
    if (!UpdatedComponent) UpdatedComponent = GetOwner()->GetRootComponent();
}

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const {
    return GetOwner<ACharacter>();
}

void UCharacterMovementComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    const ACharacter* Character = GetCharacterOwner();
    // A frame time of 0 would divide by zero below.
    if (!Character || !Character->GetMesh() || DeltaTime <= 0) return;

    const FVector RootMotion = Character->GetMesh()->ConsumeRootMotion();
    // A motion of 5 units in 0.02 seconds gives 250 units per second.
    Velocity = MovementMode == EMovementMode::None ? FVector() : RootMotion / DeltaTime;
    // The qualified name bypasses the virtual call, so an override of PhysCustom does not affect
    // Walking.
    if (MovementMode == EMovementMode::Walking) UCharacterMovementComponent::PhysCustom(DeltaTime);
    if (MovementMode == EMovementMode::Custom) PhysCustom(DeltaTime);
}

void UCharacterMovementComponent::PhysCustom(float DeltaTime) {
    GetOwner()->AddActorWorldOffset(Velocity * DeltaTime);
}
