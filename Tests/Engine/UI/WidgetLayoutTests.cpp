/*
 * Checks where panels put their children and what text ends up on the screen. Geometry is read
 * straight from a shown widget; text is painted into a recorder that keeps each line with the
 * size, opacity, place and clip in force. Most text tests need no fonts and count letters of half
 * an em, so their expected cuts and sizes can be worked out by hand. The emoji test does use fonts
 * and reads the pixels of a software renderer.
 */
#include "Core/Strings.h"
#include "Platform/CanvasPainter.h"
#include "Platform/Fonts.h"
#include "Platform/TextureCache.h"
#include "WidgetFixture.h"

namespace {

using WidgetLayout = WidgetTest;

/// Keeps the lines of text that it is asked to draw.
class FTextRecorder : public IPainter {
public:
    struct FLine {
        FString Text;
        float Size;
        float Alpha;
        FVector2D At;
        std::optional<FRect> Clip;
    };

    // The wraps and sizes that the tests expect follow from half an em per letter, not from this
    // zero.
    float MeasureText(std::string_view, const FFontStyle&) override { return 0; }
    // State arrives separately from the drawing calls, so it is kept for the DrawText calls that
    // follow.
    void SetState(const FPaintState& State) override { m_State = State; }
    void DrawBox(const FRect&, const FBoxStyle&) override {}
    void DrawPolygon(std::span<const FVector2D>, const FLinearColor&) override {}
    void DrawArc(FVector2D, float, float, float, float, const FLinearColor&) override {}
    void DrawPicture(const UTexture2D&, const FRect&, const FLinearColor&, const FRect&) override {}
    void DrawText(std::string_view Text, FVector2D At, const FFontStyle& Font, const FLinearColor&,
                  ETextEmoji) override {
        // Opacity is read from the state's tint and not from the colour argument, which is
        // ignored. At is moved into the coordinates of the painted surface.
        Lines.push_back({FString(Text), Font.Size, m_State.Tint.A, m_State.Transform.Apply(At), m_State.Clip});
    }

    std::vector<FLine> Lines;

private:
    FPaintState m_State;
};

// The numbers can be followed by hand. Shares: 400 - 80 - 2 * 10 leaves 300, of which two thirds
// are 200, starting at 80 + 10. Grid: three columns of (400 - 40) / 3 = 120 and two rows of (200 -
// 20) / 2 = 90. Wrap: 300 + 10 + 100 exceeds 400, so the box goes to y = 40 + 10. Canvas: the
// anchor puts the far corner at (400, 200), so x is 400 - 40 - 10. A render scale works about the
// centre.
TEST_F(WidgetLayout, EachPanelPlacesItsChildren) {
    // Every panel is 400 by 200 at the screen's top left, and It is the widget in question.
    const struct {
        const char* What;
        const char* Panel;
        const char* Children;
        // Left, top, width and height on the screen.
        std::array<float, 4> Expected;
    } Cases[] = {
        {"padding, margin and fill", "'UOverlay', 'Padding': 10", "{IT, 'Margin': [5, 20]}", {15, 30, 370, 140}},
        {"an own size is centred", "'UOverlay'", "{IT, 'Width': 100, 'Height': 50}", {150, 75, 100, 50}},
        {"alignment", "'UOverlay'", "{IT, 'Width': 100, 'HAlign': 'Right'}", {300, 0, 100, 200}},
        {"shares of what is left",
         "'UHorizontalBox', 'Spacing': 10",
         "{BOX, 'Width': 80}, {IT, 'Fill': 2}, {BOX, 'Fill': 1}",
         {90, 0, 200, 200}},
        {"hidden keeps its room, collapsed does not",
         "'UVerticalBox'",
         "{BOX, 'Height': 30, 'Visibility': 'Hidden'}, {BOX, 'Height': 50, 'Visibility': 'Collapsed'}, {IT, 'Height': "
         "20}",
         {0, 30, 400, 20}},
        {"a grid's cell",
         "'UUniformGridPanel', 'Spacing': 20",
         "{BOX, 'Column': 2}, {IT, 'Row': 1, 'Column': 1}",
         {140, 110, 120, 90}},
        {"the next line of a wrap box",
         "'UWrapBox', 'Spacing': 10",
         "{BOX, 'Width': 300, 'Height': 40}, {IT, 'Width': 100, 'Height': 20}",
         {0, 50, 100, 20}},
        {"a canvas anchor",
         "'UCanvasPanel'",
         "{IT, 'Width': 40, 'Height': 40, 'Anchor': [1, 1], 'Position': [-10, 0]}",
         {350, 160, 40, 40}},
        {"scaled to fit", "'UScaleBox'", "{IT, 'Width': 50, 'Height': 50}", {100, 0, 200, 200}},
        {"a render transform",
         "'UOverlay'",
         "{IT, 'RenderScale': [0.5, 0.5], 'RenderTranslation': [7, 0]}",
         {107, 50, 200, 100}},
    };
    for (const auto& Case : Cases) {
        // IT has to be replaced first, because it expands to text that contains BOX. The other way
        // round, that BOX would stay in the JSON.
        const FString Children =
            Replace(Replace(Case.Children, "IT", "BOX, 'Name': 'It'"), "BOX", "'Class': 'USpacer'");
        Show(fmt::format(
            "{{'Class': {}, 'Width': 400, 'Height': 200, 'HAlign': 'Left', 'VAlign': 'Top', 'Children': [{}]}}",
            Case.Panel, Children));
        const FRect Bounds = Find("It")->GetGeometry().GetScreenBounds();
        EXPECT_EQ((std::array{Bounds.X, Bounds.Y, Bounds.Width, Bounds.Height}), Case.Expected) << Case.What;
        Viewport->RemoveAllViewportWidgets();
    }
}

TEST_F(WidgetLayout, TextWrapsOrShrinksButIsNeverCutOff) {
    // Without fonts every letter is half an em wide: ten to a line here.
    Show(R"({'Class': 'UVerticalBox', 'Width': 100, 'VAlign': 'Top', 'ColorAndOpacity': [1, 1, 1, 0.5], 'Children': [
        {'Class': 'UTextBlock', 'Text': 'one two three four\nfive', 'bAutoWrap': true},
        {'Class': 'UTextBlock', 'Name': 'Long', 'Text': 'sixteen  letters', 'ColorAndOpacity': [1, 1, 1, 0.5]}]})");
    FTextRecorder Painter;
    Viewport->Paint(Painter);

    // Three lines come from the wrapped text and one from Long. At size 20 a letter is 10 wide:
    // "one two three" is 13 letters and breaks, while "three four" is exactly 10 and fits.
    ASSERT_EQ(Painter.Lines.size(), 4u);
    EXPECT_EQ(Painter.Lines[0].Text + "|" + Painter.Lines[1].Text + "|" + Painter.Lines[2].Text,
              "one two|three four|five");
    // Three lines of 25 each stand above it.
    EXPECT_EQ(Find("Long")->GetCachedPlacement().Y, 75);
    // Its 16 letters in 100 allow 6.25 per letter, which is size 12.5, taken down to a whole 12.
    EXPECT_EQ(Painter.Lines[3].Size, 12);
    // The box's 0.5 and the text's own 0.5 multiply.
    EXPECT_EQ(Painter.Lines[3].Alpha, 0.25f);

    Find<UTextBlock>("Long")->SetText(FText::FromString("short"));
    Viewport->Paint(Painter);
    // The recorder was not cleared, so the second painting's line is the last one. Five letters
    // need just 50 at full size.
    EXPECT_EQ(Painter.Lines.back().Size, 20) << "it grows back";
}

TEST_F(WidgetLayout, ALineTooWideAtTheSmallestSizeEndsInAnEllipsis) {
    // At the smallest size, 9, a letter is 4.5 wide: 22 of them fit in 100.
    Show(R"({'Class': 'UVerticalBox', 'Name': 'Box', 'Width': 100, 'VAlign': 'Top', 'Children': [
        {'Class': 'UTextBlock', 'Name': 'Name', 'Text': 'abcdefghijklmnopqrst wxyz'},
        {'Class': 'UEditableText', 'Name': 'Typed', 'Text': 'abcdefghijklmnopqrstuvwxyz'}]})");
    FTextRecorder Painter;
    Viewport->Paint(Painter);
    ASSERT_EQ(Painter.Lines.size(), 2u);
    // The text has 25 letters and 22 fit. The ellipsis takes one place, which leaves 21: the
    // twenty letters and the space, and the space is then dropped.
    EXPECT_EQ(Painter.Lines[0].Text, "abcdefghijklmnopqrst\u2026") << "the space before the cut goes too";
    EXPECT_EQ(Painter.Lines[0].Size, 9);
    EXPECT_EQ(Find<UTextBlock>("Name")->GetText().ToString(), "abcdefghijklmnopqrst wxyz") << "only the drawing is cut";
    EXPECT_EQ(Painter.Lines[1].Text, "abcdefghijklmnopqrstuvwxyz") << "a line being typed shows its end";

    // Given room, it is whole again.
    Find("Box")->Width = 200;
    Painter.Lines.clear();
    Viewport->Paint(Painter);
    EXPECT_EQ(Painter.Lines[0].Text, "abcdefghijklmnopqrst wxyz");

    // The cut parts nothing that a reader sees as one character: 21 Unicode characters and the ellipsis fit.
    Find("Box")->Width = 100;
    // Each of these is at least two code points long, and one place is left after the twenty
    // letters. Cutting by code points would keep a bare thumb, half a flag or an "e" without its
    // accent, so the whole character has to go.
    for (const char* Whole : {"\U0001F44D\U0001F3FD", "\U0001F1EB\U0001F1F7", "1\uFE0F\u20E3", "e\u0301"}) {
        Find<UTextBlock>("Name")->SetText(FText::FromString(FString("abcdefghijklmnopqrst") + Whole + "wxyz"));
        Painter.Lines.clear();
        Viewport->Paint(Painter);
        EXPECT_EQ(Painter.Lines[0].Text, "abcdefghijklmnopqrst\u2026") << Whole;
    }
}

TEST_F(WidgetLayout, ATextThatKeepsItsSizeIsCutAndALineBeingTypedShowsItsEndInsideItsBox) {
    // At 20 a letter is 10 wide: 10 of them fit in 100.
    Show(R"({'Class': 'UVerticalBox', 'Width': 100, 'HAlign': 'Left', 'VAlign': 'Top', 'Children': [
        {'Class': 'UTextBlock', 'Text': 'abcdefghijklmnopqrst', 'bShrinksToFit': false},
        {'Class': 'UEditableText', 'Text': 'abcdefghijklmnopqrst'}]})");
    FTextRecorder Painter;
    Viewport->Paint(Painter);
    ASSERT_EQ(Painter.Lines.size(), 2u);
    EXPECT_EQ(Painter.Lines[0].Size, 20) << "no smaller";
    // Nine letters and the ellipsis make the ten that fit.
    EXPECT_EQ(Painter.Lines[0].Text, "abcdefghi\u2026");
    EXPECT_EQ(Painter.Lines[1].Size, 20) << "what is typed keeps its size";
    EXPECT_EQ(Painter.Lines[1].Text, "abcdefghijklmnopqrst");
    // The text is 200 wide in a box of 100, so it is moved left to begin at -103, and its end at
    // 97 leaves 3 for the caret.
    EXPECT_FLOAT_EQ(Painter.Lines[1].At.X + 200, 97) << "its end shows, with room for the caret";
    ASSERT_TRUE(Painter.Lines[1].Clip.has_value()) << "and nothing of it beyond the box";
    EXPECT_FLOAT_EQ(Painter.Lines[1].Clip->X, 0);
    EXPECT_FLOAT_EQ(Painter.Lines[1].Clip->Width, 100);
}

// A sender's name, the muted preview and an unsent line are text blocks of a colour of their own: it reaches their
// letters, and their emoji keep their own colours.
TEST_F(WidgetLayout, ATextBlocksColourTintsItsLettersAndNotItsEmoji) {
    FFonts Fonts;
    // The renderer draws into this surface. Declared first, the surface is destroyed after the
    // renderer.
    const TSdlPtr<SDL_Surface> Surface = CreateSurface(200, 60);
    const TSdlPtr<SDL_Renderer> Software{SDL_CreateSoftwareRenderer(Surface.get())};
    FCanvas Canvas{*Software};
    FTextureCache Textures{Canvas, Fonts};
    Show(R"({'Class': 'UTextBlock', 'Text': '\uD83D\uDE00', 'ColorAndOpacity': [0, 1, 1, 1], 'HAlign': 'Left',
        'VAlign': 'Top', 'Font': {'Size': 40}})");
    {
        FCanvasPainter Painter(Canvas, Textures, Fonts, 1);
        Viewport->Paint(Painter);
    }
    // SDL may hold drawing commands back, so they are flushed before the pixels are read.
    SDL_RenderFlush(Software.get());
    int32 Yellow = 0;
    for (int32 Y = 0; Y < Surface->h; ++Y) {
        for (int32 X = 0; X < Surface->w; ++X) {
            Uint8 R, G, B;
            // The pitch is in bytes and may exceed the width, so it is divided by the four bytes
            // of a pixel to step through rows.
            SDL_GetRGB(static_cast<const Uint32*>(Surface->pixels)[Y * Surface->pitch / 4 + X], Surface->format, &R, &G,
                       &B);
            // The text colour has no red. Were the emoji tinted with it, red would be 0 and no
            // pixel would pass the first test.
            Yellow += R > 160 && G > 120 && B < 100;
        }
    }
    EXPECT_GT(Yellow, 150) << "the smile is yellow in a cyan text";
}

TEST_F(WidgetLayout, APictureKnowsItsSize) {
    // The size comes from the svg element's own width and height, in either kind of quotes, or
    // else from its viewBox. The stroke-width of 3 and the inner rect's size of 1 are there to be
    // mistaken for it. Text that is no picture gives zero, not a failure.
    const std::pair<const char*, FVector2D> Cases[] = {
        {R"(<svg stroke-width="3" width="40" height='30'/>)", {40, 30}},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 64 48"><rect width="1" height="1"/></svg>)", {64, 48}},
        {"no picture", {0, 0}},
    };
    for (const auto& [Svg, Size] : Cases) {
        auto* Texture = NewObject<UTexture2D>();
        Texture->Svg = Svg;
        EXPECT_EQ(Texture->GetSize(), Size) << Svg;
    }
}

}  // namespace
