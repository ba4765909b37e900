#pragma once

#include "UI/Widget.h"

DECLARE_ENUM(ETextJustify, Left, Center, Right);

/// What happens to a word that is wider than a line: it stays whole, or it is broken between two letters.
DECLARE_ENUM(ETextWrappingPolicy, DefaultWrapping, AllowPerCharacterWrapping);

/// Text in the widget's colour, centred vertically. Text that does not fit its room is set smaller instead of cut off;
/// a single line that is still too wide at the smallest size ends in an ellipsis after the last letters that fit.
/// A text that keeps its size is cut so at once; a line being typed into keeps its size, and shows its end.
class UTextBlock : public UWidget {
    DECLARE_CLASS(UTextBlock, UWidget)
public:
    const FText& GetText() const { return Text; }
    void SetText(const FText& InText) { Text = InText; }
    void SetFontSize(float Size) { Font.Size = Size; }
    /// The size that the text was last laid out at, which is smaller than its font's where it was set to fit.
    float GetShownFontSize() const { return m_Fitted.Font.Size; }

    FText Text;
    FFontStyle Font;
    ETextJustify Justification = ETextJustify::Left;
    /// Breaks lines between words. A line feed always breaks.
    bool bAutoWrap = false;
    /// Above 0, lines break at this width even if there is more room, and even without bAutoWrap.
    float WrapTextAt = 0;
    float MinDesiredWidth = 0;
    ETextWrappingPolicy WrappingPolicy = ETextWrappingPolicy::DefaultWrapping;
    bool bUpperCase = false;
    /// Set smaller to fit its room before it is cut; false keeps the font's size.
    bool bShrinksToFit = true;
    FLinearColor ShadowColor{0, 0, 0, 0};
    FVector2D ShadowOffset{0, 2};

protected:
    FVector2D MeasureContent(const FLayoutPass& Pass, float AvailableWidth) override;
    void ArrangeContent(const FLayoutPass& Pass) override;
    void PaintSelf(IPainter& Painter, const FPaintState& State) override;
    bool ColoursItself() const override { return true; }
    virtual FString GetShownText() const;
    /// Whether a line too wide for its room may end in an ellipsis; a line being typed into shows its end instead.
    virtual bool MayShortenLines() const { return true; }
    /// Where the last line ends, at the height of its middle.
    FVector2D GetEndOfText() const;

private:
    struct FLine {
        FString Text;
        float Width = 0;
    };
    /// Text broken into lines, with what it was made from so that it is measured again only when that changes.
    struct FParagraph {
        FString Source;
        FFontStyle Font;
        float WrapWidth = -1;
        const ITextMeasurer* Measurer = nullptr;
        std::vector<FLine> Lines;
        FVector2D Size{0, 0};
    };

    const FParagraph& Typeset(ITextMeasurer& Measurer, FParagraph& Cache, float FontSize, float AvailableWidth) const;
    FVector2D GetLineStart(size_t Index) const;

    FParagraph m_Measured;
    FParagraph m_Fitted;
    FVector2D m_FittedRoom{-1, -1};
    float m_FittedFromSize = 0;
};
