#pragma once

#include "UI/Frontend/Components/ComponentBase.h"
#include "UI/Services/TextFormatting.h"
#include "UI/TextBlock.h"

/// The frontend's text widget: one text block, with setters that format their value. Without the block they do nothing.
class UQuorlTextWidget : public UComponentBase {
    DECLARE_CLASS(UQuorlTextWidget, UComponentBase)
public:
    FText GetText() const;
    void SetText(const FText& InText);
    void SetTextFromInt(int32 InInt, EQuorlTextFormattingInt Formatting = EQuorlTextFormattingInt::None);
    void SetTextFromFloat(float InFloat, EQuorlTextFormattingFloat Formatting = EQuorlTextFormattingFloat::None);
    void SetTextFromDate(FDateTime InDate);
    void SetTextFromTime(FDateTime InTime);
    void SetTextFromDateTime(FDateTime InDateTime);
    void SetTextFromTimespan(FTimespan InTimespan,
                             EQuorlTextFormattingTimespan Formatting = EQuorlTextFormattingTimespan::None);

    void SetAutoWrapText(bool InAutoWrapText);
    void SetJustification(ETextJustify InJustification);
    void SetMargin(const FMargin& InMargin);
    void SetMinDesiredWidth(float InMinDesiredWidth);
    void SetShadow(const FLinearColor& InShadowColorAndOpacity);
    void SetWrappingPolicy(ETextWrappingPolicy Policy);
    void SetWrapTextAt(float InWrapTextAt);

    TObjectPtr<UTextBlock> MyTextBlock;

protected:
    /// Screens are full of these, and none of them needs its script ticked.
    void NativeTick(const FGeometry&, float) override {}
    bool CanTick() const override { return false; }
};
