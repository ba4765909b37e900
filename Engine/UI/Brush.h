#pragma once

#include "UI/Painter.h"
#include "UI/Texture.h"
#include "World/Visual/Material.h"

/// Room around the four sides of something.
struct FMargin {
    DECLARE_STRUCT(FMargin)
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    FVector2D GetTotal() const { return {Left + Right, Top + Bottom}; }
    FRect Shrink(const FRect& Rect) const;
};

/// How a picture meets a rectangle of another shape. Cover crops the sides and the bottom, so a portrait keeps its
/// head.
DECLARE_ENUM(EPictureFit, Contain, Cover, Stretch);

/// What fills a widget's rectangle: a box, and over it the material or, without one, the texture. Of a material it
/// shows the layers and the look, "BackgroundColor" behind them, and "FillPercent" as a pie in the look's tint.
struct FBrush {
    DECLARE_STRUCT(FBrush)
    bool IsEmpty() const;
    void Draw(IPainter& Painter, const FPaintState& State, const FRect& Rect) const;

    FBoxStyle Box;
    TObjectPtr<UTexture2D> Texture;
    TObjectPtr<UMaterialInterface> Material;
    EPictureFit Fit = EPictureFit::Contain;
    /// Multiplies the texture or the material, not the box.
    FLinearColor Tint{1, 1, 1, 1};
    /// The part of the texture that is shown, 0 to 1 across and down: a sprite's region of its sheet.
    FRect Region{0, 0, 1, 1};

    /// The texture's size, or its region's: what the brush shows at its natural size.
    FVector2D GetPictureSize() const;
};
