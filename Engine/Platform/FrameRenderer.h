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
    /// Draws the box over the last frame, dimmed as the game's popups dim what lies under them, or over black when the
    /// frame has been shown meanwhile. The first box after a frame takes that frame from the target.
    void Draw(const FMessageBox& Box, const SDL_Rect& Area);
    /// Hands what has been drawn to the driver.
    void Flush() { m_Canvas.Flush(); }
    /// The target has been shown, after which what it holds is no frame to draw a box over.
    void ForgetFrame() { m_bTargetHoldsFrame = false; }

private:
    void KeepFrame();

    FFonts& m_Fonts;
    FCanvas m_Canvas;
    FTextureCache m_Textures;
    bool m_bTargetHoldsFrame = false;
    /// The last frame, once a box has been drawn over it; until the next frame.
    TSdlPtr<SDL_Texture> m_LastFrame;
};
