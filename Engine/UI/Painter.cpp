/*
 * Derives changed copies of a paint state, leaving the original as it was, and registers the style
 * fields for reflection.
 */
#include "UI/Painter.h"

FPaintState FPaintState::Tinted(const FLinearColor& Color) const {
    FPaintState Result = *this;
    Result.Tint = Tint * Color;
    return Result;
}

FPaintState FPaintState::ClippedTo(const FRect& LocalRect) const {
    FPaintState Result = *this;
    // Clip is kept in layout units, so the local rectangle is transformed before the two are
    // intersected; nested clips can only narrow.
    const FRect Bounds = Transform.Bounds(LocalRect);
    Result.Clip = Clip ? Clip->Intersect(Bounds) : Bounds;
    return Result;
}

REFLECT(FFontStyle) {
    FIELDS(Face, Size, OutlineSize, OutlineColor);
}

REFLECT(FBoxStyle) {
    FIELDS(Color, GradientColor, GradientDirection, CornerRadius, Slant, OutlineWidth, OutlineColor, ShadowColor,
           ShadowOffset, ShadowBlur);
}
