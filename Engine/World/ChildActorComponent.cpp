/*
 * Ties the life of a spawned actor to a component: registering creates it, destroying the
 * component destroys it, and a change of class does both in turn.
 */
#include "World/ChildActorComponent.h"

#include "World/Actor.h"
#include "World/World.h"

REFLECT(UChildActorComponent) {
    FIELDS(ChildActorClass, m_ChildActor);
    FUNCTION_AS("GetChildActor", [](const UChildActorComponent& Self) { return Self.GetChildActor(); });
    FUNCTIONS(SetChildActorClass);
}

void UChildActorComponent::SetChildActorClass(TSubclassOf<AActor> Class) {
    ChildActorClass = Class;
    // Before registration only the class is stored; OnRegister spawns from it later.
    if (!IsRegistered()) return;
    DestroyChildActor();
    CreateChildActor();
}

void UChildActorComponent::OnRegister() {
    Super::OnRegister();
    CreateChildActor();
}

void UChildActorComponent::OnComponentDestroyed() {
    DestroyChildActor();
    Super::OnComponentDestroyed();
}

void UChildActorComponent::CreateChildActor() {
    AActor* Owner = GetOwner();
    UWorld* World = GetWorld();
    // A child that already exists blocks a second one, so SetChildActorClass must destroy the old
    // child first.
    if (!ChildActorClass || !Owner || !World || m_ChildActor) return;
    const FTransform Place = GetComponentTransform();
    m_ChildActor = World->SpawnActor(ChildActorClass, Place.Location, Place.Rotation,
                                     {.Owner = Owner, .Level = Owner->GetLevel()});
    if (!m_ChildActor) return;
    // The spawn takes only location and rotation, so the scale follows. It is set before
    // attaching, which keeps the world transform as it then is.
    m_ChildActor->SetActorScale3D(Place.Scale);
    m_ChildActor->AttachToComponent(this, {}, EAttachmentRule::KeepWorld);
}

void UChildActorComponent::DestroyChildActor() {
    // The member is cleared before Destroy runs, so code called from there no longer finds the
    // child.
    if (AActor* Child = std::exchange(m_ChildActor, nullptr)) Child->Destroy();
}
