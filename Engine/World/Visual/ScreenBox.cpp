#include "World/Visual/ScreenBox.h"

#include "Animation/SkeletalMeshActor.h"
#include "World/Engine.h"
#include "World/Visual/MeshComponent.h"
#include "World/Visual/SceneBuilder.h"
#include "World/World.h"

#include <vector>

namespace {

void CollectShapes(const AActor& Actor, std::vector<const UPrimitiveComponent*>& Shapes) {
    for (const UPrimitiveComponent* Primitive : Actor.GetComponents<UPrimitiveComponent>()) {
        const bool bShape = Primitive->IsA<UMeshComponent>() || Primitive->IsA<UMaterialBillboardComponent>();
        if (bShape && Primitive->IsVisibleInWorld()) Shapes.push_back(Primitive);
    }
    for (const USceneComponent* Component : Actor.GetComponents<USceneComponent>()) {
        for (const USceneComponent* Child : Component->GetAttachChildren()) {
            if (const AActor* Hung = Child->GetOwner(); Hung && Hung != &Actor) CollectShapes(*Hung, Shapes);
        }
    }
}

}  // namespace

FRect GetActorScreenBox(const AActor& Actor) {
    std::vector<const UPrimitiveComponent*> Shapes;
    CollectShapes(Actor, Shapes);
    return FSceneBuilder::FindDrawnBox(GEngine->GetView(), GEngine->GetViewportSize(), Shapes);
}

FRect GetComponentScreenBox(const UPrimitiveComponent& Shape) {
    if (!Shape.IsVisibleInWorld()) return {};
    const UPrimitiveComponent* const Shapes[] = {&Shape};
    return FSceneBuilder::FindDrawnBox(GEngine->GetView(), GEngine->GetViewportSize(), Shapes);
}

std::vector<const ASkeletalMeshActor*> FindFigures() {
    std::vector<const ASkeletalMeshActor*> Figures;
    const UWorld* World = GEngine ? GEngine->GetWorld() : nullptr;
    if (!World) return Figures;
    for (const ASkeletalMeshActor* Actor : World->GetActors<ASkeletalMeshActor>()) {
        bool bHung = false;
        for (const USceneComponent* Above = Actor->GetRootComponent() ? Actor->GetRootComponent()->GetAttachParent()
                                                                      : nullptr;
             Above && !bHung; Above = Above->GetAttachParent()) {
            bHung = Above->GetOwner() && Above->GetOwner()->IsA<ASkeletalMeshActor>();
        }
        if (!bHung) Figures.push_back(Actor);
    }
    return Figures;
}
