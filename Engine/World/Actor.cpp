/*
 * Runs an actor's life in a level: it gives the actor a root, registers its components, begins
 * play, ticks it and tears it down. Flags guard beginning, ending and teardown against a repeated
 * call. Components join through AdoptComponent and leave through their own teardown, and both drop
 * the cached lists by class and by tick group, which are rebuilt when next asked for. Tick loops
 * walk copies, because a callback may add, stop or destroy what is being walked. Placement calls
 * go to the root component and do nothing, or return defaults, without one.
 */
#include "World/Actor.h"

#include "Core/Containers.h"
#include "Core/TimerManager.h"
#include "World/CameraActor.h"
#include "World/Engine.h"
#include "World/GameInstance.h"
#include "World/Level.h"
#include "World/Pawn.h"
#include "World/World.h"

REFLECT(AActor) {
    FIELDS(RootComponent, Components, CustomTimeDilation, bHidden, bTickEvenWhenPaused, m_OwnedComponents);
    FUNCTIONS(GetWorld, GetGameInstance, GetOwner, SetOwner, GetInstigator, SetActorTickEnabled, Destroy, SetLifeSpan,
              AddComponent, FindComponent, SetActorHiddenInGame, IsHidden);
    FUNCTIONS(GetActorTransform, GetActorLocation, GetActorRotation, GetActorScale3D, GetActorForwardVector,
              GetActorRightVector, SetActorTransform, SetActorLocation, SetActorRotation, SetActorLocationAndRotation,
              SetActorScale3D, AddActorWorldOffset, BlendActorTransform, AttachToComponent, AttachToActor,
              DetachFromActor);
    FUNCTIONS(Delay, PlayTimeline, StopTimeline, SpawnOwnedActor);
}

UWorld* AActor::GetWorld() const {
    return m_World;
}

ULevel* AActor::GetLevel() const {
    return m_Level;
}

UGameInstance* AActor::GetGameInstance() const {
    return GEngine ? GEngine->GetGameInstance() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const {
    // Needs a present world, so call it only between InitializeInLevel and the end of that world.
    return GetWorld()->GetTimerManager();
}

APawn* AActor::GetInstigator() const {
    return Cast<APawn>(m_Instigator);
}

void AActor::SetInstigator(APawn* NewInstigator) {
    m_Instigator = NewInstigator;
}

// ---- Life

void AActor::InitializeInLevel(ULevel& Level, const FVector& Location, const FRotator& Rotation) {
    m_Level = &Level;
    m_World = Level.GetWorld();
    Level.m_Actors.push_back(this);
    const UClass* Class = GetClass();
    // Worked out once per actor, so TickActor can skip the call for a class that neither declares
    // a native tick below AActor nor has the script function.
    m_bHasTick = Class->DeclaresTickBelow(StaticClass()) || Class->FindScriptFunctionValue(ReceiveTick_Event.Name);
    // Must come before the placement below, which does nothing without a root. The new root is
    // only adopted here; FinishSpawning registers it.
    if (!RootComponent) RootComponent = CreateDefaultSubobject<USceneComponent>("Root");
    SetActorLocationAndRotation(Location, Rotation);
}

void AActor::FinishSpawning() {
    // Components made by constructors are registered first, so those added from the class list
    // find a registered root to attach to. AddComponent registers its own.
    ForEachComponent<UActorComponent>([](UActorComponent& Component) { Component.RegisterComponent(); });
    for (const TSubclassOf<UActorComponent>& ComponentClass : Components) AddComponent(ComponentClass);
    PostInitializeComponents();
}

void AActor::DispatchBeginPlay() {
    if (m_bHasBegunPlay || m_bBeingDestroyed) return;
    // Set before BeginPlay runs, so a component registered during it begins play at once. The
    // component's own flag keeps the walk in BeginPlay from starting it twice.
    m_bHasBegunPlay = true;
    BeginPlay();
}

void AActor::BeginPlay() {
    ForEachComponent<UActorComponent>([](UActorComponent& Component) { Component.DispatchBeginPlay(); });
    ReceiveBeginPlay();
}

void AActor::DispatchEndPlay(EEndPlayReason Reason) {
    // An actor that never began play gets no EndPlay, and neither do its components from here.
    if (!std::exchange(m_bHasBegunPlay, false)) return;
    EndPlay(Reason);
    ForEachComponent<UActorComponent>([Reason](UActorComponent& Component) { Component.DispatchEndPlay(Reason); });
    // Emptying the list is not enough: TickTimelines may be in the middle of its own copy, and the
    // flag is what makes it skip the rest.
    for (const auto& Timeline : std::exchange(m_Timelines, {})) Timeline->bOver = true;
}

void AActor::EndPlay(EEndPlayReason) {
    ReceiveEndPlay();
}

void AActor::Destroy() {
    TearDown(EEndPlayReason::Destroyed);
}

void AActor::TearDown(EEndPlayReason Reason) {
    // Set first, so a Destroy call from EndPlay or from an OnDestroyed handler returns at once.
    if (std::exchange(m_bBeingDestroyed, true)) return;
    DispatchEndPlay(Reason);
    // Listeners are told while the components and the place in the level still exist.
    OnDestroyed.Broadcast(this);
    ForEachComponent<UActorComponent>([Reason](UActorComponent& Component) { Component.TearDown(Reason); });
    // Parting components may have left effects behind on their owner.
    ForEachComponent<UActorComponent>([Reason](UActorComponent& Component) { Component.TearDown(Reason); });
    if (ULevel* Level = GetLevel()) {
        std::erase_if(Level->m_Actors, [this](const auto& Entry) { return Entry.Get() == this; });
    }
    MarkDestroyed();
}

// ---- Time

void AActor::Tick(float DeltaSeconds) {
    ReceiveTick(DeltaSeconds);
}

void AActor::TickActor(float WorldDelta) {
    // Disabling the tick stops only Tick; timelines and components go on. With a dilation of 0.5,
    // a world delta of 0.02 arrives as 0.01.
    if (m_bTickEnabled && m_bHasTick) Tick(WorldDelta * CustomTimeDilation);
    TickTimelines(WorldDelta * CustomTimeDilation);
    // Gets the undilated delta because TickComponents applies the dilation itself.
    TickComponents(ETickGroup::WithOwner, WorldDelta);
    // Counts world time, not the actor's own. A span of 0.05 at 0.02 a tick is used up on the
    // third; 0 skips the countdown. It comes last, so the actor gets its full final tick.
    if (m_LifeSpan > 0 && (m_LifeSpan -= WorldDelta) <= 0) Destroy();
}

void AActor::TickComponents(ETickGroup Group, float WorldDelta) {
    const std::vector<UActorComponent*>& Members = ComponentsOfGroup(Group);
    if (Members.empty()) return;
    // The components due when the group starts. A tick may tick another actor's group.
    TScratchList<UActorComponent*> Due;
    // Members refers to a cache that is reset when a component joins or leaves, so it cannot be
    // walked while ticks run.
    for (UActorComponent* Component : Members) Due.Add(Component);
    for (size_t Index = 0; Index < Due.Num(); ++Index) {
        UActorComponent* Component = Due[Index];
        // Tested at each component's turn, since an earlier one may have destroyed or disabled it.
        if (!Component->IsDestroyed() && Component->IsRegistered() && Component->IsComponentTickEnabled()) {
            Component->TickComponent(WorldDelta * CustomTimeDilation);
        }
    }
}

void AActor::Delay(float Seconds, TDelegate<void()> Callback) {
    // A timeline without a name or an update. StopTimeline ignores the empty name, so many delays
    // can run side by side and none replaces another.
    PlayTimeline({}, Seconds, {}, std::move(Callback));
}

void AActor::PlayTimeline(FName TimelineName, float Seconds, TDelegate<void(float)> OnUpdate,
                          TDelegate<void()> OnFinished) {
    // Must precede the push, or the new timeline would be stopped too. The replaced one ends
    // without its OnFinished.
    StopTimeline(TimelineName);
    m_Timelines.push_back(std::make_shared<FTimeline>(FTimeline{.Name = TimelineName,
                                                                .Duration = Seconds,
                                                                .OnUpdate = std::move(OnUpdate),
                                                                .OnFinished = std::move(OnFinished)}));
}

void AActor::StopTimeline(FName TimelineName) {
    if (TimelineName.IsNone()) return;
    // Only marks the timeline, since this may be called from a timeline's callback; TickTimelines
    // erases it later. The |= keeps those already over.
    for (const auto& Timeline : m_Timelines) Timeline->bOver |= Timeline->Name == TimelineName;
}

void AActor::TickTimelines(float DeltaSeconds) {
    if (m_Timelines.empty()) return;
    TScratchList<std::shared_ptr<FTimeline>> Running;
    // The shared pointers keep each timeline alive if a callback ends play and empties
    // m_Timelines. One started by a callback waits for the next tick.
    for (const auto& Timeline : m_Timelines) Running.Add(Timeline);
    for (size_t Index = 0; Index < Running.Num(); ++Index) {
        FTimeline* Timeline = Running[Index].get();
        if (Timeline->bOver) continue;
        Timeline->Elapsed += DeltaSeconds;
        const bool bFinished = Timeline->Elapsed >= Timeline->Duration;
        // The last update is exactly 1, however far Elapsed overshoots. A duration of 0 finishes
        // on its first tick and never reaches SmoothStep with an empty range.
        Timeline->OnUpdate.Execute(bFinished ? 1.0f : SmoothStep(0, Timeline->Duration, Timeline->Elapsed));
        // If OnUpdate stopped this timeline, the flag is already set and OnFinished is not called.
        if (bFinished && !std::exchange(Timeline->bOver, true)) Timeline->OnFinished.Execute();
    }
    std::erase_if(m_Timelines, [](const auto& Timeline) { return Timeline->bOver; });
}

// ---- Components

void AActor::AdoptComponent(UActorComponent* Component) {
    // Default subobjects are adopted when made and again on registration; this keeps them from
    // being listed twice.
    if (Component->m_Owner == this) return;
    Component->m_Owner = this;
    m_OwnedComponents.push_back(Component);
    ForgetComponentLists();
}

void AActor::ForgetComponentLists() {
    m_ComponentsByClass.clear();
    m_ComponentsByGroup.reset();
}

const std::vector<UActorComponent*>& AActor::ComponentsOfGroup(ETickGroup Group) const {
    if (!m_ComponentsByGroup) {
        auto& Groups = m_ComponentsByGroup.emplace();
        for (UActorComponent* Component : m_OwnedComponents) {
            // TickGroup is read when the lists are built, so a later change shows only after some
            // component joins or leaves.
            if (Component && Component->HasTick()) Groups[size_t(Component->TickGroup)].push_back(Component);
        }
    }
    return (*m_ComponentsByGroup)[size_t(Group)];
}

const std::vector<TWeakObjectPtr<UActorComponent>>& AActor::ComponentsOfClass(const UClass* Class) const {
    for (const FComponentsOfClass& Known : m_ComponentsByClass) {
        if (Known.Class == Class) return Known.Components;
    }
    // Reached once per class until the lists are dropped; an empty result is kept as well. Adding
    // an entry may move the others, which is why a returned reference lasts only until the next
    // call.
    FComponentsOfClass& Found = m_ComponentsByClass.emplace_back(FComponentsOfClass{Class, {}});
    for (const TObjectPtr<UActorComponent>& Component : m_OwnedComponents) {
        // IsA also matches subclasses, so a component can appear in several lists.
        if (Component && Component->IsA(Class)) Found.Components.emplace_back(Component.Get());
    }
    return Found.Components;
}

void AActor::RemoveDefaultSubobject(UActorComponent* Component) {
    // Teardown takes the component off the owner's list, so FinishSpawning will not register it.
    if (Component) Component->TearDown(EEndPlayReason::Destroyed);
}

UActorComponent* AActor::AddComponent(TSubclassOf<UActorComponent> ComponentClass) {
    UActorComponent* Component = NewObject<UActorComponent>(this, ComponentClass);
    if (!Component) return nullptr;
    if (auto* Placed = Cast<USceneComponent>(Component)) {
        const FName Socket = Placed->AttachSocketName;
        // Attached before registering, so OnRegister already sees its place. A named socket is
        // looked for on the default attach component, which a subclass may choose; without one the
        // root is used.
        Placed->AttachToComponent(Socket.IsNone() ? GetRootComponent() : GetDefaultAttachComponent(), Socket);
    }
    Component->RegisterComponent();
    return Component;
}

UActorComponent* AActor::FindComponent(FName ComponentName) const {
    for (UActorComponent* Component : m_OwnedComponents) {
        // The first match in creation order wins if names repeat.
        if (Component && Component->GetFName() == ComponentName) return Component;
    }
    return nullptr;
}

// ---- Place

FTransform AActor::GetActorTransform() const {
    return RootComponent ? RootComponent->GetComponentTransform() : FTransform();
}

FVector AActor::GetActorLocation() const {
    return RootComponent ? RootComponent->GetComponentLocation() : FVector();
}

FRotator AActor::GetActorRotation() const {
    return GetActorTransform().Rotation;
}

FVector AActor::GetActorScale3D() const {
    return GetActorTransform().Scale;
}

FVector AActor::GetActorForwardVector() const {
    return GetActorRotation().Vector();
}

FVector AActor::GetActorRightVector() const {
    return GetActorRotation().GetRightVector();
}

void AActor::SetActorTransform(const FTransform& Transform) {
    if (RootComponent) RootComponent->SetWorldTransform(Transform);
}

void AActor::SetActorLocation(const FVector& Location) {
    if (RootComponent) RootComponent->SetWorldLocation(Location);
}

void AActor::SetActorRotation(const FRotator& Rotation) {
    if (RootComponent) RootComponent->SetWorldRotation(Rotation);
}

void AActor::SetActorLocationAndRotation(const FVector& Location, const FRotator& Rotation) {
    SetActorLocation(Location);
    SetActorRotation(Rotation);
}

void AActor::SetActorScale3D(const FVector& Scale) {
    // Location and rotation are read back and written again unchanged, as the scale is set through
    // the whole transform.
    SetActorTransform({GetActorLocation(), GetActorRotation(), Scale});
}

void AActor::AddActorWorldOffset(const FVector& Offset) {
    SetActorLocation(GetActorLocation() + Offset);
}

void AActor::BlendActorTransform(const FTransform& From, const FTransform& To, float Alpha) {
    // Each part is blended on its own: X from 0 to 100 at Alpha 0.25 gives 25. Alpha is not
    // clamped here.
    SetActorTransform({Lerp(From.Location, To.Location, Alpha), Lerp(From.Rotation, To.Rotation, Alpha),
                       Lerp(From.Scale, To.Scale, Alpha)});
}

void AActor::AttachToComponent(USceneComponent* Parent, FName SocketName, EAttachmentRule Rule) {
    if (RootComponent) RootComponent->AttachToComponent(Parent, SocketName, Rule);
}

void AActor::AttachToActor(AActor* Parent, FName SocketName, EAttachmentRule Rule) {
    // A null parent leaves the present attachment alone; it does not detach.
    if (Parent) AttachToComponent(Parent->GetDefaultAttachComponent(), SocketName, Rule);
}

void AActor::DetachFromActor() {
    if (RootComponent) RootComponent->DetachFromComponent();
}

void AActor::CalcCamera(FViewInfo& View) const {
    const auto* Camera = FindComponentByClass<UCameraComponent>();
    // The first camera in creation order is used, without asking whether it is active.
    View = Camera ? Camera->GetCameraView() : FViewInfo{GetActorLocation(), GetActorRotation()};
}

AActor* AActor::SpawnOwnedActor(TSubclassOf<AActor> ActorClass, const FVector& Location, const FRotator& Rotation) {
    UWorld* World = GetWorld();
    return World ? World->SpawnActor(ActorClass, Location, Rotation, {.Owner = this, .Level = GetLevel()}) : nullptr;
}
