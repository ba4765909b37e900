#pragma once

#include "Object/Object.h"
#include "UI/Texture.h"

#include <map>
#include <optional>
#include <vector>

/// The part of a material that shows on a mesh, read from the parameters of the same names.
struct FMaterialLook {
    /// "Tint" multiplies every colour.
    FLinearColor Tint{1, 1, 1, 1};
    /// "Flash" replaces the colours, as far as its alpha says.
    FLinearColor Flash{1, 1, 1, 0};
    /// "RimColor" lights the edges; its alpha is multiplied by "RimBrightness". A "Gradient" texture lends its first
    /// colour instead.
    FLinearColor Rim{1, 1, 1, 0};
    /// "Grey": 1 drains the colours.
    float Grey = 0;
    /// "Opacity"
    float Opacity = 1;
    /// A vector named after a colour, as "#7a4a2c", paints the mesh's parts of that colour in its own instead, before
    /// the light falls on them: one mesh may so stand in the colours of many things.
    std::vector<std::pair<FLinearColor, FLinearColor>> Repaints;

    /// The colour that a part of the mesh is painted in.
    FLinearColor Repainted(const FLinearColor& Color) const;
};

/// One picture of a material that a widget or a billboard shows.
struct FMaterialLayer {
    DECLARE_STRUCT(FMaterialLayer)
    /// The texture parameter to show. Texture stands in while the parameter is not set.
    FName Parameter;
    TObjectPtr<UTexture2D> Texture;
    FLinearColor Tint{1, 1, 1, 1};
    /// Where the picture lies, in fractions of the whole.
    FVector2D Position{0, 0};
    FVector2D Size{1, 1};
};

/// Named parameters, each falling back to the parent's.
class UMaterialInterface : public UObject {
    DECLARE_CLASS(UMaterialInterface, UObject)
public:
    std::optional<float> FindScalar(FName Name) const;
    std::optional<FLinearColor> FindVector(FName Name) const;
    UTexture2D* FindTexture(FName Name) const;

    /// 0 when the material lacks the parameter.
    float GetScalarParameterValue(FName Name) const { return FindScalar(Name).value_or(0.f); }
    UTexture2D* GetTextureParameterValue(FName Name) const { return FindTexture(Name); }

    FMaterialLook GetLook() const;
    /// Back to front, with their parameters resolved; layers without a picture are left out.
    std::vector<FMaterialLayer> GetLayers() const;

    TObjectPtr<UMaterialInterface> Parent;
    std::map<FName, float> Scalars;
    std::map<FName, FLinearColor> Vectors;
    std::map<FName, TObjectPtr<UTexture2D>> Textures;
    std::vector<FMaterialLayer> Layers;
};

/// A material asset.
class UMaterial : public UMaterialInterface {
    DECLARE_CLASS(UMaterial, UMaterialInterface)
};

/// A material whose parameters the game changes while it runs, leaving its parent alone.
class UMaterialInstanceDynamic : public UMaterialInterface {
    DECLARE_CLASS(UMaterialInstanceDynamic, UMaterialInterface)
public:
    static UMaterialInstanceDynamic* Create(UMaterialInterface* Parent, UObject* Outer);

    void SetScalarParameterValue(FName Name, float Value);
    void SetVectorParameterValue(FName Name, FLinearColor Value);
    void SetTextureParameterValue(FName Name, UTexture2D* Value);
};

/// An asset that names the parameters which a whole world shares, with their defaults.
class UMaterialParameterCollection : public UMaterialInterface {
    DECLARE_CLASS(UMaterialParameterCollection, UMaterialInterface)
};

/// One world's values of a collection. The scene shows "SuperFogValue" (0 to 1), which fades the scenery, but no
/// figure or effect, to the grey level "SuperFogBrightness".
class UMaterialParameterCollectionInstance : public UMaterialInstanceDynamic {
    DECLARE_CLASS(UMaterialParameterCollectionInstance, UMaterialInstanceDynamic)
};
