/*
 * Draws a mesh and its soft shadow through the scene builder, and lets a scenery actor hand its
 * mesh to the component that shows it. Draw takes the mesh from the subclass and the place of each
 * bone from GetSocketTransform.
 */
#include "World/Visual/MeshComponent.h"

#include "World/Visual/SceneBuilder.h"

REFLECT(UMeshComponent) {
    ABSTRACT();
}

void UMeshComponent::Draw(FSceneBuilder& Scene) const {
    const UMesh* Mesh = GetMeshAsset();
    if (!Mesh || Mesh->Shapes.empty()) return;
    const FMaterialLook Look = GetLook();
    // The owner's class decides, so the same mesh on another kind of actor is no scenery.
    const bool bScenery = GetOwner<AStaticMeshActor>() != nullptr;
    Scene.AddMesh(
        *Mesh, [this](FName Bone) { return GetSocketTransform(Bone); }, Look, bScenery);

    if (CastShadow && Mesh->ShadowRadius > 0) {
        // The first shape exists, since a mesh without shapes has returned above.
        const FTransform Caster = GetSocketTransform(Mesh->Shapes.front().Bone);
        Scene.AddShadow(Caster.Location, Mesh->ShadowRadius * std::abs(Caster.Scale.Z), Look.Opacity);
    }
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 Slot) const {
    // An override wins; only slot 0 falls back to the mesh's own material.
    if (UMaterialInterface* Override = Super::GetMaterial(Slot)) return Override;
    return Slot == 0 && GetMeshAsset() ? GetMeshAsset()->Material.Get() : nullptr;
}

REFLECT(UStaticMeshComponent) {
    FIELD(StaticMesh);
    FUNCTION(SetStaticMesh);
}

const UMesh* UStaticMeshComponent::GetMeshAsset() const {
    return StaticMesh;
}

void UStaticMeshComponent::SetStaticMesh(UStaticMesh* Mesh) {
    StaticMesh = Mesh;
}

REFLECT(AStaticMeshActor) {
    FIELDS(StaticMeshComponent, Mesh);
}

AStaticMeshActor::AStaticMeshActor() {
    StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>("StaticMeshComponent0");
    SetRootComponent(StaticMeshComponent);
}

void AStaticMeshActor::PostInitializeComponents() {
    Super::PostInitializeComponents();
    // Without a Mesh here, the component keeps the one it has.
    if (Mesh) StaticMeshComponent->SetStaticMesh(Mesh);
}
