/*
 * Assembles a character from a capsule as root, a mesh attached to it and a movement component,
 * and starts montages on the mesh's animation instance. The constructor makes the three standard
 * parts, and a derived constructor may then swap the movement.
 */
#include "World/Character.h"

#include "Animation/AnimInstance.h"
#include "Animation/SkeletalMeshComponent.h"
#include "World/MovementComponent.h"
#include "World/ShapeComponents.h"

REFLECT(ACharacter) {
    FIELDS(CapsuleComponent, Mesh, CharacterMovement);
    FUNCTIONS(GetMesh, GetCharacterMovement);
    // Scripts may leave out the rate, which then becomes 1; the binding supplies this itself.
    FUNCTION_AS("PlayAnimMontage",
                [](ACharacter& Self, UAnimMontage* Montage, std::optional<float> Rate, FName Section) {
                    return Self.PlayAnimMontage(Montage, Rate.value_or(1.0f), Section);
                });
}

// The movement is made after the mesh, so that it ticks when the frame's root motion is known.
ACharacter::ACharacter()
    : CapsuleComponent(CreateDefaultSubobject<UCapsuleComponent>("Capsule")),
      Mesh(CreateDefaultSubobject<USkeletalMeshComponent>("Mesh")),
      CharacterMovement(CreateDefaultSubobject<UCharacterMovementComponent>("Movement")) {
    // The parts above are created in the order in which the header declares the members, whatever
    // the initialiser list says, so reordering the fields there would change the tick order.
    RootComponent = CapsuleComponent;
    Mesh->AttachToComponent(CapsuleComponent);
}

UCapsuleComponent* ACharacter::GetCapsuleComponent() const {
    return CapsuleComponent;
}

USkeletalMeshComponent* ACharacter::GetMesh() const {
    return Mesh;
}

UCharacterMovementComponent* ACharacter::GetCharacterMovement() const {
    return CharacterMovement;
}

void ACharacter::SetCharacterMovement(UCharacterMovementComponent* NewMovement) {
    // The replacement already exists when this runs, perhaps under the same name, so the old part
    // is removed by its pointer and before that pointer is overwritten.
    RemoveDefaultSubobject(CharacterMovement);
    CharacterMovement = NewMovement;
}

float ACharacter::PlayAnimMontage(UAnimMontage* Montage, float PlayRate, FName StartSectionName) {
    UAnimInstance* Animation = Mesh ? Mesh->GetAnimInstance() : nullptr;
    const float Length = Animation ? Animation->Montage_Play(Montage, PlayRate) : 0.0f;
    // Jumps only once the montage plays; a length of 0 also covers a missing mesh or animation
    // instance.
    if (Length > 0) Animation->Montage_JumpToSection(StartSectionName, Montage);
    return Length;
}
