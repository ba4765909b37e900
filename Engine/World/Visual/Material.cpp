/*
 * Looks up material parameters and works out how a surface is painted. A material holds only its
 * own values; a lookup starts there and climbs through Parent until a name is found, so an
 * instance overrides its parents without changing them. GetLook gathers colours and strengths into
 * one value, and GetLayers does the same for textures. The world keeps one parameter instance for
 * each collection asked for.
 */
#include "World/Visual/Material.h"

#include "World/World.h"

namespace {

// The nearest material that has the name wins. The chain of parents must end in null, or a search
// for an unknown name would never stop.
template <class T>
std::optional<T> FindParameter(const UMaterialInterface* Material, std::map<FName, T> UMaterialInterface::*Parameters,
                               FName Name) {
    for (; Material; Material = Material->Parent)
        if (const auto Found = (Material->*Parameters).find(Name); Found != (Material->*Parameters).end())
            return Found->second;
    return std::nullopt;
}

std::optional<FLinearColor> FindFirstColor(const UTexture2D* Picture) {
    constexpr size_t Digits = 6;
    // Reads the six digits after the first '#' in the picture's text: "#ff8000" gives ff8000. No
    // picture or no '#' gives nothing, which lets the caller fall back.
    const size_t Start = Picture ? Picture->Svg.find('#') : FString::npos;
    if (Start == FString::npos) return std::nullopt;
    return FLinearColor::FromHex(Picture->Svg.substr(Start + 1, Digits));
}

}  // namespace

REFLECT(FMaterialLayer) {
    FIELDS(Parameter, Texture, Tint, Position, Size);
}

REFLECT(UMaterialInterface) {
    FIELDS(Parent, Scalars, Vectors, Textures, Layers);
    FUNCTIONS(GetScalarParameterValue, GetTextureParameterValue);
}

REFLECT(UMaterial) {}

REFLECT(UMaterialInstanceDynamic) {
    FUNCTIONS(Create, SetScalarParameterValue, SetVectorParameterValue, SetTextureParameterValue);
}

REFLECT(UMaterialParameterCollection) {}

REFLECT(UMaterialParameterCollectionInstance) {}

std::optional<float> UMaterialInterface::FindScalar(FName Name) const {
    return FindParameter(this, &UMaterialInterface::Scalars, Name);
}

std::optional<FLinearColor> UMaterialInterface::FindVector(FName Name) const {
    return FindParameter(this, &UMaterialInterface::Vectors, Name);
}

UTexture2D* UMaterialInterface::FindTexture(FName Name) const {
    // A null texture stored under the name counts as found, and so hides a parent's texture.
    return FindParameter(this, &UMaterialInterface::Textures, Name).value_or(nullptr);
}

FLinearColor FMaterialLook::Repainted(const FLinearColor& Color) const {
    // Colours that are one to the byte, as a mesh's and a material's, written alike, are.
    constexpr float Near = 0.5f / 255;
    // The first match wins. Alpha is not compared, and the incoming colour's alpha is kept.
    for (const auto& [From, To] : Repaints) {
        if (std::abs(From.R - Color.R) < Near && std::abs(From.G - Color.G) < Near && std::abs(From.B - Color.B) < Near)
            return To.WithAlpha(Color.A);
    }
    return Color;
}

FMaterialLook UMaterialInterface::GetLook() const {
    FMaterialLook Look;
    // The nearest material's paint for a colour holds over its parents'.
    for (const UMaterialInterface* Material = this; Material; Material = Material->Parent) {
        for (const auto& [Name, To] : Material->Vectors) {
            // Vectors named by a colour are repaints from that colour to the value; the others are
            // ordinary parameters.
            if (!Name.ToString().starts_with('#')) continue;
            const FLinearColor From = FLinearColor::FromHex(Name.ToString());
            if (std::ranges::none_of(Look.Repaints, [&](const auto& Paint) { return Paint.first == From; }))
                Look.Repaints.emplace_back(From, To);
        }
    }
    Look.Tint = FindVector("Tint").value_or(Look.Tint);
    Look.Flash = FindVector("Flash").value_or(Look.Flash);
    // A gradient's first colour goes before RimColor, which goes before the default.
    Look.Rim = FindFirstColor(FindTexture("Gradient")).value_or(FindVector("RimColor").value_or(Look.Rim));
    // Scales the alpha chosen just above: 0.5 with a brightness of 3 is held at 1.
    Look.Rim.A = Clamp(Look.Rim.A * FindScalar("RimBrightness").value_or(1), 0, 1);
    Look.Grey = FindScalar("Grey").value_or(Look.Grey);
    Look.Opacity = FindScalar("Opacity").value_or(Look.Opacity);
    return Look;
}

std::vector<FMaterialLayer> UMaterialInterface::GetLayers() const {
    // Layers are not merged: the nearest material that has some supplies them all.
    const UMaterialInterface* Source = this;
    while (Source->Layers.empty() && Source->Parent) Source = Source->Parent;

    // A copy, so that filling in textures leaves the source material as it was.
    std::vector<FMaterialLayer> Resolved = Source->Layers;
    // The search starts at this material, not at Source, so an instance can swap a texture within
    // its parent's layers. If nothing is found, the layer keeps its own.
    for (FMaterialLayer& Layer : Resolved)
        if (UTexture2D* Value = FindTexture(Layer.Parameter)) Layer.Texture = Value;
    std::erase_if(Resolved, [](const FMaterialLayer& Layer) { return !Layer.Texture; });
    return Resolved;
}

UMaterialInstanceDynamic* UMaterialInstanceDynamic::Create(UMaterialInterface* Parent, UObject* Outer) {
    auto* Instance = NewObject<UMaterialInstanceDynamic>(Outer);
    // The new instance has no values yet, so every lookup falls through to Parent until one is
    // set.
    Instance->Parent = Parent;
    return Instance;
}

void UMaterialInstanceDynamic::SetScalarParameterValue(FName Name, float Value) {
    Scalars[Name] = Value;
}

void UMaterialInstanceDynamic::SetVectorParameterValue(FName Name, FLinearColor Value) {
    // A name such as "#ff0000" makes GetLook repaint that colour as Value.
    Vectors[Name] = Value;
}

void UMaterialInstanceDynamic::SetTextureParameterValue(FName Name, UTexture2D* Value) {
    Textures[Name] = Value;
}

UMaterialParameterCollectionInstance* UWorld::GetParameterCollectionInstance(UMaterialParameterCollection* Collection) {
    if (!Collection) return nullptr;
    for (const auto& Instance : m_ParameterCollections)
        if (Instance->Parent.Get() == Collection) return Instance;
    auto* Instance = NewObject<UMaterialParameterCollectionInstance>(this);
    // The loop above finds an instance by this link, so without it each call would make another.
    Instance->Parent = Collection;
    return m_ParameterCollections.emplace_back(Instance);
}
