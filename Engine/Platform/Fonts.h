#pragma once

#include "UI/Painter.h"

#include <memory>

struct SDL_Surface;
struct _TTF_Font;

/// The game's typefaces, and an emoji font for the emoji that they lack. They need no window, so a headless run lays
/// text out exactly as a window does.
class FFonts : public ITextMeasurer {
public:
    /// A line of text: its letters in white, to be drawn in the text's colour, and its emoji in their own colours.
    struct FLine {
        std::shared_ptr<SDL_Surface> Pixels;
        /// The emoji of the line, in their places on a surface of the same size; null when it has none.
        std::shared_ptr<SDL_Surface> Pictures;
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
    struct FEmoji;

    FFace& Open(EFontFace Face);
    /// The font that draws the emoji that the typefaces lack; null when it is missing.
    _TTF_Font* Emoji();
    float MeasureEms(_TTF_Font& Measuring, std::string_view Text);

    std::map<EFontFace, std::unique_ptr<FFace>> m_Faces;
    std::unique_ptr<FEmoji> m_Emoji;
};
