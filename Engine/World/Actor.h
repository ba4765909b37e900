#pragma once

#include "Core/Containers.h"
#include "World/SceneComponent.h"

class APawn;
class FTimerManager;
class UGameInstance;
class ULevel;
class UWorld;

/// Anything that stands in a world. Made by UWorld::SpawnActor, or placed by a map.
class AActor : public UObject {
    DECLARE_CLASS(AActor, UObject)
public:
    UWorld* GetWorld() const override;
    ULevel* GetLevel() const;
    UGameInstance* GetGameInstance() const;
    FTimerManager& GetWorldTimerManager() const;

    AActor* GetOwner() const { return m_Owner.Get(); }
    void SetOwner(AActor* NewOwner) { m_Owner = NewOwner; }
    APawn* GetInstigator() const;
    void SetInstigator(APawn* NewInstigator);

    /// DeltaSeconds is the actor's own time: dilated by the world and by CustomTimeDilation.
    virtual void Tick(float DeltaSeconds);
    void SetActorTickEnabled(bool bEnabled) { m_bTickEnabled = bEnabled; }
    bool IsActorTickEnabled() const { return m_bTickEnabled; }
    bool HasActorBegunPlay() const { return m_bHasBegunPlay; }
    /// Runs EndPlay and destroys the components; from then on every pointer to the actor reads null.
    void Destroy();
    bool IsActorBeingDestroyed() const { return m_bBeingDestroyed; }
    /// The actor is destroyed after that much world time; 0 cancels.
    void SetLifeSpan(float Seconds) { m_LifeSpan = Seconds; }
    float GetLifeSpan() const { return m_LifeSpan; }

    /// For constructors: the component is registered when the actor is spawned.
    template <class T>
    T* CreateDefaultSubobject(FName ComponentName) {
        T* Component = NewObject<T>(this, T::StaticClass(), ComponentName);
        AdoptComponent(Component);
        return Component;
    }
    /// Makes and registers a component; one with a place is attached to the root.
    UActorComponent* AddComponent(TSubclassOf<UActorComponent> ComponentClass);
    /// A snapshot in creation order. Entries may be destroyed while it is walked: see ForEachComponent.
    template <class T = UActorComponent>
    std::vector<T*> GetComponents() const {
        std::vector<T*> Found;
        for (const auto& Component : ComponentsOfClass(T::StaticClass())) {
            if (UActorComponent* Present = Component.Get()) Found.push_back(static_cast<T*>(Present));
        }
        return Found;
    }
    /// Visits the present components in creation order, skipping those that are destroyed on the way.
    template <class T, class FVisit>
    void ForEachComponent(FVisit&& Visit) const {
        // The rules ask a fighter's buffs many times a frame, so the walk makes no vector of its own.
        TScratchList<UActorComponent*> Pending;
        for (const auto& Component : ComponentsOfClass(T::StaticClass())) {
            if (UActorComponent* Present = Component.Get()) Pending.Add(Present);
        }
        for (size_t Index = 0; Index < Pending.Num(); ++Index) {
            T* Component = static_cast<T*>(Pending[Index]);
            if (!Component->IsBeingDestroyed()) Visit(*Component);
        }
    }
    template <class T>
    T* FindComponentByClass() const {
        for (const auto& Component : ComponentsOfClass(T::StaticClass())) {
            if (UActorComponent* Present = Component.Get()) return static_cast<T*>(Present);
        }
        return nullptr;
    }
    UActorComponent* FindComponent(FName ComponentName) const;

    USceneComponent* GetRootComponent() const { return RootComponent.Get(); }
    void SetRootComponent(USceneComponent* NewRoot) { RootComponent = NewRoot; }
    FTransform GetActorTransform() const;
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FVector GetActorScale3D() const;
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    void SetActorTransform(const FTransform& Transform);
    void SetActorLocation(const FVector& Location);
    void SetActorRotation(const FRotator& Rotation);
    void SetActorLocationAndRotation(const FVector& Location, const FRotator& Rotation);
    void SetActorScale3D(const FVector& Scale);
    void AddActorWorldOffset(const FVector& Offset);
    /// Moves the actor part of the way between two transforms.
    void BlendActorTransform(const FTransform& From, const FTransform& To, float Alpha);

    void AttachToComponent(USceneComponent* Parent, FName SocketName = {},
                           EAttachmentRule Rule = EAttachmentRule::KeepRelative);
    void AttachToActor(AActor* Parent, FName SocketName = {}, EAttachmentRule Rule = EAttachmentRule::KeepRelative);
    void DetachFromActor();
    /// What AttachToActor hangs other actors on.
    virtual USceneComponent* GetDefaultAttachComponent() const { return GetRootComponent(); }

    virtual void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
    bool IsHidden() const { return bHidden; }

    /// What a player sees who has this actor as the view target: its first camera, or else its own place.
    virtual void CalcCamera(FViewInfo& View) const;

    /// Calls back after that much of the actor's time, unless the actor is gone by then.
    void Delay(float Seconds, TDelegate<void()> Callback);
    /// Calls OnUpdate every frame with an eased 0 to 1, then OnFinished. Replaces a running timeline of that name.
    void PlayTimeline(FName TimelineName, float Seconds, TDelegate<void(float)> OnUpdate, TDelegate<void()> OnFinished);
    void StopTimeline(FName TimelineName);
    /// Spawns an actor that this one owns, in this one's level.
    AActor* SpawnOwnedActor(TSubclassOf<AActor> ActorClass, const FVector& Location, const FRotator& Rotation);

    SCRIPT_EVENT(ReceiveBeginPlay, void());
    SCRIPT_EVENT(ReceiveTick, void(float DeltaSeconds));
    SCRIPT_EVENT(ReceiveEndPlay, void());

    /// An actor whose constructor makes none gets a plain one when it is spawned.
    TObjectPtr<USceneComponent> RootComponent;
    /// Further components that content gives the actor; each is made as by AddComponent when the actor is spawned.
    std::vector<TSubclassOf<UActorComponent>> Components;
    float CustomTimeDilation = 1.0f;
    bool bHidden = false;
    bool bTickEvenWhenPaused = false;
    TEvent<AActor*> OnDestroyed;

protected:
    /// The components are registered and the actor is in its place; play has not begun.
    virtual void PostInitializeComponents() {}
    /// The base begins play for the components, then raises ReceiveBeginPlay.
    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason Reason);
    /// For constructors: takes back a component that a base class made.
    void RemoveDefaultSubobject(UActorComponent* Component);

private:
    friend class UActorComponent;
    friend class ULevel;
    friend class UWorld;

    struct FTimeline {
        FName Name;
        float Duration = 0.0f;
        float Elapsed = 0.0f;
        TDelegate<void(float)> OnUpdate;
        TDelegate<void()> OnFinished;
        bool bOver = false;
    };

    void AdoptComponent(UActorComponent* Component);
    void InitializeInLevel(ULevel& Level, const FVector& Location, const FRotator& Rotation);
    void FinishSpawning();
    void DispatchBeginPlay();
    void DispatchEndPlay(EEndPlayReason Reason);
    void TickActor(float WorldDelta);
    void TickComponents(ETickGroup Group, float WorldDelta);
    void TickTimelines(float DeltaSeconds);
    void TearDown(EEndPlayReason Reason);

    /// The owned components of a class, in creation order, kept until the next change to them. The reference lasts
    /// until the next call.
    const std::vector<TWeakObjectPtr<UActorComponent>>& ComponentsOfClass(const UClass* Class) const;
    /// The owned components of a tick group that have a tick, in creation order.
    const std::vector<UActorComponent*>& ComponentsOfGroup(ETickGroup Group) const;
    /// After a component joins or leaves.
    void ForgetComponentLists();

    std::vector<TObjectPtr<UActorComponent>> m_OwnedComponents;
    struct FComponentsOfClass {
        const UClass* Class;
        std::vector<TWeakObjectPtr<UActorComponent>> Components;
    };
    /// Emptied whenever a component joins or leaves.
    mutable std::vector<FComponentsOfClass> m_ComponentsByClass;
    mutable std::optional<std::array<std::vector<UActorComponent*>, 2>> m_ComponentsByGroup;
    std::vector<std::shared_ptr<FTimeline>> m_Timelines;
    TWeakObjectPtr<UWorld> m_World;
    TWeakObjectPtr<ULevel> m_Level;
    TWeakObjectPtr<AActor> m_Owner;
    TWeakObjectPtr<AActor> m_Instigator;
    float m_LifeSpan = 0.0f;
    bool m_bTickEnabled = true;
    /// Whether the class does anything in Tick: see UActorComponent::HasTick.
    bool m_bHasTick = true;
    bool m_bHasBegunPlay = false;
    bool m_bBeingDestroyed = false;
};
