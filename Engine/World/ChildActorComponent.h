#pragma once

#include "World/SceneComponent.h"

/// Spawns an actor of ChildActorClass where the component stands, keeps it attached, and destroys it with the
/// component. Hiding the component with its children hides the child actor too.
class UChildActorComponent : public USceneComponent {
    DECLARE_CLASS(UChildActorComponent, USceneComponent)
public:
    AActor* GetChildActor() const { return m_ChildActor; }
    template <class T>
    T* GetChildActor() const {
        return Cast<T>(m_ChildActor.Get());
    }
    /// Replaces the child actor by one of the new class, or by none.
    void SetChildActorClass(TSubclassOf<AActor> Class);

    TSubclassOf<AActor> ChildActorClass;

protected:
    void OnRegister() override;
    void OnComponentDestroyed() override;

private:
    void CreateChildActor();
    void DestroyChildActor();

    TObjectPtr<AActor> m_ChildActor;
};
