#pragma once

#include "Platform/Sdl.h"
#include "World/Visual/DrawList.h"

#include <functional>

/// Paints triangles with an SDL renderer.
class FCanvas {
public:
    /// Gives the texture for a picture that is shown at about that many pixels.
    using FPictureSource = std::function<SDL_Texture*(const UTexture2D& Picture, FVector2D Size)>;

    explicit FCanvas(SDL_Renderer& Renderer);

    SDL_Renderer& GetRenderer() const { return m_Renderer; }
    /// Null for null.
    TSdlPtr<SDL_Texture> Upload(SDL_Surface* Surface) const;

    void Clear(const FLinearColor& Color);
    void Draw(std::span<const FDrawVertex> Triangles, SDL_Texture* Texture = nullptr, bool bAdditive = false);
    void Draw(const FDrawList& List, const FPictureSource& FindPicture = {});
    /// Hands what has been drawn to the driver, which without a graphics card then paints it on other threads while
    /// this one goes on.
    void Flush();

    /// Lets Paint fill a picture of twice the size, and gives it back halved, which smooths its edges.
    TSdlPtr<SDL_Surface> PaintSupersampled(int Width, int Height, const std::function<void(FVector2D Size)>& Paint);

private:
    void Draw(std::span<const FDrawVertex> Triangles, const FDrawStyle& Style, const FPictureSource& FindPicture);
    SDL_Texture* GetAtlas();
    void Submit(std::span<const FDrawVertex> Triangles, SDL_Texture* Texture, SDL_BlendMode Blend);

    SDL_Renderer& m_Renderer;
    bool m_bSoftware;
    void (*m_FlushDriver)() = nullptr;
    TSdlPtr<SDL_Texture> m_Atlas;
};

/// With four bytes to a pixel, in the one format that all surfaces here have.
TSdlPtr<SDL_Surface> CreateSurface(int Width, int Height);
/// Each pixel is the mean of four.
TSdlPtr<SDL_Surface> Halve(SDL_Surface& Surface);
