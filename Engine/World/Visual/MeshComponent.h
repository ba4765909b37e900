#pragma once

#include "World/Actor.h"
#include "World/Visual/Mesh.h"
#include "World/Visual/PrimitiveComponent.h"

/// Shows a mesh. Shapes that name a bone follow GetSocketTransform.
class UMeshComponent : public UPrimitiveComponent {
    DECLARE_CLASS(UMeshComponent, UPrimitiveComponent)
public:
    virtual const UMesh* GetMeshAsset() const = 0;

    void Draw(FSceneBuilder& Scene) const override;
    UMaterialInterface* GetMaterial(int32 Slot) const override;
};

class UStaticMeshComponent : public UMeshComponent {
    DECLARE_CLASS(UStaticMeshComponent, UMeshComponent)
public:
    const UMesh* GetMeshAsset() const override;
    void SetStaticMesh(UStaticMesh* Mesh);

    TObjectPtr<UStaticMesh> StaticMesh;
};

/// A piece of scenery.
class AStaticMeshActor : public AActor {
    DECLARE_CLASS(AStaticMeshActor, AActor)
public:
    AStaticMeshActor();
    UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

    TObjectPtr<UStaticMeshComponent> StaticMeshComponent;
    /// How a map names the mesh: the component receives it when the actor is spawned.
    TObjectPtr<UStaticMesh> Mesh;

protected:
    void PostInitializeComponents() override;
};
