#pragma once

#include "World/SceneComponent.h"

class ACharacter;

/// The base of components that move another one.
class UMovementComponent : public UActorComponent {
    DECLARE_CLASS(UMovementComponent, UActorComponent)
public:
    FVector Velocity;
    /// The owner's root unless set.
    TObjectPtr<USceneComponent> UpdatedComponent;

protected:
    void OnRegister() override;
};

DECLARE_ENUM(EMovementMode, None, Walking, Custom);

/// Turns the root motion of a character's animation into its velocity, and moves it: straight on while Walking,
/// through PhysCustom while Custom, and not at all in mode None.
class UCharacterMovementComponent : public UMovementComponent {
    DECLARE_CLASS(UCharacterMovementComponent, UMovementComponent)
public:
    void TickComponent(float DeltaTime) override;
    void SetMovementMode(EMovementMode NewMode) { MovementMode = NewMode; }
    ACharacter* GetCharacterOwner() const;

    EMovementMode MovementMode = EMovementMode::Walking;

protected:
    /// Moves the character by Velocity; the base does as Walking does.
    virtual void PhysCustom(float DeltaTime);
};
