/*
 * Turns widget drawing calls into coloured triangles and textured quads on an FCanvas. SetState
 * fixes the transform, tint and clip for the calls that follow, and MakeVertex puts the first two
 * into the corners. Boxes, polygons and arcs are traced as contours, which AddFan and AddBand cut
 * into m_Triangles; EndShape then moves these to m_Shapes, where they wait to be drawn together. A
 * texture or a new clip first sends the waiting shapes through SubmitShapes, which keeps the order
 * of the calls. The destructor sends the last ones.
 */
#include "Platform/CanvasPainter.h"

#include "Platform/Fonts.h"
#include "Platform/TextureCache.h"

#include <array>

namespace {

/// Scaled text is rendered at this many sizes between one size and its double, and stretched the rest of the way.
constexpr float TextSizesPerOctave = 4;
constexpr float LargestTextSize = 600;
constexpr float DegreesPerArcStep = 6;

// Red, green and blue stay, so an edge fades out in its own colour and not towards black.
std::vector<FDrawVertex> Faded(std::vector<FDrawVertex> Contour) {
    for (FDrawVertex& Vertex : Contour) Vertex.Color[3] = 0;
    return Contour;
}

FVector2D Heading(float DegreesFromNoon) {
    return {std::sin(DegreesToRadians(DegreesFromNoon)), -std::cos(DegreesToRadians(DegreesFromNoon))};
}

}  // namespace

FCanvasPainter::FCanvasPainter(FCanvas& Canvas, FTextureCache& Textures, FFonts& Fonts, float Scale)
    : m_Canvas(Canvas), m_Textures(Textures), m_Fonts(Fonts), m_BaseScale(Scale) {
    FCanvasPainter::SetState({});
}

FCanvasPainter::~FCanvasPainter() {
    SubmitShapes();
    SDL_RenderSetClipRect(&m_Canvas.GetRenderer(), nullptr);
}

float FCanvasPainter::MeasureText(std::string_view Text, const FFontStyle& Font) {
    return m_Fonts.MeasureText(Text, Font);
}

void FCanvasPainter::SetState(const FPaintState& State) {
    m_State = State;
    m_State.Transform = FTransform2D::Scaling({m_BaseScale, m_BaseScale}) * State.Transform;
    const FTransform2D& Map = m_State.Transform;
    // The square root of the area that a unit square covers: a base scale of 2 and a zoom of 1.5
    // give 3. The floor keeps a transform that flattens everything from causing divisions by zero
    // in the edge widths.
    m_Scale = std::max(0.01f, std::sqrt(std::abs(Map.XX * Map.YY - Map.XY * Map.YX)));

    std::optional<SDL_Rect> Clip;
    if (State.Clip) {
        Clip.emplace();
        // The clip takes the base scale alone, not State.Transform. Its edges are rounded rather
        // than its width, so neighbouring clips still meet: X 10.4 and width 10.2 at scale 1 run
        // from 10 to 21.
        Clip->x = RoundToInt(State.Clip->X * m_BaseScale);
        Clip->y = RoundToInt(State.Clip->Y * m_BaseScale);
        Clip->w = RoundToInt((State.Clip->X + State.Clip->Width) * m_BaseScale) - Clip->x;
        Clip->h = RoundToInt((State.Clip->Y + State.Clip->Height) * m_BaseScale) - Clip->y;
        // To SDL, an empty rectangle means that nothing is clipped.
        if (SDL_RectEmpty(&*Clip)) m_State.Tint.A = 0;
    }
    // The shapes so far share one draw until the clip changes; a new transform or tint is in their corners already.
    const auto SameClip = [](const SDL_Rect& A, const SDL_Rect& B) {
        return A.x == B.x && A.y == B.y && A.w == B.w && A.h == B.h;
    };
    // m_bClipSet lets the first call through, when m_Clip is still empty and would match a state
    // without a clip.
    if (Clip.has_value() == m_Clip.has_value() && (!Clip || SameClip(*Clip, *m_Clip)) && m_bClipSet) return;
    // The waiting shapes belong to the old clip, so they go out before the renderer gets the new
    // one.
    SubmitShapes();
    m_Clip = Clip;
    m_bClipSet = true;
    SDL_RenderSetClipRect(&m_Canvas.GetRenderer(), Clip ? &*Clip : nullptr);
}

FDrawVertex FCanvasPainter::MakeVertex(FVector2D Point, const FLinearColor& Color) const {
    const FVector2D Pixel = m_State.Transform.Apply(Point);
    return {Pixel.X, Pixel.Y, PackColor(Desaturate(Color, m_State.Grey) * m_State.Tint)};
}

FCanvasPainter::FContour FCanvasPainter::TraceBox(const FRect& Rect, const FBoxStyle& Style, float Growth,
                                                  const FLinearColor& Color,
                                                  const std::optional<FLinearColor>& EndColor) const {
    // The slant comes off the width first, so that the leaning box still fits Rect. At width 100
    // and slant 20 the top edge runs from -30 to 50 about the centre, and the bottom from -50 to
    // 30.
    const FVector2D Half{std::max(0.f, Rect.Width - std::abs(Style.Slant)) / 2, Rect.Height / 2};
    const float Shorter = std::min(Half.X, Half.Y);
    const float OwnRadius = std::min(Style.CornerRadius, Shorter);
    const float Reach = OwnRadius + (Style.ShadowColor.A > 0 ? Style.ShadowBlur : 0);
    // Growth has no part in this, so that all contours of a box match point for point, as AddBand
    // needs. A radius of 9 pixels without a shadow takes 3 steps, which is 16 points in all. Blur
    // counts because it rounds the shadow of a square box too.
    const int32 Steps = std::min(12, CeilToInt(std::sqrt(std::max(0.f, Reach) * m_Scale)));

    // A contour that shrank past the middle would turn inside out.
    Growth = std::max(Growth, -Shorter);
    const float Radius = Steps == 0 ? 0 : std::max(0.f, OwnRadius + Growth);
    // Radius grows with the contour, so the arcs keep their centres. With Half {50, 20}, a corner
    // radius of 8 and a growth of 2, Radius is 10 and Core {42, 12}, which reaches out to {52,
    // 22}.
    const FVector2D Core = Half + FVector2D{Growth - Radius, Growth - Radius};
    constexpr std::array<FVector2D, 4> Corners{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

    FContour Contour;
    Contour.reserve(Corners.size() * (Steps + 1));
    for (size_t Corner = 0; Corner < Corners.size(); ++Corner) {
        for (int32 Step = 0; Step <= Steps; ++Step) {
            const float Turn =
                static_cast<float>(Corner) + static_cast<float>(Step) / static_cast<float>(std::max(Steps, 1));
            FVector2D Point = Core * Corners[Corner] + Heading(90 * Turn) * Radius;
            Point.X -= Style.Slant * Point.Y / Rect.Height;
            const bool bVertical = Style.GradientDirection == EOrientation::Vertical;
            const float Along = Clamp(0.5f + (bVertical ? Point.Y / Rect.Height : Point.X / Rect.Width), 0, 1);
            Contour.push_back(MakeVertex(Rect.GetCenter() + Point, Lerp(Color, EndColor.value_or(Color), Along)));
        }
    }
    return Contour;
}

void FCanvasPainter::DrawBox(const FRect& Rect, const FBoxStyle& Style) {
    if (Rect.IsEmpty() || m_State.Tint.A <= 0) return;
    const float Edge = 0.5f / m_Scale;
    if (Style.ShadowColor.A > 0) DrawBoxShadow(Rect, Style);

    const bool bOutlined = Style.OutlineWidth > 0 && Style.OutlineColor.A > 0;
    if (Style.Color.A > 0 || Style.GradientColor.value_or(Style.Color).A > 0) {
        const FContour Fill = TraceBox(Rect, Style, -Edge, Style.Color, Style.GradientColor);
        AddFan(Fill);
        // An opaque outline covers the fill's rim, so the fill needs a fade of its own only
        // without an outline or under one that shows through.
        if (!bOutlined || Style.OutlineColor.A < 1)
            AddBand(Fill, Faded(TraceBox(Rect, Style, Edge, Style.Color, Style.GradientColor)));
    }
    if (bOutlined) {
        // The outline lies inside Rect: at scale 1 a width of 3 is solid from -2.5 to -0.5 and
        // fades out at -3.5 and 0.5. Below one pixel of width, Inner would lie outside Outer.
        const float Width = std::max(Style.OutlineWidth, 2 * Edge);
        const auto Trace = [&](float Growth) { return TraceBox(Rect, Style, Growth, Style.OutlineColor); };
        const FContour Inner = Trace(Edge - Width);
        const FContour Outer = Trace(-Edge);
        AddBand(Faded(Trace(-Edge - Width)), Inner);
        AddBand(Inner, Outer);
        AddBand(Outer, Faded(Trace(Edge)));
    }
    EndShape();
}

void FCanvasPainter::DrawBoxShadow(const FRect& Rect, const FBoxStyle& Style) {
    const FRect Moved{Rect.X + Style.ShadowOffset.X, Rect.Y + Style.ShadowOffset.Y, Rect.Width, Rect.Height};
    const float Blur = std::max(Style.ShadowBlur, 1 / m_Scale);
    const auto Trace = [&](float Growth, float Strength) {
        return TraceBox(Moved, Style, Growth, Style.ShadowColor.WithAlpha(Style.ShadowColor.A * Strength));
    };
    // A middle contour bends the falloff. With a blur of 20 the shadow is at full strength 5
    // inside its edge, at 0.28 of it 8 outside, and gone at 20.
    const FContour Core = Trace(-0.25f * Blur, 1);
    const FContour Middle = Trace(0.4f * Blur, 0.28f);
    AddBand(Core, Middle);
    AddBand(Middle, Trace(Blur, 0));

    // Under an opaque box a ring is enough. Its hole shrinks by the length of the offset as well,
    // so that it stays beneath the box wherever the shadow is moved.
    const bool bCovered = std::min(Style.Color.A, Style.GradientColor.value_or(Style.Color).A) * m_State.Tint.A >= 1;
    if (bCovered)
        AddBand(Trace(-0.25f * Blur - Style.ShadowOffset.Size(), 1), Core);
    else
        AddFan(Core);
}

void FCanvasPainter::DrawPolygon(std::span<const FVector2D> Points, const FLinearColor& Color) {
    if (Points.size() < 3) return;
    float Area = 0;
    for (size_t Index = 0; Index < Points.size(); ++Index) {
        const FVector2D Next = Points[(Index + 1) % Points.size()];
        Area += Points[Index].X * Next.Y - Next.X * Points[Index].Y;
    }
    // The sign of Area makes this point out of the polygon for either winding. The index wraps, so
    // the last edge can be asked for.
    const auto NormalAfter = [&](size_t Index) {
        const FVector2D Along = (Points[(Index + 1) % Points.size()] - Points[Index % Points.size()]).GetSafeNormal();
        return FVector2D{Along.Y, -Along.X} * Sign(Area);
    };

    FContour Inner, Outer;
    for (size_t Index = 0; Index < Points.size(); ++Index) {
        const FVector2D Mean = (NormalAfter(Index + Points.size() - 1) + NormalAfter(Index)) / 2;
        // Dividing by the squared length moves both edges by half a pixel: at a square corner Mean
        // is {0.5, -0.5}, and the point moves half a pixel along each axis. The floor of 0.2 stops
        // a very sharp corner from growing a spike.
        const FVector2D Mitre = Mean / std::max(Mean.SizeSquared(), 0.2f) * (0.5f / m_Scale);
        Inner.push_back(MakeVertex(Points[Index] - Mitre, Color));
        Outer.push_back(MakeVertex(Points[Index] + Mitre, Color.WithAlpha(0)));
    }
    AddFan(Inner);
    AddBand(Inner, Outer);
    EndShape();
}

void FCanvasPainter::DrawArc(FVector2D Center, float Radius, float Thickness, float StartDegrees, float SweepDegrees,
                             const FLinearColor& Color) {
    const float Sweep = Clamp(SweepDegrees, -360, 360);
    const int32 Steps = CeilToInt(std::abs(Sweep) / DegreesPerArcStep);
    // Trace divides by Steps.
    if (Steps == 0) return;
    const auto Trace = [&](float Reach) {
        FContour Contour;
        for (int32 Step = 0; Step <= Steps; ++Step) {
            const float Angle = StartDegrees + Sweep * static_cast<float>(Step) / static_cast<float>(Steps);
            Contour.push_back(MakeVertex(Center + Heading(Angle) * std::max(0.f, Reach), Color));
        }
        return Contour;
    };
    const float Edge = 0.5f / m_Scale;
    const float Hole = Radius - Thickness;
    // When the thickness reaches the centre, the inner contour shrinks to it. The arc becomes a
    // pie slice, and the fade inside it has no area.
    const FContour Inner = Trace(Hole > 0 ? Hole + Edge : 0);
    const FContour Outer = Trace(Radius - Edge);
    AddBand(Faded(Trace(Hole - Edge)), Inner, false);
    AddBand(Inner, Outer, false);
    AddBand(Outer, Faded(Trace(Radius + Edge)), false);
    EndShape();
}

void FCanvasPainter::DrawPicture(const UTexture2D& Texture, const FRect& Rect, const FLinearColor& Tint,
                                 const FRect& Region) {
    if (Rect.IsEmpty() || Region.IsEmpty() || Tint.A * m_State.Tint.A <= 0) return;
    // The whole picture is made sharp at the size that gives the region its pixels.
    const FVector2D Pixels{Rect.Width * m_Scale / Region.Width, Rect.Height * m_Scale / Region.Height};
    // MakeVertex greys the tint but not the texture's pixels, so a Grey between 0 and 1 lays a
    // second version of the picture over the first, with Grey as its opacity.
    if (m_State.Grey < 1) DrawTexture(m_Textures.GetPicture(Texture, Pixels), Rect, Tint, {}, Region);
    if (m_State.Grey > 0)
        DrawTexture(m_Textures.GetPicture(Texture, Pixels, true), Rect, Tint.WithAlpha(Tint.A * m_State.Grey), {},
                    Region);
}

void FCanvasPainter::DrawText(std::string_view Text, FVector2D Position, const FFontStyle& Font,
                              const FLinearColor& Color, ETextEmoji Emoji) {
    if (Text.empty() || Font.Size <= 0 || Color.A * m_State.Tint.A <= 0) return;
    if (Font.OutlineSize > 0)
        DrawLine(Text, Position, Font, Font.OutlineSize, Font.OutlineColor.WithAlpha(Font.OutlineColor.A * Color.A),
                 Emoji);
    DrawLine(Text, Position, Font, 0, Color, Emoji);
}

void FCanvasPainter::DrawLine(std::string_view Text, FVector2D Position, const FFontStyle& Font, float Outline,
                              const FLinearColor& Color, ETextEmoji Emoji) {
    // Rounding up means that zoomed text is shrunk rather than enlarged, up to the largest size.
    // At 1.1 times the base scale this gives step 1, rendered at about 1.19 times. The 0.1 lets a
    // zoom of 1.01 stay at step 0.
    const float Step = std::ceil(std::log2(m_Scale / m_BaseScale) * TextSizesPerOctave - 0.1f);
    const float Scale = std::min(m_BaseScale * std::exp2(Step / TextSizesPerOctave), LargestTextSize / Font.Size);
    const FTextureCache::FLine& Line = m_Textures.GetLine(Text, Font.Face, Font.Size * Scale,
                                                          Outline > 0 ? std::max(1, RoundToInt(Outline * Scale)) : 0);

    const FVector2D Corner = Position - Line.Origin / Scale;
    // Letters are crisp only when their pixels fall on the screen's.
    const FVector2D Pixel = m_State.Transform.Apply(Corner);
    const FVector2D Snap{std::floor(Pixel.X + 0.5f) - Pixel.X, std::floor(Pixel.Y + 0.5f) - Pixel.Y};
    const FRect Rect{Corner.X, Corner.Y, Line.Size.X / Scale, Line.Size.Y / Scale};
    // A corner at 10.3 moves back by 0.3, but only when the line is drawn at the size it was
    // rendered at. A stretched line cannot match the screen's pixels, and snapping would make it
    // jerk as it zooms.
    const FVector2D Offset = IsNearlyEqual(Scale, m_Scale, 0.001f) ? Snap : FVector2D{};
    DrawTexture(Line.Texture.get(), Rect, Color, Offset);
    // The text's colour is the letters'; an emoji keeps its own, and fades with the text.
    DrawTexture(Line.Pictures.get(), Rect, Emoji == ETextEmoji::Tinted ? Color : FLinearColor::White.WithAlpha(Color.A),
                Offset);
}

void FCanvasPainter::DrawTexture(SDL_Texture* Texture, const FRect& Rect, const FLinearColor& Color,
                                 FVector2D PixelOffset, const FRect& Region) {
    if (!Texture) return;
    // Shapes asked for earlier must lie beneath this texture.
    SubmitShapes();
    const auto Corner = [&](float U, float V) {
        const FDrawVertex Vertex = MakeVertex(Rect.GetPosition() + Rect.GetSize() * FVector2D{U, V}, Color);
        return FDrawVertex{Vertex.X + PixelOffset.X, Vertex.Y + PixelOffset.Y, Vertex.Color,
                           Region.X + U * Region.Width, Region.Y + V * Region.Height};
    };
    m_Canvas.Draw(std::array{Corner(0, 0), Corner(1, 0), Corner(1, 1), Corner(0, 0), Corner(1, 1), Corner(0, 1)},
                  Texture);
}

// Contour must have points, since their number is divided by, and each edge must face the mean, or
// triangles would spill outside the shape.
void FCanvasPainter::AddFan(const FContour& Contour) {
    FVector2D Sum;
    std::array<size_t, 4> ColorSum{};
    for (const FDrawVertex& Vertex : Contour) {
        Sum += {Vertex.X, Vertex.Y};
        for (size_t Channel = 0; Channel < ColorSum.size(); ++Channel) ColorSum[Channel] += Vertex.Color[Channel];
    }
    Sum = Sum / static_cast<float>(Contour.size());
    FDrawVertex Middle{Sum.X, Sum.Y};
    for (size_t Channel = 0; Channel < ColorSum.size(); ++Channel)
        Middle.Color[Channel] = static_cast<uint8>(ColorSum[Channel] / Contour.size());
    for (size_t Index = 0; Index < Contour.size(); ++Index)
        m_Triangles.insert(m_Triangles.end(), {Middle, Contour[Index], Contour[(Index + 1) % Contour.size()]});
}

// Joins points of the same index, so both contours need equally many. Sixteen points make 16 quads
// when closed and 15 when open, where the last point is not joined to the first.
void FCanvasPainter::AddBand(const FContour& Inner, const FContour& Outer, bool bClosed) {
    for (size_t Index = 0; Index + (bClosed ? 0 : 1) < Inner.size(); ++Index) {
        const size_t Next = (Index + 1) % Inner.size();
        m_Triangles.insert(m_Triangles.end(),
                           {Inner[Index], Outer[Index], Outer[Next], Inner[Index], Outer[Next], Inner[Next]});
    }
}

void FCanvasPainter::EndShape() {
    // Polygons and arcs are not checked for a hidden tint earlier, so they are dropped here. The
    // triangles are cleared either way, or they would join the next shape.
    if (m_State.Tint.A > 0) m_Shapes.insert(m_Shapes.end(), m_Triangles.begin(), m_Triangles.end());
    m_Triangles.clear();
}

void FCanvasPainter::SubmitShapes() {
    m_Canvas.Draw(m_Shapes);
    m_Shapes.clear();
}
