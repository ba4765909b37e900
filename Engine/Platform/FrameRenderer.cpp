/*
 * Draws whole pictures onto one SDL renderer, either a game frame or a message box. A game frame
 * goes in layers, later ones on top: the world's background and foreground, the viewport's
 * widgets, the on-screen messages, then the console line. A box first rescues the frame that the
 * target still holds, and then paints that copy dimmed beneath itself. The flag
 * m_bTargetHoldsFrame and the texture m_LastFrame carry this between calls.
 */
#include "Platform/FrameRenderer.h"

#include "Platform/CanvasPainter.h"
#include "Platform/ConsoleLine.h"
#include "Platform/MessageBox.h"
#include "UI/GameViewportClient.h"
#include "World/Engine.h"
#include "World/Visual/SceneBuilder.h"

#include <utility>

namespace {

/// The dim of a popup's scrim: the game's ink at 72 %.
constexpr FLinearColor Dim = FLinearColor::FromBytes(8, 10, 24, 184);

}  // namespace

// Widgets are painted even when there is no world. They scale by the viewport's own width, while
// the messages and the console scale by the fixed reference width.
void FFrameRenderer::Draw(const UEngine& Engine, const SDL_Rect& Area, const FConsoleLine* Console) {
    m_LastFrame.reset();
    m_bTargetHoldsFrame = true;
    SDL_RenderSetViewport(&m_Canvas.GetRenderer(), &Area);
    m_Canvas.Clear(FLinearColor::Black);
    const FVector2D Size{static_cast<float>(Area.w), static_cast<float>(Area.h)};

    if (const UWorld* World = Engine.GetWorld()) {
        // The driver paints the background while the figures are built, and the figures while the widgets are laid out.
        for (const auto Part : {FSceneBuilder::EPart::Background, FSceneBuilder::EPart::Foreground}) {
            FSceneBuilder Scene(Engine.GetView(), Size, Part);
            Scene.AddWorld(*World);
            m_Canvas.Draw(Scene.Finish(), [this](const UTexture2D& Picture, FVector2D Shown) {
                return m_Textures.GetPicture(Picture, Shown);
            });
            m_Canvas.Flush();
        }
    }
    if (UGameViewportClient* Viewport = Engine.GetGameViewport()) {
        FCanvasPainter Painter(m_Canvas, m_Textures, m_Fonts, Size.X / Viewport->GetViewportSize().X);
        Viewport->Paint(Painter);
    }
    FCanvasPainter Overlay(m_Canvas, m_Textures, m_Fonts, Size.X / UGameViewportClient::ReferenceWidth);
    PaintOnScreenMessages(Engine, Overlay);
    if (Console) Console->Paint(Overlay);
    // Ends the cache's frame once the layers above have asked for their textures, since this is
    // where unused ones are freed.
    m_Textures.EndFrame();
}

// The exchange makes KeepFrame run once per frame. On a second call the target holds the box
// itself, and copying that would dim the picture again.
void FFrameRenderer::Draw(const FMessageBox& Box, const SDL_Rect& Area) {
    if (std::exchange(m_bTargetHoldsFrame, false)) KeepFrame();
    SDL_Renderer& Renderer = m_Canvas.GetRenderer();
    SDL_RenderSetViewport(&Renderer, nullptr);
    m_Canvas.Clear(FLinearColor::Black);
    if (m_LastFrame) {
        SDL_RenderCopy(&Renderer, m_LastFrame.get(), nullptr, nullptr);
        const auto [R, G, B, A] = PackColor(Dim);
        SDL_SetRenderDrawBlendMode(&Renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&Renderer, R, G, B, A);
        SDL_RenderFillRect(&Renderer, nullptr);
    }
    SDL_RenderSetViewport(&Renderer, &Area);
    FCanvasPainter Painter(m_Canvas, m_Textures, m_Fonts,
                           static_cast<float>(Area.w) / UGameViewportClient::ReferenceWidth);
    Box.Paint(Painter);
}

// Leaves m_LastFrame null on failure, and the box then lies over black.
void FFrameRenderer::KeepFrame() {
    SDL_Renderer& Renderer = m_Canvas.GetRenderer();
    m_Canvas.Flush();
    // SDL reads the current viewport when given no rectangle, so the viewport must first be
    // widened to the whole target.
    SDL_RenderSetViewport(&Renderer, nullptr);
    int Width = 0, Height = 0;
    if (SDL_GetRendererOutputSize(&Renderer, &Width, &Height) != 0 || Width <= 0 || Height <= 0) return;
    const TSdlPtr<SDL_Surface> Frame = CreateSurface(Width, Height);
    if (!Frame || SDL_RenderReadPixels(&Renderer, nullptr, Frame->format->format, Frame->pixels, Frame->pitch) != 0)
        return;
    m_LastFrame = m_Canvas.Upload(Frame.get());
    // What the target holds is opaque, whatever its alpha reads.
    if (m_LastFrame) SDL_SetTextureBlendMode(m_LastFrame.get(), SDL_BLENDMODE_NONE);
}
