#pragma once

#include "Core/Math.h"

#include <filesystem>
#include <memory>

class FFonts;
class UEngine;

/// Takes pictures of the game without a window, at the size of its viewport.
class FScreenshotCamera {
public:
    explicit FScreenshotCamera(FFonts& Fonts);
    ~FScreenshotCamera();

    void Capture(const UEngine& Engine);
    /// Of the last picture.
    FLinearColor GetPixel(int32 X, int32 Y) const;
    /// Writes the last picture as a PNG file, making its folder if need be.
    bool Save(const std::filesystem::path& File) const;

private:
    struct FFilm;

    FFonts& m_Fonts;
    /// Made for the first picture.
    std::unique_ptr<FFilm> m_Film;
};
