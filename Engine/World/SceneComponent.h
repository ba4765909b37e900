#pragma once

#include "World/ActorComponent.h"

/// A component with a place in the world, relative to the component (and socket) that it is attached to.
class USceneComponent : public UActorComponent {
    DECLARE_CLASS(USceneComponent, UActorComponent)
public:
    /// Does nothing for a null parent, or for one that hangs on this component.
    void AttachToComponent(USceneComponent* Parent, FName SocketName = {},
                           EAttachmentRule Rule = EAttachmentRule::KeepRelative);
    /// The component stays where it is in the world.
    void DetachFromComponent();
    USceneComponent* GetAttachParent() const { return m_AttachParent.Get(); }
    FName GetAttachSocketName() const { return AttachSocketName; }
    std::vector<USceneComponent*> GetAttachChildren() const;

    FTransform GetComponentTransform() const;
    FVector GetComponentLocation() const;
    FRotator GetComponentRotation() const;
    FVector GetForwardVector() const;
    FVector GetRightVector() const;
    void SetWorldTransform(const FTransform& Transform);
    void SetWorldLocation(const FVector& Location);
    void SetWorldRotation(const FRotator& Rotation);
    void SetRelativeLocation(const FVector& Location) { RelativeLocation = Location; }
    void SetRelativeRotation(const FRotator& Rotation) { RelativeRotation = Rotation; }
    void SetRelativeScale3D(const FVector& Scale) { RelativeScale3D = Scale; }

    /// The world transform of a socket or bone; the component's own for a name that it does not know.
    virtual FTransform GetSocketTransform(FName SocketName) const;
    virtual bool DoesSocketExist(FName SocketName) const;
    FVector GetSocketLocation(FName SocketName) const;
    FRotator GetSocketRotation(FName SocketName) const;

    void SetVisibility(bool bNewVisible, bool bPropagateToChildren = false);
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    bool IsVisible() const { return bVisible && !bHiddenInGame; }
    /// Visible itself, and part of an actor that is neither hidden nor in a hidden level.
    bool IsVisibleInWorld() const;

    FVector RelativeLocation;
    FRotator RelativeRotation;
    FVector RelativeScale3D{1.0f, 1.0f, 1.0f};
    FName AttachSocketName;
    bool bVisible = true;
    bool bHiddenInGame = false;

protected:
    /// Children that outlive this component stay where they are.
    void OnComponentDestroyed() override;

private:
    FTransform GetParentTransform() const;
    void LeaveParent();

    TWeakObjectPtr<USceneComponent> m_AttachParent;
    std::vector<TWeakObjectPtr<USceneComponent>> m_AttachChildren;
};
