/*
 * Takes a component through registration, play and teardown in step with its owning actor.
 * Registering puts it on the owner's list and starts play at once if the owner has begun;
 * otherwise the owner's BeginPlay does so. Teardown ends play, then takes it off that list.
 */
#include "World/ActorComponent.h"

#include "World/Actor.h"

REFLECT(UActorComponent) {
    FUNCTION_AS("GetOwner", [](UActorComponent& Self) { return Self.GetOwner(); });
    FUNCTIONS(DestroyComponent, Activate, Deactivate, IsActive, SetComponentTickEnabled);
}

AActor* UActorComponent::GetOwner() const {
    // m_Owner is set on adoption; until then the owner is found through the outer chain.
    return m_Owner ? m_Owner.Get() : GetTypedOuter<AActor>();
}

UObject* UActorComponent::GetOwnerObject() const {
    return GetOwner();
}

UWorld* UActorComponent::GetWorld() const {
    const AActor* Owner = GetOwner();
    return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent() {
    AActor* Owner = GetOwner();
    if (m_bRegistered || m_bBeingDestroyed || !Owner) return;
    Owner->AdoptComponent(this);
    // Must be set before DispatchBeginPlay, which refuses an unregistered component.
    m_bRegistered = true;
    OnRegister();
    if (Owner->HasActorBegunPlay()) DispatchBeginPlay();
}

void UActorComponent::DispatchBeginPlay() {
    if (m_bHasBegunPlay || m_bBeingDestroyed || !m_bRegistered) return;
    m_bHasBegunPlay = true;
    BeginPlay();
}

void UActorComponent::DispatchEndPlay(EEndPlayReason Reason) {
    // Clearing the flag lets EndPlay run only after a BeginPlay, and once for it.
    if (std::exchange(m_bHasBegunPlay, false)) EndPlay(Reason);
}

void UActorComponent::DestroyComponent() {
    TearDown(EEndPlayReason::Destroyed);
}

void UActorComponent::TearDown(EEndPlayReason Reason) {
    if (std::exchange(m_bBeingDestroyed, true)) return;
    DispatchEndPlay(Reason);
    // The owner still lists the component during this call.
    OnComponentDestroyed();
    m_bRegistered = false;
    m_bActive = false;
    if (AActor* Owner = GetOwner()) {
        std::erase_if(Owner->m_OwnedComponents, [this](const auto& Entry) { return Entry.Get() == this; });
        // The cached lists hold this component, so they must go with the entry.
        Owner->ForgetComponentLists();
    }
    MarkDestroyed();
}

void UActorComponent::Activate(bool) {
    m_bActive = true;
}

void UActorComponent::Deactivate() {
    m_bActive = false;
}

void UActorComponent::BeginPlay() {
    ReceiveBeginPlay();
}

bool UActorComponent::HasTick() const {
    const UClass* Class = GetClass();
    // The owner asks this while building its tick groups, not on every tick.
    return Class->DeclaresTickBelow(StaticClass()) || Class->FindScriptFunctionValue(ReceiveTick_Event.Name);
}

void UActorComponent::TickComponent(float DeltaTime) {
    ReceiveTick(DeltaTime);
}

void UActorComponent::EndPlay(EEndPlayReason) {
    ReceiveEndPlay();
}
