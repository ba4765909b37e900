#pragma once

#include "World/SceneComponent.h"
#include "World/Visual/Material.h"

class FSceneBuilder;

/// A component that is seen. It has one material slot unless a subclass says otherwise.
class UPrimitiveComponent : public USceneComponent {
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)
public:
    /// Called for a frame that is drawn, while the component and its owner are visible.
    virtual void Draw(FSceneBuilder& Scene) const = 0;

    virtual int32 GetNumMaterials() const { return 1; }
    virtual UMaterialInterface* GetMaterial(int32 Slot) const;
    /// Null brings the slot's own material back.
    void SetMaterial(int32 Slot, UMaterialInterface* Material);
    /// Puts a dynamic instance of Source (or else of the slot's material) in the slot, unless one is there already.
    UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 Slot, UMaterialInterface* Source = nullptr);

    /// These make dynamic instances where needed.
    void SetScalarParameterValueOnMaterials(FName Name, float Value);
    void SetVectorParameterValueOnMaterials(FName Name, FLinearColor Value);
    void SetTextureParameterValueOnMaterials(FName Name, UTexture2D* Value);

    void SetCastShadow(bool bInCastShadow) { CastShadow = bInCastShadow; }

    /// Meshes that ask for a shadow get a soft one on the ground.
    bool CastShadow = true;
    std::vector<TObjectPtr<UMaterialInterface>> OverrideMaterials;

protected:
    FMaterialLook GetLook() const;
};

/// A material's pictures on a rectangle that always faces the camera.
class UMaterialBillboardComponent : public UPrimitiveComponent {
    DECLARE_CLASS(UMaterialBillboardComponent, UPrimitiveComponent)
public:
    void Draw(FSceneBuilder& Scene) const override;
    int32 GetNumMaterials() const override;

    /// Adds a material slot.
    void AddElement(UMaterialInterface* Material);

    FVector2D Size{1, 1};
};
