/*
 * Turns a brush into painter calls. FBrush::Draw paints the box, then passes a tinted state to
 * DrawMaterial or DrawTexture, and both size their pictures through FitPicture. The painter keeps
 * a current state, so SetState comes before each shape, or the shape would be drawn with the tint
 * or clip of the one before it. The reflection at the end lets a margin be written in a short
 * form.
 */
#include "UI/Brush.h"

#include <algorithm>

namespace {

// Scales the picture evenly and centres it across. A 100x200 picture in a 100x100 rectangle
// becomes 50x100 under Contain, 25 in from the left; under Cover it stays 100x200 from the top
// edge, and its lower half hangs outside.
FRect FitPicture(FVector2D Picture, const FRect& Rect, EPictureFit Fit) {
    // A picture without a size would divide by zero below.
    if (Fit == EPictureFit::Stretch || Picture.X <= 0 || Picture.Y <= 0) return Rect;
    const float ScaleX = Rect.Width / Picture.X;
    const float ScaleY = Rect.Height / Picture.Y;
    const FVector2D Size = Picture * (Fit == EPictureFit::Cover ? std::max(ScaleX, ScaleY) : std::min(ScaleX, ScaleY));
    const float Top = Fit == EPictureFit::Cover ? 0 : (Rect.Height - Size.Y) / 2;
    return {Rect.X + (Rect.Width - Size.X) / 2, Rect.Y + Top, Size.X, Size.Y};
}

void DrawTexture(IPainter& Painter, const FPaintState& State, const UTexture2D& Texture, const FRect& Rect,
                 EPictureFit Fit, const FRect& Region = {0, 0, 1, 1}) {
    // Only Cover can reach past the rectangle, so only it needs the clip.
    Painter.SetState(Fit == EPictureFit::Cover ? State.ClippedTo(Rect) : State);
    Painter.DrawPicture(Texture, FitPicture(Texture.GetSize() * Region.GetSize(), Rect, Fit), FLinearColor::White,
                        Region);
}

// The state is a copy, so the look's tint, opacity and grey build up here without touching the
// caller's.
void DrawMaterial(IPainter& Painter, FPaintState State, const FBrush& Brush, const FRect& Rect) {
    const UMaterialInterface& Material = *Brush.Material;
    const FMaterialLook Look = Material.GetLook();
    State = State.Tinted(Look.Tint).Tinted({1, 1, 1, Look.Opacity});
    State.Grey = std::max(State.Grey, Look.Grey);

    if (const auto Background = Material.FindVector("BackgroundColor")) {
        FBoxStyle Style;
        Style.Color = *Background;
        Style.CornerRadius = Brush.Box.CornerRadius;
        Style.Slant = Brush.Box.Slant;
        Painter.SetState(State);
        Painter.DrawBox(Rect, Style);
    }
    for (const FMaterialLayer& Layer : Material.GetLayers()) {
        // Layers are placed in fractions of the rectangle: position 0.5, 0 and size 0.5, 1 in
        // 200x100 give the right half. The brush's fit then works within that area.
        const FRect Area{Rect.X + Layer.Position.X * Rect.Width, Rect.Y + Layer.Position.Y * Rect.Height,
                         Layer.Size.X * Rect.Width, Layer.Size.Y * Rect.Height};
        DrawTexture(Painter, State.Tinted(Layer.Tint), *Layer.Texture, Area, Brush.Fit);
    }
    if (const float Fraction = Material.GetScalarParameterValue("FillPercent"); Fraction > 0) {
        const float Radius = std::min(Rect.Width, Rect.Height) / 2;
        Painter.SetState(State);
        // The fraction runs from 0 to 1, so 0.25 sweeps 90 degrees, and more than 1 stops at the
        // full circle.
        Painter.DrawArc(Rect.GetCenter(), Radius, Radius, 0, 360 * std::min(Fraction, 1.f), FLinearColor::White);
    }
}

}  // namespace

FRect FMargin::Shrink(const FRect& Rect) const {
    // Margins wider than the rectangle leave a size of 0, never a negative one, though the corner
    // still moves in by the whole margin.
    return {Rect.X + Left, Rect.Y + Top, std::max(0.f, Rect.Width - Left - Right),
            std::max(0.f, Rect.Height - Top - Bottom)};
}

bool FBrush::IsEmpty() const {
    return Box.IsEmpty() && !Texture && !Material;
}

void FBrush::Draw(IPainter& Painter, const FPaintState& State, const FRect& Rect) const {
    if (Rect.IsEmpty()) return;
    if (!Box.IsEmpty()) {
        Painter.SetState(State);
        Painter.DrawBox(Rect, Box);
    }
    if (Material) {
        DrawMaterial(Painter, State.Tinted(Tint), *this, Rect);
    } else if (Texture) {
        DrawTexture(Painter, State.Tinted(Tint), *Texture, Rect, Fit, Region);
    }
}

FVector2D FBrush::GetPictureSize() const {
    return Texture ? Texture->GetSize() * Region.GetSize() : FVector2D{0, 0};
}

REFLECT(FMargin) {
    FIELDS(Left, Top, Right, Bottom);
    // One number for all sides, or two for across and down.
    SHORTHAND([](const FJsonValue& Value) -> FJsonValue {
        if (Value.IsNumber()) return FJsonArray(4, Value);
        const FJsonArray& Sides = Value.AsArray();
        // Follows the field order: [12, 4] becomes left 12, top 4, right 12, bottom 4. Other
        // values pass through unchanged.
        return Sides.size() == 2 ? FJsonArray{Sides[0], Sides[1], Sides[0], Sides[1]} : Value;
    });
}

REFLECT(FBrush) {
    FIELDS(Box, Texture, Material, Fit, Tint);
}
