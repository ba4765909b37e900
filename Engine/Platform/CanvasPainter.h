#pragma once

#include "Platform/Canvas.h"
#include "UI/Painter.h"

class FFonts;
class FTextureCache;

/// Draws one frame's widgets. Every edge fades out over one pixel, which is all the smoothing that there is.
class FCanvasPainter : public IPainter {
public:
    /// Scale is the number of pixels to a layout unit.
    FCanvasPainter(FCanvas& Canvas, FTextureCache& Textures, FFonts& Fonts, float Scale);
    ~FCanvasPainter() override;

    float MeasureText(std::string_view Text, const FFontStyle& Font) override;
    void SetState(const FPaintState& State) override;
    void DrawBox(const FRect& Rect, const FBoxStyle& Style) override;
    void DrawPolygon(std::span<const FVector2D> Points, const FLinearColor& Color) override;
    void DrawArc(FVector2D Center, float Radius, float Thickness, float StartDegrees, float SweepDegrees,
                 const FLinearColor& Color) override;
    void DrawPicture(const UTexture2D& Texture, const FRect& Rect, const FLinearColor& Tint,
                     const FRect& Region) override;
    void DrawText(std::string_view Text, FVector2D Position, const FFontStyle& Font, const FLinearColor& Color,
                  ETextEmoji Emoji) override;

private:
    using FContour = std::vector<FDrawVertex>;

    FDrawVertex MakeVertex(FVector2D Point, const FLinearColor& Color) const;
    /// A box's edge, moved outward by Growth. All contours of one box have equally many points.
    FContour TraceBox(const FRect& Rect, const FBoxStyle& Style, float Growth, const FLinearColor& Color,
                      const std::optional<FLinearColor>& EndColor = {}) const;
    void DrawBoxShadow(const FRect& Rect, const FBoxStyle& Style);
    void DrawLine(std::string_view Text, FVector2D Position, const FFontStyle& Font, float Outline,
                  const FLinearColor& Color, ETextEmoji Emoji);
    /// PixelOffset moves it after it has been transformed. Region is the part of the texture, 0 to 1 across and down.
    void DrawTexture(SDL_Texture* Texture, const FRect& Rect, const FLinearColor& Color, FVector2D PixelOffset = {},
                     const FRect& Region = {0, 0, 1, 1});

    /// Around the mean of its points.
    void AddFan(const FContour& Contour);
    void AddBand(const FContour& Inner, const FContour& Outer, bool bClosed = true);
    /// Keeps the shape just traced for the next draw, unless it is hidden.
    void EndShape();
    /// Draws the shapes kept since the last draw, in one call where their colours allow. Pictures and text are
    /// textures of their own, so they and a change of the clip end a run of shapes.
    void SubmitShapes();

    FCanvas& m_Canvas;
    FTextureCache& m_Textures;
    FFonts& m_Fonts;
    float m_BaseScale;

    /// Its transform leads to pixels.
    FPaintState m_State;
    /// The pixels that one unit of the drawing calls covers.
    float m_Scale = 1;
    /// Of the shape being traced.
    std::vector<FDrawVertex> m_Triangles;
    std::vector<FDrawVertex> m_Shapes;
    /// What the renderer clips to, in pixels, once it is set.
    std::optional<SDL_Rect> m_Clip;
    bool m_bClipSet = false;
};
