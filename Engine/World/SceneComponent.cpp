/*
 * Places components in the world through a tree of parents and children. Only the relative
 * location, rotation and scale are stored; world values are worked out at each call by asking the
 * parent for the transform of the socket, and the parent asks its own in turn. The world setters
 * go the other way and turn a world value into a relative one. The link is held at both ends by
 * weak pointers, so AttachToComponent and LeaveParent change the two together.
 */
#include "World/SceneComponent.h"

#include "World/Actor.h"
#include "World/Level.h"

REFLECT(USceneComponent) {
    FIELDS(RelativeLocation, RelativeRotation, RelativeScale3D, AttachSocketName, bVisible, bHiddenInGame);
    FUNCTIONS(AttachToComponent, DetachFromComponent, GetAttachParent, GetComponentTransform, GetComponentLocation,
              GetComponentRotation, GetForwardVector, GetRightVector, SetWorldTransform, SetWorldLocation,
              SetWorldRotation, SetRelativeLocation, SetRelativeRotation, SetRelativeScale3D, GetSocketLocation,
              GetSocketRotation, SetVisibility, SetHiddenInGame, IsVisible);
}

void USceneComponent::AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule Rule) {
    if (!IsValid(Parent)) return;
    // The walk starts at the parent itself, so attaching a component to itself is refused too. A
    // loop would make GetComponentTransform call itself without end.
    for (const USceneComponent* Above = Parent; Above; Above = Above->GetAttachParent()) {
        if (Above == this) return;
    }
    // Read before LeaveParent, since the world place still depends on the old parent.
    const std::optional<FTransform> Kept =
        Rule == EAttachmentRule::KeepWorld ? std::optional(GetComponentTransform()) : std::nullopt;
    // Must come before the new socket name is set, because it clears AttachSocketName. It also
    // keeps a second attachment to the same parent from listing this child twice.
    LeaveParent();
    m_AttachParent = Parent;
    AttachSocketName = SocketName;
    Parent->m_AttachChildren.push_back(this);

    if (Kept) SetWorldTransform(*Kept);
    // Snapping clears location and rotation but leaves the relative scale as it was.
    if (Rule == EAttachmentRule::SnapToTarget) {
        RelativeLocation = {};
        RelativeRotation = {};
    }
}

void USceneComponent::DetachFromComponent() {
    // Taken while the parent still counts; afterwards the relative values alone are the world
    // values.
    const FTransform Place = GetComponentTransform();
    LeaveParent();
    SetWorldTransform(Place);
}

void USceneComponent::LeaveParent() {
    if (USceneComponent* Parent = GetAttachParent()) {
        // Entries whose child is gone are swept out on the same pass.
        std::erase_if(Parent->m_AttachChildren, [this](const auto& Child) { return !Child || Child.Get() == this; });
    }
    m_AttachParent.Reset();
    AttachSocketName = {};
}

std::vector<USceneComponent*> USceneComponent::GetAttachChildren() const {
    std::vector<USceneComponent*> Children;
    for (USceneComponent* Child : m_AttachChildren) {
        if (Child) Children.push_back(Child);
    }
    return Children;
}

void USceneComponent::OnComponentDestroyed() {
    // The loop runs over the copy that GetAttachChildren returns, as each detachment erases an
    // entry from m_AttachChildren.
    for (USceneComponent* Child : GetAttachChildren()) Child->DetachFromComponent();
    LeaveParent();
}

FTransform USceneComponent::GetComponentTransform() const {
    const FTransform Relative{RelativeLocation, RelativeRotation, RelativeScale3D};
    // A child at (10, 0, 0) on an unturned, unscaled parent at (100, 0, 0) comes out at (110, 0,
    // 0). Once the parent is gone the weak pointer is null, and the relative values are taken as
    // world values.
    return m_AttachParent ? Relative * GetParentTransform() : Relative;
}

FTransform USceneComponent::GetParentTransform() const {
    // Callers check m_AttachParent first, as it is used here without a test.
    return m_AttachParent->GetSocketTransform(AttachSocketName);
}

FVector USceneComponent::GetComponentLocation() const {
    // The component's own rotation and scale don't move its origin, so the parent's transform is
    // enough.
    return m_AttachParent ? GetParentTransform().TransformPosition(RelativeLocation) : RelativeLocation;
}

FRotator USceneComponent::GetComponentRotation() const {
    return GetComponentTransform().Rotation;
}

FVector USceneComponent::GetForwardVector() const {
    return GetComponentRotation().Vector();
}

FVector USceneComponent::GetRightVector() const {
    return GetComponentRotation().GetRightVector();
}

void USceneComponent::SetWorldTransform(const FTransform& Transform) {
    const FTransform Relative = m_AttachParent ? Transform.GetRelativeTransform(GetParentTransform()) : Transform;
    RelativeLocation = Relative.Location;
    RelativeRotation = Relative.Rotation;
    RelativeScale3D = Relative.Scale;
}

void USceneComponent::SetWorldLocation(const FVector& Location) {
    RelativeLocation = m_AttachParent ? GetParentTransform().InverseTransformPosition(Location) : Location;
}

void USceneComponent::SetWorldRotation(const FRotator& Rotation) {
    // Undoes the parent's rotation, so that applying it again in GetComponentTransform gives
    // Rotation back.
    RelativeRotation = m_AttachParent ? Rotation.Then(GetParentTransform().Rotation.GetInverse()) : Rotation;
}

FTransform USceneComponent::GetSocketTransform(FName) const {
    // A plain component has no sockets, so any name gives its own transform. Classes with sockets
    // override this, and attached children follow through it.
    return GetComponentTransform();
}

bool USceneComponent::DoesSocketExist(FName) const {
    return false;
}

FVector USceneComponent::GetSocketLocation(FName SocketName) const {
    return GetSocketTransform(SocketName).Location;
}

FRotator USceneComponent::GetSocketRotation(FName SocketName) const {
    return GetSocketTransform(SocketName).Rotation;
}

void USceneComponent::SetVisibility(bool bNewVisible, bool bPropagateToChildren) {
    bVisible = bNewVisible;
    if (!bPropagateToChildren) return;
    // Overwrites the flag of each descendant, including one that had been set apart from its
    // parent.
    for (USceneComponent* Child : GetAttachChildren()) Child->SetVisibility(bNewVisible, true);
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren) {
    bHiddenInGame = bNewHidden;
    if (!bPropagateToChildren) return;
    for (USceneComponent* Child : GetAttachChildren()) Child->SetHiddenInGame(bNewHidden, true);
}

bool USceneComponent::IsVisibleInWorld() const {
    const AActor* Owner = GetOwner();
    // The flags of parent components are not consulted, and a component without an owner or a
    // level counts as not visible.
    return IsVisible() && Owner && !Owner->IsHidden() && Owner->GetLevel() && Owner->GetLevel()->IsVisible();
}
