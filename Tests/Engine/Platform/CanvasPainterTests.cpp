#include <gtest/gtest.h>

#include "Platform/CanvasPainter.h"
#include "Platform/Fonts.h"
#include "Platform/TextureCache.h"
#include "Support/Engine/TestEngine.h"
#include "UI/Texture.h"

namespace {

/// Paints with the widgets' painter onto a surface of 200 x 100 pixels, one pixel to a unit.
class CanvasPainter : public testing::Test {
protected:
    FBoxStyle Box(FLinearColor Color) const {
        FBoxStyle Style;
        Style.Color = Color;
        return Style;
    }

    /// "RRGGBB" of a pixel, once everything painted has reached the surface.
    FString ColorAt(int32 X, int32 Y) {
        SDL_RenderFlush(Software.get());
        Uint8 R, G, B;
        SDL_GetRGB(static_cast<const Uint32*>(Surface->pixels)[Y * Surface->pitch / 4 + X], Surface->format, &R, &G,
                   &B);
        return FLinearColor::FromBytes(R, G, B).ToHex().substr(0, 6);
    }

    FTestEngine Engine;
    FFonts Fonts;
    TSdlPtr<SDL_Surface> Surface = CreateSurface(200, 100);
    TSdlPtr<SDL_Renderer> Software{SDL_CreateSoftwareRenderer(Surface.get())};
    FCanvas Canvas{*Software};
    FTextureCache Textures{Canvas, Fonts};
};

TEST_F(CanvasPainter, ShapesThatShareADrawKeepTheirOrderWithPicturesAndClips) {
    auto* Green = NewObject<UTexture2D>();
    Green->Svg = R"(<svg width="10" height="10"><rect width="10" height="10" fill="#00ff00"/></svg>)";
    {
        FCanvasPainter Painter(Canvas, Textures, Fonts, 1);
        Painter.DrawBox({0, 0, 200, 100}, Box(FLinearColor::Red));
        Painter.DrawPicture(*Green, {40, 0, 60, 100}, FLinearColor::White, {0, 0, 1, 1});
        Painter.DrawBox({60, 20, 20, 60}, Box(FLinearColor::Blue));

        FPaintState Clipped;
        Clipped.Clip = FRect{0, 0, 120, 100};
        Painter.SetState(Clipped);
        Painter.DrawBox({110, 0, 40, 100}, Box(FLinearColor::White));
        Painter.SetState({});
        Painter.DrawBox({180, 0, 20, 100}, Box(FLinearColor::Blue));

        FPaintState Hidden;
        Hidden.Clip = FRect{0, 0, 0, 0};
        Painter.SetState(Hidden);
        Painter.DrawBox({0, 0, 200, 100}, Box(FLinearColor::Black));
    }

    EXPECT_EQ(ColorAt(20, 50), "FF0000");
    EXPECT_EQ(ColorAt(50, 50), "00FF00") << "the picture lies over the box before it";
    EXPECT_EQ(ColorAt(70, 50), "0000FF") << "and under the box after it";
    EXPECT_EQ(ColorAt(115, 50), "FFFFFF");
    EXPECT_EQ(ColorAt(140, 50), "FF0000") << "the clip holds for what was drawn under it";
    EXPECT_EQ(ColorAt(190, 50), "0000FF") << "and no longer once it is lifted";
}

// A sender's name, a muted line or one not yet sent is drawn in a colour of its own; its emoji keep theirs.
TEST_F(CanvasPainter, AColouredTextTintsItsLettersAndNotItsEmoji) {
    const auto CountYellow = [&] {
        int32 Yellow = 0;
        for (int32 Y = 0; Y < 100; ++Y)
            for (int32 X = 0; X < 200; ++X) {
                const FString Hex = ColorAt(X, Y);
                const auto Channel = [&](size_t Index) { return std::stoi(Hex.substr(2 * Index, 2), nullptr, 16); };
                Yellow += Channel(0) > 160 && Channel(1) > 120 && Channel(2) < 100;
            }
        return Yellow;
    };
    for (const FLinearColor& Colour : {FLinearColor::White, FLinearColor::Red, FLinearColor(0.5f, 0.5f, 0.5f, 1)}) {
        {
            FCanvasPainter Painter(Canvas, Textures, Fonts, 1);
            Painter.DrawBox({0, 0, 200, 100}, Box(FLinearColor::Black));
            Painter.DrawText("Hi \U0001F600", {10, 50}, {.Size = 40}, Colour, ETextEmoji::InTheirColours);
        }
        EXPECT_GT(CountYellow(), 150) << "the smile stays yellow under " << Colour.ToHex();
    }
}

}  // namespace
