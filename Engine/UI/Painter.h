#pragma once

#include "Object/Object.h"
#include "UI/Geometry.h"

#include <optional>
#include <span>
#include <string_view>

class UTexture2D;

/// Body and Bold are for sentences, Heading for titles and buttons, Display (tall capitals) for banners and numbers.
DECLARE_ENUM(EFontFace, Body, Bold, Heading, Display);

DECLARE_ENUM(EOrientation, Horizontal, Vertical);

/// How a line's emoji are drawn.
enum class ETextEmoji {
    InTheirColours,
    /// In the line's colour, as the letters are.
    Tinted,
};

/// How one line of text looks.
struct FFontStyle {
    DECLARE_STRUCT(FFontStyle)
    EFontFace Face = EFontFace::Body;
    /// The height of an em, in layout units.
    float Size = 20;
    /// The outline grows outward and takes no room in the layout.
    float OutlineSize = 0;
    FLinearColor OutlineColor{0, 0, 0, 1};
};

/// How a box looks. From back to front: shadow, fill, outline.
struct FBoxStyle {
    DECLARE_STRUCT(FBoxStyle)
    bool IsEmpty() const { return Color.A <= 0 && !GradientColor && OutlineWidth <= 0 && ShadowColor.A <= 0; }

    FLinearColor Color{0, 0, 0, 0};
    /// When set, the fill runs from Color at the top (or left) to this at the bottom (or right).
    std::optional<FLinearColor> GradientColor;
    EOrientation GradientDirection = EOrientation::Vertical;
    /// At most half the shorter side is used, so a large radius makes a pill or a disc.
    float CornerRadius = 0;
    /// Makes a parallelogram that still fits the rectangle: the top edge starts this many units right of the bottom
    /// edge (left when negative).
    float Slant = 0;
    /// The outline lies inside the shape.
    float OutlineWidth = 0;
    FLinearColor OutlineColor{0, 0, 0, 0};
    /// The same shape, moved by the offset and fading out over ShadowBlur units around it. Without an offset, a glow.
    FLinearColor ShadowColor{0, 0, 0, 0};
    FVector2D ShadowOffset{0, 0};
    float ShadowBlur = 0;
};

/// What applies to everything drawn until it is set again.
struct FPaintState {
    FPaintState Tinted(const FLinearColor& Color) const;
    FPaintState ClippedTo(const FRect& LocalRect) const;

    /// From the units of the drawing calls to the viewport's layout units (1280 x 720 at the reference size).
    FTransform2D Transform;
    /// Multiplies every colour, alpha included.
    FLinearColor Tint{1, 1, 1, 1};
    /// 0 keeps the colours and 1 drains them to grey, before the tint.
    float Grey = 0;
    /// In the viewport's layout units, so the transform does not apply to it.
    std::optional<FRect> Clip;
};

/// Tells layout how much room text takes.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;

    /// The advance width of one line of UTF-8 text, in layout units.
    virtual float MeasureText(std::string_view Text, const FFontStyle& Font) = 0;
};

/// The surface that widgets draw on. Colours are display values from 0 to 1 with straight alpha.
class IPainter : public ITextMeasurer {
public:
    virtual void SetState(const FPaintState& State) = 0;

    virtual void DrawBox(const FRect& Rect, const FBoxStyle& Style) = 0;
    /// Filled as a fan around the mean of its points: right for convex shapes and for stars.
    virtual void DrawPolygon(std::span<const FVector2D> Points, const FLinearColor& Color) = 0;
    /// A band from Radius - Thickness to Radius. Angles run clockwise from twelve o'clock.
    virtual void DrawArc(FVector2D Center, float Radius, float Thickness, float StartDegrees, float SweepDegrees,
                         const FLinearColor& Color) = 0;
    /// Stretches the Region of the picture over Rect. The region is in the picture's own coordinates, 0 to 1 across
    /// and down: {0, 0, 1, 1} is all of it.
    virtual void DrawPicture(const UTexture2D& Texture, const FRect& Rect, const FLinearColor& Tint,
                             const FRect& Region) = 0;
    /// One line. Position is its left end, at the height of the middle of its capital letters, so that text of any face
    /// is centred by the same arithmetic. Color is the letters'; emoji take only its opacity, unless they are Tinted,
    /// as a shadow's are.
    virtual void DrawText(std::string_view Text, FVector2D Position, const FFontStyle& Font, const FLinearColor& Color,
                          ETextEmoji Emoji) = 0;
};
