/*
 * Lays out, paints and hit-tests a message box in the fixed coordinates of the reference layout,
 * leaving scaling to the painter and to callers. Painting and hit-testing both get their button
 * rectangles from PlaceButton, so a click lands on what was drawn. The box keeps no layout between
 * calls and works everything out again from its title, message and buttons.
 */
#include "Platform/MessageBox.h"

#include "Core/Strings.h"

namespace {

constexpr FRect Panel{300, 190, 680, 340};
constexpr float Padding = 36;
constexpr float LineHeight = 30;
constexpr FVector2D ButtonSize{200, 56};

// The colours of the game's popup frame.
constexpr FLinearColor PanelColor = FLinearColor::FromBytes(27, 33, 71);
constexpr FLinearColor PanelFootColor = FLinearColor::FromBytes(17, 21, 46);
constexpr FLinearColor PanelOutlineColor = FLinearColor::FromBytes(69, 79, 148);
constexpr FLinearColor ButtonColor = FLinearColor::FromBytes(47, 155, 240);
constexpr FLinearColor MessageColor = FLinearColor::FromBytes(200, 205, 235);

// Centres a row of buttons on the panel, each one width and one padding from the next. With two
// buttons, FromMiddle is -0.5 and 0.5, which puts their left edges at 640 - 118 - 100 = 422 and
// 640 + 118 - 100 = 658, with 36 between them. Count must be at least 1, because Count - 1 is
// unsigned.
FRect PlaceButton(size_t Index, size_t Count) {
    const float FromMiddle = static_cast<float>(Index) - static_cast<float>(Count - 1) / 2;
    return {Panel.GetCenter().X + FromMiddle * (ButtonSize.X + Padding) - ButtonSize.X / 2,
            Panel.Y + Panel.Height - Padding - ButtonSize.Y, ButtonSize.X, ButtonSize.Y};
}

void DrawCentered(IPainter& Painter, const FString& Text, FVector2D Center, const FFontStyle& Font,
                  FLinearColor Color) {
    Painter.DrawText(Text, {Center.X - Painter.MeasureText(Text, Font) / 2, Center.Y}, Font, Color,
                     ETextEmoji::InTheirColours);
}

// Fills lines greedily, measuring the whole candidate line before a word joins it. Line breaks in
// the text count as spaces. A word wider than Width gets a line to itself and is not split.
std::vector<FString> BreakLines(ITextMeasurer& Measurer, const FString& Text, const FFontStyle& Font, float Width) {
    std::vector<FString> Lines;
    for (const FString& Word : Split(Replace(Text, "\n", " "), " ")) {
        if (!Lines.empty() && Measurer.MeasureText(Lines.back() + " " + Word, Font) <= Width)
            Lines.back() += " " + Word;
        else
            Lines.push_back(Word);
    }
    return Lines;
}

}  // namespace

void FMessageBox::Paint(IPainter& Painter) const {
    const FFontStyle TitleFont{.Face = EFontFace::Heading, .Size = 32};
    const FFontStyle MessageFont{.Size = 22};
    const FFontStyle ButtonFont{.Face = EFontFace::Heading, .Size = 24};

    Painter.DrawBox(Panel, {.Color = PanelColor,
                            .GradientColor = PanelFootColor,
                            .CornerRadius = 16,
                            .OutlineWidth = 2,
                            .OutlineColor = PanelOutlineColor});
    // The title's middle is at 190 + 36 + 15 = 241, and the message starts two line heights lower,
    // at 301. Five lines end at 436, just above the buttons at 438.
    FVector2D Cursor{Panel.GetCenter().X, Panel.Y + Padding + LineHeight / 2};
    DrawCentered(Painter, Title, Cursor, TitleFont, FLinearColor::White);
    Cursor.Y += LineHeight;
    for (const FString& Line : BreakLines(Painter, Message, MessageFont, Panel.Width - 2 * Padding)) {
        Cursor.Y += LineHeight;
        DrawCentered(Painter, Line, Cursor, MessageFont, MessageColor);
    }
    for (size_t Index = 0; Index < Buttons.size(); ++Index) {
        const FRect Button = PlaceButton(Index, Buttons.size());
        Painter.DrawBox(Button, {.Color = ButtonColor, .CornerRadius = 8});
        DrawCentered(Painter, Buttons[Index], Button.GetCenter(), ButtonFont, FLinearColor::White);
    }
}

// Point must already be in the reference layout, as FWindow's FindAnswer converts it.
std::optional<size_t> FMessageBox::FindButton(FVector2D Point) const {
    for (size_t Index = 0; Index < Buttons.size(); ++Index)
        if (PlaceButton(Index, Buttons.size()).Contains(Point)) return Index;
    return std::nullopt;
}

std::optional<FVector2D> FMessageBox::GetButtonCenter(size_t Index) const {
    if (Index >= Buttons.size()) return std::nullopt;
    return PlaceButton(Index, Buttons.size()).GetCenter();
}
