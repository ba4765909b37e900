#include "World/Visual/ScreenBox.h"

#include "World/Engine.h"
#include "World/Visual/MeshComponent.h"
#include "World/Visual/SceneBuilder.h"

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
    return GetScreenBox(Shapes);
}

FRect GetScreenBox(std::span<const UPrimitiveComponent* const> Shapes) {
    return FSceneBuilder::FindDrawnBox(GEngine->GetView(), GEngine->GetViewportSize(), Shapes);
}
