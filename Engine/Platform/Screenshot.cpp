/*
 * Renders the game into memory at twice the viewport's size, then halves the result into the
 * picture that GetPixel and Save read. Until the first Capture there is no film, so GetPixel
 * returns transparent and Save returns false.
 */
#include "Platform/Screenshot.h"

#include "Platform/FrameRenderer.h"
#include "World/Engine.h"

#include <SDL_image.h>

/// SDL's software renderer puts corners on whole pixels and does not filter, so it draws at twice the size.
struct FScreenshotCamera::FFilm {
    FFilm(FVector2D Size, FFonts& Fonts)
        : Large(CreateSurface(2 * RoundToInt(Size.X), 2 * RoundToInt(Size.Y))),
          Software(SDL_CreateSoftwareRenderer(Large.get())),
          Renderer(*Software, Fonts) {}

    // The order matters: the software renderer draws into Large, and Renderer draws through
    // Software, so they are made in this order and destroyed in reverse.
    TSdlPtr<SDL_Surface> Large;
    TSdlPtr<SDL_Renderer> Software;
    FFrameRenderer Renderer;
    TSdlPtr<SDL_Surface> Picture;
};

FScreenshotCamera::FScreenshotCamera(FFonts& Fonts) : m_Fonts(Fonts) {}

FScreenshotCamera::~FScreenshotCamera() = default;

void FScreenshotCamera::Capture(const UEngine& Engine) {
    // The film keeps the viewport size of the first capture.
    if (!m_Film) m_Film = std::make_unique<FFilm>(Engine.GetViewportSize(), m_Fonts);
    m_Film->Renderer.Draw(Engine, {0, 0, m_Film->Large->w, m_Film->Large->h});
    // SDL may still hold queued drawing, which has to reach Large before its pixels are read.
    SDL_RenderFlush(m_Film->Software.get());
    m_Film->Picture.reset(SDL_ConvertSurfaceFormat(Halve(*m_Film->Large).get(), SDL_PIXELFORMAT_RGB24, 0));
}

FLinearColor FScreenshotCamera::GetPixel(int32 X, int32 Y) const {
    const SDL_Surface* Picture = m_Film ? m_Film->Picture.get() : nullptr;
    if (!Picture || X < 0 || Y < 0 || X >= Picture->w || Y >= Picture->h) return FLinearColor::Transparent;
    // RGB24 takes three bytes a pixel, red first. Rows are pitch bytes apart, which may be more
    // than three times the width.
    const uint8* Pixel = static_cast<const uint8*>(Picture->pixels) + Y * Picture->pitch + X * 3;
    return FLinearColor::FromBytes(Pixel[0], Pixel[1], Pixel[2]);
}

bool FScreenshotCamera::Save(const std::filesystem::path& File) const {
    std::error_code Ignored;
    // An error here is ignored, since a folder that is still missing makes the PNG fail to save.
    std::filesystem::create_directories(File.parent_path(), Ignored);
    return m_Film && m_Film->Picture && IMG_SavePNG(m_Film->Picture.get(), File.c_str()) == 0;
}
