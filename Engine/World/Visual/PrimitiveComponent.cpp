/*
 * Keeps the per-slot material overrides of components that are seen, and draws billboards from
 * them. The parameter setters go through CreateDynamicMaterialInstance, which reads a slot with
 * GetMaterial and writes the result back with SetMaterial. The virtual GetNumMaterials bounds both
 * the writes and the setters' loops.
 */
#include "World/Visual/PrimitiveComponent.h"

#include "World/Visual/SceneBuilder.h"

REFLECT(UPrimitiveComponent) {
    ABSTRACT();
    FIELDS(CastShadow, OverrideMaterials);
    FUNCTIONS(GetMaterial, SetMaterial, CreateDynamicMaterialInstance, SetScalarParameterValueOnMaterials,
              SetVectorParameterValueOnMaterials, SetTextureParameterValueOnMaterials);
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32 Slot) const {
    return Slot >= 0 && Slot < std::ssize(OverrideMaterials) ? OverrideMaterials[Slot].Get() : nullptr;
}

void UPrimitiveComponent::SetMaterial(int32 Slot, UMaterialInterface* Material) {
    if (Slot < 0 || Slot >= GetNumMaterials()) return;
    // The list grows only as far as the slot in use, with null in the gap: setting slot 2 of an
    // empty list leaves null, null, Material.
    if (Slot >= std::ssize(OverrideMaterials)) OverrideMaterials.resize(Slot + 1);
    OverrideMaterials[Slot] = Material;
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateDynamicMaterialInstance(int32 Slot, UMaterialInterface* Source) {
    UMaterialInterface* Material = Source ? Source : GetMaterial(Slot);
    // A material that is dynamic already is used as it is, so setting a parameter again does not
    // wrap one instance in another.
    auto* Instance = Cast<UMaterialInstanceDynamic>(Material);
    if (!Instance) Instance = UMaterialInstanceDynamic::Create(Material, this);
    SetMaterial(Slot, Instance);
    return Instance;
}

void UPrimitiveComponent::SetScalarParameterValueOnMaterials(FName Name, float Value) {
    for (int32 Slot = 0; Slot < GetNumMaterials(); ++Slot)
        CreateDynamicMaterialInstance(Slot)->SetScalarParameterValue(Name, Value);
}

void UPrimitiveComponent::SetVectorParameterValueOnMaterials(FName Name, FLinearColor Value) {
    for (int32 Slot = 0; Slot < GetNumMaterials(); ++Slot)
        CreateDynamicMaterialInstance(Slot)->SetVectorParameterValue(Name, Value);
}

void UPrimitiveComponent::SetTextureParameterValueOnMaterials(FName Name, UTexture2D* Value) {
    for (int32 Slot = 0; Slot < GetNumMaterials(); ++Slot)
        CreateDynamicMaterialInstance(Slot)->SetTextureParameterValue(Name, Value);
}

FMaterialLook UPrimitiveComponent::GetLook() const {
    // Slot 0 alone decides the look, and without a material there the default look applies.
    const UMaterialInterface* Material = GetMaterial(0);
    return Material ? Material->GetLook() : FMaterialLook{};
}

REFLECT(UMaterialBillboardComponent) {
    FIELD(Size);
    FUNCTION(AddElement);
}

void UMaterialBillboardComponent::Draw(FSceneBuilder& Scene) const {
    const FTransform Transform = GetComponentTransform();
    for (const UMaterialInterface* Material : OverrideMaterials) {
        if (!Material) continue;
        const FMaterialLook Look = Material->GetLook();
        for (FMaterialLayer& Layer : Material->GetLayers()) {
            Layer.Tint = Layer.Tint * Look.Tint.WithAlpha(Look.Tint.A * Look.Opacity);
            // Only the Z scale enlarges the picture; X and Y have no effect on it.
            Scene.AddPicture(Layer, Transform.Location, Size * Transform.Scale.Z);
        }
    }
}

int32 UMaterialBillboardComponent::GetNumMaterials() const {
    // An empty list still counts as one slot, or SetMaterial would refuse slot 0.
    return std::max(1, static_cast<int32>(OverrideMaterials.size()));
}

void UMaterialBillboardComponent::AddElement(UMaterialInterface* Material) {
    OverrideMaterials.emplace_back(Material);
}
