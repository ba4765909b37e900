#pragma once

#include "World/Pawn.h"

class UAnimMontage;
class UCapsuleComponent;
class UCharacterMovementComponent;
class USkeletalMeshComponent;

/// A pawn with an animated body that its root motion moves. Its origin is between its feet.
class ACharacter : public APawn {
    DECLARE_CLASS(ACharacter, APawn)
public:
    ACharacter();

    UCapsuleComponent* GetCapsuleComponent() const;
    USkeletalMeshComponent* GetMesh() const;
    UCharacterMovementComponent* GetCharacterMovement() const;

    /// Returns the montage's length, or 0 when it does not play.
    virtual float PlayAnimMontage(UAnimMontage* Montage, float PlayRate = 1.0f, FName StartSectionName = {});

    TObjectPtr<UCapsuleComponent> CapsuleComponent;
    TObjectPtr<USkeletalMeshComponent> Mesh;
    TObjectPtr<UCharacterMovementComponent> CharacterMovement;

protected:
    /// For constructors: SetCharacterMovement(CreateDefaultSubobject<UMine>("Movement")) replaces the standard one.
    void SetCharacterMovement(UCharacterMovementComponent* NewMovement);
};
