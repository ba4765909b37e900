#pragma once

#include "UI/Sprite.h"
#include "UI/Widget.h"

/// Draws a brush. It wants the size of its texture, unless it has a Width and Height.
class UImage : public UWidget {
    DECLARE_CLASS(UImage, UWidget)
public:
    /// Each of these three replaces the others.
    void SetBrushFromTexture(UTexture2D* Texture);
    /// Its region of its sheet; nothing without a sprite.
    void SetBrushFromSprite(USprite* Sprite);
    void SetBrushFromMaterial(UMaterialInterface* Material);
    void SetBoxStyle(const FBoxStyle& Style) { Brush.Box = Style; }
    /// Makes the brush's material an instance of this image's own, if it is not yet one. Without a material it is a
    /// blank one, so callers may always set parameters.
    UMaterialInstanceDynamic* GetDynamicMaterial();

    FBrush Brush;

protected:
    FVector2D MeasureContent(const FLayoutPass& Pass, float AvailableWidth) override;
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
};

/// Empty room: its Width and Height, or its Fill.
class USpacer : public UWidget {
    DECLARE_CLASS(USpacer, UWidget)
};
