#pragma once

#include "Platform/TextureCache.h"

class FConsoleLine;
class UEngine;
struct FMessageBox;

/// Draws the game: the world as the player's camera sees it, then the widgets.
class FFrameRenderer {
public:
    FFrameRenderer(SDL_Renderer& Renderer, FFonts& Fonts)
        : m_Fonts(Fonts), m_Canvas(Renderer), m_Textures(m_Canvas, Fonts) {}

    /// Area, in pixels, has the viewport's shape. What lies around it is left black. The on-screen messages and an
    /// open console line go over everything.
    void Draw(const UEngine& Engine, const SDL_Rect& Area, const FConsoleLine* Console = nullptr);
    void Draw(const FMessageBox& Box, const SDL_Rect& Area);
    /// Hands what has been drawn to the driver.
    void Flush() { m_Canvas.Flush(); }

private:
    FFonts& m_Fonts;
    FCanvas m_Canvas;
    FTextureCache m_Textures;
};
