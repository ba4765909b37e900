/*
 * Caches textures for pictures and text lines, stamping each with the frame in which it was last
 * asked for. A picture is looked up by its content hash, then by scale, greyness and portrait, and
 * is rasterised and uploaded when nothing fits. A line is looked up by its exact text, face, size
 * and outline. EndFrame advances the frame count and now and then frees what has gone unused, so a
 * texture or line handed out must not be kept across frames.
 */
#include "Platform/TextureCache.h"

#include "Platform/Fonts.h"
#include "World/Visual/MeshPortrait.h"

#include <SDL_image.h>

namespace {

constexpr uint64 FramesBetweenSweeps = 120;
constexpr uint64 FramesToKeepLines = 240;
constexpr uint64 FramesToKeepPictures = 3600;

// A picture that grows or shrinks is drawn anew only once it has left this range of sizes.
constexpr float MostMagnified = 1.15f;
constexpr float MostMinified = 1.5f;
constexpr float SmallestSide = 8;
constexpr float LargestSide = 2560;

// The stream reads Svg in place, so the string must outlive the load. The loader leaves the stream
// open for the caller to close.
TSdlPtr<SDL_Surface> RasterizeSvg(const FString& Svg, int Width, int Height) {
    SDL_RWops* Stream = SDL_RWFromConstMem(Svg.data(), static_cast<int>(Svg.size()));
    if (!Stream) return nullptr;
    TSdlPtr<SDL_Surface> Surface(IMG_LoadSizedSVG_RW(Stream, Width, Height));
    SDL_RWclose(Stream);
    return Surface;
}

// Alpha is kept, so edges stay smooth. The surface must have four bytes a pixel.
void DrainColors(SDL_Surface& Surface) {
    for (Uint32& Pixel : std::span(static_cast<Uint32*>(Surface.pixels), Surface.h * Surface.pitch / 4)) {
        Uint8 R, G, B, A;
        SDL_GetRGBA(Pixel, Surface.format, &R, &G, &B, &A);
        const auto Grey = static_cast<Uint8>(FLinearColor::FromBytes(R, G, B).GetLuminance() * 255);
        Pixel = SDL_MapRGBA(Surface.format, Grey, Grey, Grey, A);
    }
}

}  // namespace

SDL_Texture* FTextureCache::GetPicture(const UTexture2D& Picture, FVector2D Size, bool bGrey) {
    const uint64 Key = Picture.GetContentHash();
    // Remembered by content, so a picture that failed is neither tried nor logged again.
    if (m_Unreadable.contains(Key)) return nullptr;

    const FVector2D Natural = Picture.GetSize();
    const float Side = std::max({Natural.X, Natural.Y, 1.f});
    // The larger ratio covers both sides: 100 by 50 shown at 200 by 200 gives a scale of 4. The
    // clamp then keeps the longer side between 8 and 2560 pixels.
    const float Scale =
        Clamp(std::max(Size.X / Natural.X, Size.Y / Natural.Y), SmallestSide / Side, LargestSide / Side);
    const UTexture2D* Portrait = Cast<UMeshPortrait>(&Picture);
    // The weak pointer of a destroyed portrait reads null, just as for a plain picture. The flag
    // keeps the two apart.
    const auto IsOf = [&](const FRaster& Raster) {
        return Raster.bPortrait == (Portrait != nullptr) && Raster.Portrait.Get() == Portrait;
    };
    for (auto [Entry, End] = m_Rasters.equal_range(Key); Entry != End; ++Entry) {
        FRaster& Raster = Entry->second;
        // A raster made at scale 1 serves scales from about 0.67 to 1.15.
        const bool bSharp = Scale <= Raster.Scale * MostMagnified && Raster.Scale <= Scale * MostMinified;
        if (!bSharp || Raster.bGrey != bGrey || !IsOf(Raster)) continue;
        Raster.LastUsed = m_Frame;
        return Raster.Texture.get();
    }

    const TSdlPtr<SDL_Surface> Surface = Rasterize(Picture, Scale);
    if (!Surface) {
        LogWarning("The picture {} cannot be drawn.", Picture.GetName());
        m_Unreadable.insert(Key);
        return nullptr;
    }
    if (bGrey) DrainColors(*Surface);
    return m_Rasters
        .emplace(Key, FRaster{m_Canvas.Upload(Surface.get()), Scale, bGrey, Portrait != nullptr, Portrait, m_Frame})
        ->second.Texture.get();
}

TSdlPtr<SDL_Surface> FTextureCache::Rasterize(const UTexture2D& Picture, float Scale) {
    if (Picture.GetSize().X <= 0 || Picture.GetSize().Y <= 0) return nullptr;
    const int Width = std::max(1, RoundToInt(Picture.GetSize().X * Scale));
    const int Height = std::max(1, RoundToInt(Picture.GetSize().Y * Scale));
    TSdlPtr<SDL_Surface> Surface = RasterizeSvg(Picture.Svg, Width, Height);
    const auto* Portrait = Cast<UMeshPortrait>(&Picture);
    if (!Surface || !Portrait) return Surface;

    const TSdlPtr<SDL_Texture> Backdrop = m_Canvas.Upload(Surface.get());
    // A portrait is its SVG backdrop with the figure drawn over it. Without blending, the backdrop
    // replaces what the target held, alpha included.
    return m_Canvas.PaintSupersampled(Width, Height, [&](FVector2D Size) {
        SDL_SetTextureBlendMode(Backdrop.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(&m_Canvas.GetRenderer(), Backdrop.get(), nullptr, nullptr);
        m_Canvas.Draw(Portrait->DrawFigure(Size));
    });
}

const FTextureCache::FLine& FTextureCache::GetLine(std::string_view Text, EFontFace Face, float Size, int32 Outline) {
    const auto [Entry, bNew] = m_Lines.try_emplace({FString(Text), Face, Size, Outline});
    FLine& Line = Entry->second;
    // A line with nothing to see is stored too, with null textures, so it is not rendered again on
    // every request.
    if (bNew) {
        const auto [Pixels, Pictures, Origin] = m_Fonts.Render(FString(Text), Face, Size, Outline);
        if (Pixels)
            Line = {m_Canvas.Upload(Pixels.get()),
                    m_Canvas.Upload(Pictures.get()),
                    {static_cast<float>(Pixels->w), static_cast<float>(Pixels->h)},
                    Origin};
    }
    // This must follow the assignment above, which resets LastUsed to 0.
    Line.LastUsed = m_Frame;
    return Line;
}

void FTextureCache::EndFrame() {
    // Sweeps run every 120 frames, so things outlive their limit a little: a line last used in
    // frame 100 may go after frame 340, and goes in the sweep at 360.
    if (++m_Frame % FramesBetweenSweeps != 0) return;
    std::erase_if(m_Lines, [this](const auto& Entry) { return Entry.second.LastUsed + FramesToKeepLines < m_Frame; });
    std::erase_if(m_Rasters,
                  [this](const auto& Entry) { return Entry.second.LastUsed + FramesToKeepPictures < m_Frame; });
}
