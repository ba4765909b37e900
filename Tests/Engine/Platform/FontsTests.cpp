#include <gtest/gtest.h>

#include "Platform/Fonts.h"
#include "Support/Engine/TestEngine.h"

#include <SDL.h>

namespace {

const FString Smile = "\U0001F600";

/// How many pixels of the line are clearly coloured, rather than the white of letters, and how many show at all.
std::pair<int32, int32> CountColouredAndShown(const SDL_Surface& Line) {
    int32 Coloured = 0, Shown = 0;
    for (int32 Row = 0; Row < Line.h; ++Row) {
        for (int32 Column = 0; Column < Line.w; ++Column) {
            Uint8 R, G, B, A;
            SDL_GetRGBA(static_cast<const Uint32*>(Line.pixels)[Row * Line.pitch / 4 + Column], Line.format, &R, &G, &B,
                        &A);
            Shown += A > 128;
            Coloured += A > 128 && std::max({R, G, B}) - std::min({R, G, B}) > 64;
        }
    }
    return {Coloured, Shown};
}

TEST(Fonts, AnEmojiThatTheTypefaceLacksIsMeasuredAndDrawnInItsColoursAndNothingInTheOutline) {
    FTestEngine Engine;
    FFonts Fonts;
    const FFontStyle Body;
    const float Letters = Fonts.MeasureText("ab", Body);
    const float WithSmile = Fonts.MeasureText("a" + Smile + "b", Body);
    EXPECT_GT(WithSmile - Letters, Body.Size * 0.8f) << "an emoji takes about an em";
    EXPECT_LT(WithSmile - Letters, Body.Size * 1.6f);

    const FFonts::FLine Line = Fonts.Render("a" + Smile + "b", EFontFace::Body, 40, 0);
    ASSERT_TRUE(Line.Pixels && Line.Pictures);
    EXPECT_NEAR(Line.Pixels->w, Fonts.MeasureText("a" + Smile + "b", {.Size = 40}), 3) << "drawn as wide as measured";
    EXPECT_EQ(Line.Pictures->w, Line.Pixels->w);
    EXPECT_GT(CountColouredAndShown(*Line.Pictures).first, 200) << "the emoji's own colours";
    EXPECT_EQ(CountColouredAndShown(*Line.Pixels).first, 0) << "apart from the letters, which the text's colour tints";

    const FFonts::FLine Outline = Fonts.Render("a" + Smile + "b", EFontFace::Body, 40, 2);
    ASSERT_TRUE(Outline.Pixels);
    EXPECT_EQ(CountColouredAndShown(*Outline.Pixels).first, 0) << "an outline goes round letters only";
    EXPECT_EQ(Outline.Pixels->w, Line.Pixels->w + 4) << "and keeps the line's width";
}

// The typeface has the digit, the heart and the hand, and the emoji font draws them when the character asks for its
// picture; the keycap's digit is in the picture, not beside an empty key.
TEST(Fonts, AKeycapOrAnEmojiThatAsksForItsPictureIsDrawnAsOnePicture) {
    FTestEngine Engine;
    FFonts Fonts;
    const FFontStyle Body{.Size = 40};
    const float OnePicture = Fonts.MeasureText(Smile, Body);
    for (const char* Picture : {"1\uFE0F\u20E3", "#\uFE0F\u20E3", "\u2764\uFE0F", "\u270B\U0001F3FD"}) {
        EXPECT_NEAR(Fonts.MeasureText(Picture, Body), OnePicture, OnePicture * 0.1f) << Picture;
        const FFonts::FLine Line = Fonts.Render(Picture, EFontFace::Body, 40, 0);
        ASSERT_TRUE(Line.Pixels && Line.Pictures) << Picture;
        EXPECT_EQ(CountColouredAndShown(*Line.Pixels).second, 0) << Picture << ": no letter of the typeface";
        EXPECT_GT(CountColouredAndShown(*Line.Pictures).first, 200) << Picture;
    }
    EXPECT_EQ(Fonts.Render("1", EFontFace::Body, 40, 0).Pictures, nullptr) << "a digit alone is a letter";
}

}  // namespace
