/*
 * Paints onto surfaces in memory with SDL's software renderer and reads single pixels back, so no
 * window is needed. The fixture chains a surface, its renderer, the canvas and the texture cache,
 * and each test makes a painter over them. The painter lives in an inner block that ends before
 * the first pixel is read. The last test uses the canvas without a painter to draw a large
 * textured shape.
 */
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
        // SDL collects draw commands, so without the flush the surface could still show older
        // pixels.
        SDL_RenderFlush(Software.get());
        Uint8 R, G, B;
        // The pitch is the length of a row in bytes and a pixel takes four, hence the division.
        // With a pitch of 800, the pixel at (50, 50) has the index 50 * 800 / 4 + 50 = 10050.
        SDL_GetRGB(static_cast<const Uint32*>(Surface->pixels)[Y * Surface->pitch / 4 + X], Surface->format, &R, &G,
                   &B);
        return FLinearColor::FromBytes(R, G, B).ToHex().substr(0, 6);
    }

    FTestEngine Engine;
    FFonts Fonts;
    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse, so the renderer goes before the surface it draws on.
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
        // Covers x from 40 to 100, and the blue box after it x from 60 to 80, so x = 50 shows the
        // picture and x = 70 the box over it.
        Painter.DrawPicture(*Green, {40, 0, 60, 100}, FLinearColor::White, {0, 0, 1, 1});
        Painter.DrawBox({60, 20, 20, 60}, Box(FLinearColor::Blue));

        FPaintState Clipped;
        // The clip ends at x = 120 while the white box runs from 110 to 150: it shows at 115 and
        // must be cut off at 140.
        Clipped.Clip = FRect{0, 0, 120, 100};
        Painter.SetState(Clipped);
        Painter.DrawBox({110, 0, 40, 100}, Box(FLinearColor::White));
        Painter.SetState({});
        Painter.DrawBox({180, 0, 20, 100}, Box(FLinearColor::Blue));

        FPaintState Hidden;
        // An empty clip hides everything. If it were taken for no clip, the black box would cover
        // every pixel checked below.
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
                // Yellow needs strong red and green with little blue. White and grey letters have
                // equal channels and red ones no green, so even their blended edges on black are
                // not counted.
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

// A picture as large as the victory's rays, turned so that a corner lies above the screen: SDL's software renderer
// works out a triangle's texture coordinates in 32 bits and, for one this large, reads far outside the picture.
TEST(SoftwareCanvas, DrawsALargeTurnedPictureWhole) {
    const TSdlPtr<SDL_Surface> Screen = CreateSurface(2560, 1440);
    const TSdlPtr<SDL_Renderer> Software{SDL_CreateSoftwareRenderer(Screen.get())};
    FCanvas Canvas{*Software};
    const TSdlPtr<SDL_Surface> Green = CreateSurface(1040, 1040);
    SDL_FillRect(Green.get(), nullptr, SDL_MapRGBA(Green->format, 0, 255, 0, 255));
    // The picture is one plain green, so a read outside it shows up as another colour wherever it
    // happens.
    const TSdlPtr<SDL_Texture> Picture = Canvas.Upload(Green.get());
    Canvas.Clear(FLinearColor::Black);

    const auto Corner = [](float X, float Y, float U, float V) {
        return FDrawVertex{X, Y, {255, 255, 255, 255}, U, V};
    };
    // A square with sides of 1040, the picture's own size, turned by about 18 degrees around
    // (1280, 360). Corner A lies above the screen at y = -297.
    const FDrawVertex A = Corner(949.001526f, -296.68866f, 0, 0), B = Corner(1936.68872f, 29.0015564f, 1, 0),
                      C = Corner(1610.99854f, 1016.68866f, 1, 1), D = Corner(623.311279f, 690.998474f, 0, 1);
    // Two triangles that share the diagonal from A to C make up the square.
    Canvas.Draw(std::array{A, B, C, A, C, D}, Picture.get());
    SDL_RenderFlush(Software.get());

    const auto ColorAt = [&](int32 X, int32 Y) {
        Uint8 R, G, B;
        SDL_GetRGB(static_cast<const Uint32*>(Screen->pixels)[Y * Screen->pitch / 4 + X], Screen->format, &R, &G, &B);
        return FLinearColor::FromBytes(R, G, B).ToHex().substr(0, 6);
    };
    // The centre comes first, then a point towards each corner, so that both triangles are
    // covered.
    for (const auto& [X, Y] : {std::pair{1280, 360}, {1000, 100}, {1800, 100}, {1600, 900}, {700, 650}}) {
        EXPECT_EQ(ColorAt(X, Y), "00FF00") << "inside the picture at " << X << ", " << Y;
    }
    EXPECT_EQ(ColorAt(200, 1300), "000000") << "outside it";
}

}  // namespace
