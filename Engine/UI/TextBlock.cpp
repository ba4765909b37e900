#include "UI/TextBlock.h"

#include "Core/Strings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SmallestFontSize = 9;
constexpr float RoundingSlack = 0.5f;

float GetLineHeight(const FFontStyle& Font) {
    const bool bForSentences = Font.Face == EFontFace::Body || Font.Face == EFontFace::Bold;
    return std::ceil(Font.Size * (bForSentences ? 1.25f : 1.05f));
}

/// The length of the longest run of whole words at the start of Text that fits; at least one word.
size_t FindLineEnd(ITextMeasurer& Measurer, std::string_view Text, const FFontStyle& Font, float Width) {
    if (Measurer.MeasureText(Text, Font) <= Width) return Text.size();
    size_t End = std::min(Text.find(' ', 1), Text.size());
    while (End < Text.size()) {
        const size_t Next = std::min(Text.find(' ', End + 1), Text.size());
        if (Measurer.MeasureText(Text.substr(0, Next), Font) > Width) break;
        End = Next;
    }
    return End;
}

/// The length of the longest run of whole characters at the start of Text that fits; at least one.
size_t FindLetterBreak(ITextMeasurer& Measurer, std::string_view Text, const FFontStyle& Font, float Width) {
    size_t End = NextCharacterBoundary(Text, 0);
    while (End < Text.size()) {
        const size_t Next = NextCharacterBoundary(Text, End);
        if (Measurer.MeasureText(Text.substr(0, Next), Font) > Width) break;
        End = Next;
    }
    return End;
}

constexpr std::string_view Ellipsis = "\u2026";

/// The most whole characters at the start of Text that fit in Width with an ellipsis after them, and the ellipsis;
/// the ellipsis alone when not even one does.
FString ShortenWithEllipsis(ITextMeasurer& Measurer, std::string_view Text, const FFontStyle& Font, float Width) {
    for (size_t End = PreviousCharacterBoundary(Text, Text.size()); End > 0;
         End = PreviousCharacterBoundary(Text, End)) {
        FString Kept(Text.substr(0, End));
        // The letters that stay lose the spaces at their end.
        while (!Kept.empty() && Kept.back() == ' ') Kept.pop_back();
        Kept += Ellipsis;
        if (Measurer.MeasureText(Kept, Font) <= Width) return Kept;
    }
    return FString(Ellipsis);
}

}  // namespace

FString UTextBlock::GetShownText() const {
    return bUpperCase ? Text.ToUpper().ToString() : Text.ToString();
}

const UTextBlock::FParagraph& UTextBlock::Typeset(ITextMeasurer& Measurer, FParagraph& Cache, float FontSize,
                                                  float AvailableWidth) const {
    const float WrapWidth = WrapTextAt > 0 ? WrapTextAt : bAutoWrap ? AvailableWidth + RoundingSlack : 0;
    FString Source = GetShownText();
    if (Cache.Source == Source && Cache.Font.Face == Font.Face && Cache.Font.Size == FontSize &&
        Cache.WrapWidth == WrapWidth && Cache.Measurer == &Measurer) {
        return Cache;
    }
    Cache = {std::move(Source), Font, WrapWidth, &Measurer, {}, {0, 0}};
    Cache.Font.Size = FontSize;

    std::string_view Rest = Cache.Source;
    for (;;) {
        std::string_view Line = Rest.substr(0, Rest.find('\n'));
        if (WrapWidth > 0) Line = Line.substr(0, FindLineEnd(Measurer, Line, Cache.Font, WrapWidth));
        const size_t WholeWords = Line.size();
        if (WrapWidth > 0 && WrappingPolicy == ETextWrappingPolicy::AllowPerCharacterWrapping) {
            Line = Line.substr(0, FindLetterBreak(Measurer, Line, Cache.Font, WrapWidth));
        }
        Cache.Lines.push_back({FString(Line), Line.empty() ? 0 : Measurer.MeasureText(Line, Cache.Font)});
        Cache.Size = {std::max(Cache.Size.X, Cache.Lines.back().Width), Cache.Size.Y + GetLineHeight(Cache.Font)};
        if (Line.size() == Rest.size()) return Cache;
        // A break between words takes the space with it.
        Rest.remove_prefix(Line.size() + (Line.size() == WholeWords ? 1 : 0));
    }
}

FVector2D UTextBlock::MeasureContent(const FLayoutPass& Pass, float AvailableWidth) {
    const FVector2D Size = Typeset(Pass.Text, m_Measured, Font.Size, AvailableWidth).Size;
    return {std::max(Size.X, MinDesiredWidth), Size.Y};
}

void UTextBlock::ArrangeContent(const FLayoutPass& Pass) {
    const FVector2D Room = GetCachedGeometry().Size;
    // The search below starts over only when its outcome could differ.
    const bool bUnchanged = m_FittedRoom == Room && m_FittedFromSize == Font.Size &&
                            m_Fitted.Source == GetShownText() && m_Fitted.Measurer == &Pass.Text;
    m_FittedRoom = Room;
    m_FittedFromSize = Font.Size;
    // A line shortened for the room before is set whole again for another.
    if (!bUnchanged) m_Fitted.Measurer = nullptr;

    for (float Size = bUnchanged ? m_Fitted.Font.Size : Font.Size;; Size = std::floor(Size * 0.95f)) {
        const FParagraph& Paragraph = Typeset(Pass.Text, m_Fitted, Size, Room.X);
        const bool bFits = Paragraph.Size.X <= Room.X + RoundingSlack &&
                           (Paragraph.Lines.size() == 1 || Paragraph.Size.Y <= Room.Y + RoundingSlack);
        if (bFits) return;
        if (Size <= SmallestFontSize || !bShrinksToFit || !MayShortenLines()) break;
    }
    if (m_Fitted.Lines.size() != 1 || !MayShortenLines()) return;
    FLine& Line = m_Fitted.Lines.front();
    Line.Text = ShortenWithEllipsis(Pass.Text, Line.Text, m_Fitted.Font, Room.X + RoundingSlack);
    Line.Width = Pass.Text.MeasureText(Line.Text, m_Fitted.Font);
    m_Fitted.Size.X = Line.Width;
}

FVector2D UTextBlock::GetLineStart(size_t Index) const {
    constexpr float ShareBefore[] = {0, 0.5f, 1};
    const FVector2D Room = GetCachedGeometry().Size;
    // A line being typed that is wider than its room ends at the room's end, with room left for the caret.
    constexpr float CaretRoom = 3;
    const float Left = !MayShortenLines() && m_Fitted.Lines[Index].Width > Room.X - CaretRoom
                           ? Room.X - CaretRoom - m_Fitted.Lines[Index].Width
                           : (Room.X - m_Fitted.Lines[Index].Width) * ShareBefore[static_cast<size_t>(Justification)];
    return {Left, (Room.Y - m_Fitted.Size.Y) / 2 + (static_cast<float>(Index) + 0.5f) * GetLineHeight(m_Fitted.Font)};
}

FVector2D UTextBlock::GetEndOfText() const {
    if (m_Fitted.Lines.empty()) return {0, 0};
    return GetLineStart(m_Fitted.Lines.size() - 1) + FVector2D{m_Fitted.Lines.back().Width, 0};
}

void UTextBlock::PaintSelf(IPainter& Painter, const FPaintState& State) {
    FFontStyle Style = Font;
    Style.Size = m_Fitted.Font.Size;
    FFontStyle ShadowStyle = Style;
    ShadowStyle.OutlineColor = ShadowColor;

    // The text's colour is its letters'; its emoji keep their own, and a shadow is dark under both.
    const FLinearColor Colour = ColorAndOpacity.WithAlpha(1);
    // What a line being typed holds beyond its room is not drawn outside it.
    Painter.SetState(MayShortenLines() ? State : State.ClippedTo(GetCachedGeometry().GetLocalRect()));
    for (size_t Index = 0; Index < m_Fitted.Lines.size(); ++Index) {
        const FString& Line = m_Fitted.Lines[Index].Text;
        if (Line.empty()) continue;
        if (ShadowColor.A > 0)
            Painter.DrawText(Line, GetLineStart(Index) + ShadowOffset, ShadowStyle, ShadowColor * Colour,
                             ETextEmoji::Tinted);
        Painter.DrawText(Line, GetLineStart(Index), Style, Colour, ETextEmoji::InTheirColours);
    }
}

REFLECT(UTextBlock) {
    FIELDS(Text, Font, Justification, bAutoWrap, WrapTextAt, WrappingPolicy, MinDesiredWidth, bUpperCase, bShrinksToFit,
           ShadowColor, ShadowOffset);
    FUNCTIONS(GetText, SetText, SetFontSize, GetShownFontSize);
}
