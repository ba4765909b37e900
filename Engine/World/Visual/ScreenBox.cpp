/*
 * Gathers the primitives that stand for an actor on screen and has FSceneBuilder::FindDrawnBox
 * measure them against the engine's current view and viewport size. GetActorScreenBox collects its
 * shapes down the attachment tree, then passes through GetScreenBox, so both measure alike.
 * FindFigures picks one of the two for each actor that hangs on no skeletal mesh actor.
 */
#include "World/Visual/ScreenBox.h"

#include "Animation/SkeletalMeshActor.h"
#include "Animation/SkeletalMeshComponent.h"
#include "World/Engine.h"
#include "World/Visual/MeshComponent.h"
#include "World/Visual/SceneBuilder.h"
#include "World/World.h"

#include <vector>

namespace {

// A hidden shape is left out, but the walk goes on past it to the actors hung on it.
void CollectShapes(const AActor& Actor, std::vector<const UPrimitiveComponent*>& Shapes) {
    for (const UPrimitiveComponent* Primitive : Actor.GetComponents<UPrimitiveComponent>()) {
        const bool bShape = Primitive->IsA<UMeshComponent>() || Primitive->IsA<UMaterialBillboardComponent>();
        if (bShape && Primitive->IsVisibleInWorld()) Shapes.push_back(Primitive);
    }
    for (const USceneComponent* Component : Actor.GetComponents<USceneComponent>()) {
        for (const USceneComponent* Child : Component->GetAttachChildren()) {
            // Children of the same actor are passed over, as recursing into the actor itself would
            // never end.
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

namespace {

// Climbs the whole attachment chain, so a gem on a sword on a fighter counts as hanging on the
// fighter.
bool HangsOnFigure(const AActor& Actor) {
    for (const USceneComponent* Above = Actor.GetRootComponent() ? Actor.GetRootComponent()->GetAttachParent()
                                                                 : nullptr;
         Above; Above = Above->GetAttachParent()) {
        if (Above->GetOwner() && Above->GetOwner() != &Actor && Above->GetOwner()->IsA<ASkeletalMeshActor>())
            return true;
    }
    return false;
}

}  // namespace

std::vector<FFigure> FindFigures() {
    std::vector<FFigure> Figures;
    const UWorld* World = GEngine ? GEngine->GetWorld() : nullptr;
    if (!World) return Figures;
    for (const AActor* Actor : World->GetActors<AActor>()) {
        if (HangsOnFigure(*Actor)) continue;
        if (Actor->IsA<ASkeletalMeshActor>()) {
            // Listed even when nothing of it is drawn, unlike a prop, which needs a visible
            // skeletal mesh.
            Figures.push_back({Actor, GetActorScreenBox(*Actor), true});
            continue;
        }
        std::vector<const UPrimitiveComponent*> Meshes;
        for (const USkeletalMeshComponent* Mesh : Actor->GetComponents<USkeletalMeshComponent>()) {
            if (Mesh->IsVisibleInWorld()) Meshes.push_back(Mesh);
        }
        if (!Meshes.empty()) Figures.push_back({Actor, GetScreenBox(Meshes), false});
    }
    return Figures;
}
