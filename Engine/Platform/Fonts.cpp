#include "Platform/Fonts.h"

#include "Platform/Sdl.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace {

/// Text is measured at this size and scaled, so that its width does not depend on the window.
constexpr int MeasuringSize = 200;
constexpr size_t MostRememberedWidths = 20000;

using FFontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Where the packages in packages.txt put them.
const char* FileOf(EFontFace Face) {
    switch (Face) {
        case EFontFace::Bold: return "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
        case EFontFace::Heading: return "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
        case EFontFace::Display: return "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
        default: return "/usr/share/fonts/truetype/lato/Lato-Regular.ttf";
    }
}

FFontPtr OpenFont(EFontFace Face) {
    FFontPtr Font(TTF_OpenFont(FileOf(Face), MeasuringSize), TTF_CloseFont);
    if (Font) TTF_SetFontHinting(Font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return Font;
}

}  // namespace

struct FFonts::FFace {
    FFontPtr Measuring;
    FFontPtr Drawing;
    /// Like the widths, in ems.
    float CapHeight = 0;
    std::unordered_map<FString, float> Widths;
    std::pair<int, int> DrawingSizeAndOutline;
};

FFonts::FFonts() {
    TTF_Init();
}

FFonts::~FFonts() {
    m_Faces.clear();
    TTF_Quit();
}

FFonts::FFace& FFonts::Open(EFontFace Face) {
    std::unique_ptr<FFace>& Opened = m_Faces[Face];
    if (Opened) return *Opened;
    Opened = std::make_unique<FFace>(OpenFont(Face), OpenFont(Face));
    int Top = 0;
    if (Opened->Measuring)
        TTF_GlyphMetrics32(Opened->Measuring.get(), 'H', nullptr, nullptr, nullptr, &Top, nullptr);
    else
        LogWarning("The font {} is missing.", FileOf(Face));
    Opened->CapHeight = static_cast<float>(Top) / MeasuringSize;
    return *Opened;
}

float FFonts::MeasureText(std::string_view Text, const FFontStyle& Font) {
    FFace& Face = Open(Font.Face);
    if (Face.Widths.size() > MostRememberedWidths) Face.Widths.clear();
    const auto [Entry, bNew] = Face.Widths.try_emplace(FString(Text));
    if (int Width = 0;
        bNew && Face.Measuring && TTF_SizeUTF8(Face.Measuring.get(), Entry->first.c_str(), &Width, nullptr) == 0)
        Entry->second = static_cast<float>(Width) / MeasuringSize;
    return Entry->second * Font.Size;
}

FFonts::FLine FFonts::Render(const FString& Text, EFontFace FaceName, float Size, int32 Outline) {
    FFace& Face = Open(FaceName);
    TTF_Font* Font = Face.Drawing.get();
    if (!Font) return {};

    // Sizes are whole points, so a coarse resolution is what allows eighths of a pixel.
    constexpr int PointsPerPixel = 8;
    constexpr unsigned Resolution = 72 / PointsPerPixel;
    if (const std::pair Wanted{RoundToInt(Size * PointsPerPixel), Outline}; Wanted != Face.DrawingSizeAndOutline) {
        Face.DrawingSizeAndOutline = Wanted;
        TTF_SetFontOutline(Font, Outline);
        TTF_SetFontSizeDPI(Font, Wanted.first, Resolution, Resolution);
    }
    const float Baseline = static_cast<float>(TTF_FontAscent(Font) - Outline);
    return {TSdlPtr<SDL_Surface>(TTF_RenderUTF8_Blended(Font, Text.c_str(), {255, 255, 255, 255})),
            {static_cast<float>(Outline), Baseline - Face.CapHeight * Size / 2}};
}
