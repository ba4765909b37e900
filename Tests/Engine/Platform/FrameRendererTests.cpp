/*
 * Draws frames and a message box through a software renderer onto a surface in memory and reads
 * single pixels back, so that the result is judged by colour. The fixture puts a red widget in the
 * viewport; a test draws the engine's frame first and the box after it, because what surrounds the
 * box depends on whether a frame was drawn and not forgotten since.
 */
#include <gtest/gtest.h>

#include "Platform/Canvas.h"
#include "Platform/Fonts.h"
#include "Platform/FrameRenderer.h"
#include "Platform/MessageBox.h"
#include "Support/Engine/TestEngine.h"
#include "UI/GameViewportClient.h"
#include "UI/Panels.h"

namespace {

/// Draws the engine's frame onto a surface of half the layout's size, with a red backdrop over the whole screen.
class FrameRenderer : public testing::Test {
protected:
    FrameRenderer() {
        auto* Red = NewObject<UBorder>();
        Red->Brush.Box.Color = FLinearColor::Red;
        Red->AddToViewport(0);
    }

    FLinearColor ColorAt(int32 X, int32 Y) {
        // SDL may batch draw calls, so without the flush the surface could still hold older
        // pixels.
        SDL_RenderFlush(Software.get());
        Uint8 R, G, B;
        // The pitch counts bytes and a pixel takes four, so a quarter of the pitch is the length
        // of a row.
        SDL_GetRGB(static_cast<const Uint32*>(Surface->pixels)[Y * Surface->pitch / 4 + X], Surface->format, &R, &G,
                   &B);
        return FLinearColor::FromBytes(R, G, B);
    }

    FTestEngine Engine;
    FFonts Fonts;
    // Declared before the renderers that draw on it, since members are destroyed in reverse order
    // and the surface must outlive them.
    TSdlPtr<SDL_Surface> Surface = CreateSurface(640, 360);
    TSdlPtr<SDL_Renderer> Software{SDL_CreateSoftwareRenderer(Surface.get())};
    FFrameRenderer Renderer{*Software, Fonts};
    const SDL_Rect Area{0, 0, 640, 360};
    const FMessageBox Box{"Rate Us", "There is no page to rate it on.", {"OK"}};
};

/// Near the panel's left edge, under no text or button.
constexpr int32 PanelX = 160, PanelY = 130;

TEST_F(FrameRenderer, AMessageBoxLiesOverTheLastFrameDimmedAsAPopupsScrimDimsIt) {
    Renderer.Draw(*GEngine, Area);
    ASSERT_EQ(ColorAt(4, 4).ToHex().substr(0, 6), "FF0000");

    // No new frame is drawn between the passes. Dimming that piled up would show at the second: a
    // share of 0.45 applied twice leaves about 0.2.
    for (int32 Frame = 0; Frame < 2; ++Frame) {
        Renderer.Draw(Box, Area);
        const FLinearColor Beside = ColorAt(4, 4);
        EXPECT_GT(Beside.R, 0.2f) << "the frame shows through, at frame " << Frame;
        EXPECT_LT(Beside.R, 0.45f) << "dimmed, at frame " << Frame;
        EXPECT_LT(Beside.G, 0.1f);
        const FLinearColor Panel = ColorAt(PanelX, PanelY);
        EXPECT_GT(Panel.B, Panel.R) << "the panel is opaque";
    }
}

TEST_F(FrameRenderer, AMessageBoxAfterTheFrameHasBeenShownLiesOverBlack) {
    Renderer.Draw(*GEngine, Area);
    Renderer.ForgetFrame();
    Renderer.Draw(Box, Area);
    EXPECT_EQ(ColorAt(4, 4).ToHex().substr(0, 6), "000000");
}

}  // namespace
