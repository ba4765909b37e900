#include "Platform/FrameRenderer.h"

#include "Platform/CanvasPainter.h"
#include "Platform/ConsoleLine.h"
#include "Platform/MessageBox.h"
#include "UI/GameViewportClient.h"
#include "World/Engine.h"
#include "World/Visual/SceneBuilder.h"

void FFrameRenderer::Draw(const UEngine& Engine, const SDL_Rect& Area, const FConsoleLine* Console) {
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
    m_Textures.EndFrame();
}

void FFrameRenderer::Draw(const FMessageBox& Box, const SDL_Rect& Area) {
    SDL_RenderSetViewport(&m_Canvas.GetRenderer(), &Area);
    m_Canvas.Clear(FLinearColor::Black);
    FCanvasPainter Painter(m_Canvas, m_Textures, m_Fonts,
                           static_cast<float>(Area.w) / UGameViewportClient::ReferenceWidth);
    Box.Paint(Painter);
}
