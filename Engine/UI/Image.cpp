/*
 * Holds a brush and lets it set the image's size and look. The texture, sprite and material
 * setters each replace the picture source but leave the brush's box style alone.
 */
#include "UI/Image.h"

void UImage::SetBrushFromTexture(UTexture2D* Texture) {
    Brush.Texture = Texture;
    Brush.Material = nullptr;
    // Without this, a sprite set earlier would leave its region in force.
    Brush.Region = {0, 0, 1, 1};
}

void UImage::SetBrushFromSprite(USprite* Sprite) {
    Brush.Texture = Sprite ? Sprite->GetAtlasTexture() : nullptr;
    Brush.Material = nullptr;
    Brush.Region = Sprite ? FRect{Sprite->Start.X, Sprite->Start.Y, Sprite->Size.X, Sprite->Size.Y} : FRect{0, 0, 1, 1};
}

void UImage::SetBrushFromMaterial(UMaterialInterface* Material) {
    Brush.Material = Material;
    Brush.Texture = nullptr;
}

UMaterialInstanceDynamic* UImage::GetDynamicMaterial() {
    // An instance already in the brush is returned as it is, so repeated calls keep the parameters
    // set before.
    if (auto* Instance = Cast<UMaterialInstanceDynamic>(Brush.Material.Get())) return Instance;
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Brush.Material.Get(), this);
    Brush.Material = Instance;
    return Instance;
}

FVector2D UImage::MeasureContent(const FLayoutPass&, float) {
    const FVector2D Natural = Brush.GetPictureSize();
    // Keeps the proportions: a 200 by 100 picture with a Width of 50 measures 50 by 25. Width goes
    // before Height, and the checks on Natural avoid dividing by zero.
    if (Width > 0 && Natural.X > 0) return Natural * (Width / Natural.X);
    if (Height > 0 && Natural.Y > 0) return Natural * (Height / Natural.Y);
    return Natural;
}

void UImage::PaintSelf(IPainter& Painter, const FPaintState& State) {
    Brush.Draw(Painter, State, GetCachedGeometry().GetLocalRect());
}

REFLECT(UImage) {
    FIELDS(Brush);
    FUNCTIONS(SetBrushFromTexture, SetBrushFromSprite, SetBrushFromMaterial, SetBoxStyle, GetDynamicMaterial);
}

REFLECT(USpacer) {}
