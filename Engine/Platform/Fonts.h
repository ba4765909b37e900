#pragma once

#include "UI/Painter.h"

#include <memory>

struct SDL_Surface;

/// The game's typefaces. They need no window, so a headless run lays text out exactly as a window does.
class FFonts : public ITextMeasurer {
public:
    /// A line of text in white.
    struct FLine {
        std::shared_ptr<SDL_Surface> Pixels;
        /// Where in it the line starts, at the height of the middle of the capitals.
        FVector2D Origin;
    };

    FFonts();
    ~FFonts() override;

    float MeasureText(std::string_view Text, const FFontStyle& Font) override;
    /// Size is in pixels. With an Outline, in pixels too, only the outline is drawn. A missing font draws nothing.
    FLine Render(const FString& Text, EFontFace Face, float Size, int32 Outline);

private:
    struct FFace;

    FFace& Open(EFontFace Face);

    std::map<EFontFace, std::unique_ptr<FFace>> m_Faces;
};
