#pragma once

#include "World/EngineTypes.h"

class AActor;
class UWorld;

/// A part of an actor. Make one with the actor as its outer, then call RegisterComponent.
class UActorComponent : public UObject {
    DECLARE_CLASS(UActorComponent, UObject)
public:
    AActor* GetOwner() const;
    template <class T>
    T* GetOwner() const {
        return Cast<T>(GetOwnerObject());
    }
    UWorld* GetWorld() const override;

    /// Joins the owner: runs OnRegister, then BeginPlay if the owner has begun play. It does not call Activate.
    void RegisterComponent();
    bool IsRegistered() const { return m_bRegistered; }
    bool HasBegunPlay() const { return m_bHasBegunPlay; }
    /// Runs EndPlay and OnComponentDestroyed; from then on every pointer to the component reads null.
    virtual void DestroyComponent();
    bool IsBeingDestroyed() const { return m_bBeingDestroyed; }

    /// Being active is a flag for subclasses to give a meaning to: an inactive component still ticks.
    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    virtual bool IsActive() const { return m_bActive; }

    /// DeltaTime is the owner's time: dilated by the world and by the owner.
    virtual void TickComponent(float DeltaTime);
    void SetComponentTickEnabled(bool bEnabled) { m_bTickEnabled = bEnabled; }
    /// Whether the component's class does anything in its tick: a native class below this one declares one, or its
    /// script has ReceiveTick. A component whose class does nothing there is never ticked.
    bool HasTick() const;
    bool IsComponentTickEnabled() const { return m_bTickEnabled; }

    SCRIPT_EVENT(ReceiveBeginPlay, void());
    SCRIPT_EVENT(ReceiveTick, void(float DeltaTime));
    SCRIPT_EVENT(ReceiveEndPlay, void());

    /// Read when the component joins its owner.
    ETickGroup TickGroup = ETickGroup::WithOwner;

protected:
    virtual void OnRegister() {}
    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason Reason);
    /// The last call that a component gets, whether it goes alone, with its owner or with the world.
    virtual void OnComponentDestroyed() {}

private:
    friend class AActor;

    UObject* GetOwnerObject() const;
    void DispatchBeginPlay();
    void DispatchEndPlay(EEndPlayReason Reason);
    void TearDown(EEndPlayReason Reason);

    TWeakObjectPtr<AActor> m_Owner;
    bool m_bRegistered = false;
    bool m_bHasBegunPlay = false;
    bool m_bBeingDestroyed = false;
    bool m_bActive = false;
    bool m_bTickEnabled = true;
};
