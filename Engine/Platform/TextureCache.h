#pragma once

#include "Platform/Canvas.h"
#include "UI/Painter.h"

#include <map>
#include <set>
#include <tuple>

class FFonts;

/// Turns pictures and lines of text into textures, and keeps those that are still being shown.
class FTextureCache {
public:
    struct FLine {
        /// The letters in white. Null when there is nothing to see.
        TSdlPtr<SDL_Texture> Texture;
        /// The emoji in their own colours, over the same rectangle; null when there are none.
        TSdlPtr<SDL_Texture> Pictures;
        FVector2D Size;
        FVector2D Origin;
        uint64 LastUsed = 0;
    };

    FTextureCache(FCanvas& Canvas, FFonts& Fonts) : m_Canvas(Canvas), m_Fonts(Fonts) {}

    /// Sharp at the given number of pixels. Null, and logged once, for a picture that cannot be read.
    SDL_Texture* GetPicture(const UTexture2D& Picture, FVector2D Size, bool bGrey = false);
    const FLine& GetLine(std::string_view Text, EFontFace Face, float Size, int32 Outline);
    void EndFrame();

private:
    struct FRaster {
        TSdlPtr<SDL_Texture> Texture;
        /// Pixels to a unit of the picture.
        float Scale = 0;
        bool bGrey = false;
        /// Portraits with the same backdrop are still different pictures.
        bool bPortrait = false;
        TWeakObjectPtr<const UTexture2D> Portrait;
        uint64 LastUsed = 0;
    };

    TSdlPtr<SDL_Surface> Rasterize(const UTexture2D& Picture, float Scale);

    FCanvas& m_Canvas;
    FFonts& m_Fonts;
    std::multimap<uint64, FRaster> m_Rasters;
    std::set<uint64> m_Unreadable;
    std::map<std::tuple<FString, EFontFace, float, int32>, FLine> m_Lines;
    uint64 m_Frame = 0;
};
