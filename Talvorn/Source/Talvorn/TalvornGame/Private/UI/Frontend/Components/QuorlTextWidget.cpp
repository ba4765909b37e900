/*
 * Wraps a text block and offers setters for numbers, dates, times and styles. The value setters
 * turn their input into text and end in SetText, which is the one place that writes it. Integers
 * and timespans use the game's UI utilities for special formats and fall back to plain formatting
 * without them. When the text block is missing, calls do nothing and the value is not kept for
 * later.
 */
#include "UI/Frontend/Components/QuorlTextWidget.h"

#include "App/TalvornGameInstance.h"
#include "UI/Services/UIUtilities.h"

REFLECT(UQuorlTextWidget) {
    FIELDS(MyTextBlock);
    FUNCTIONS(GetText, SetAutoWrapText, SetJustification, SetMargin, SetMinDesiredWidth, SetShadow, SetText,
              SetTextFromDate, SetTextFromDateTime, SetTextFromFloat, SetTextFromInt, SetTextFromTime,
              SetTextFromTimespan, SetWrappingPolicy, SetWrapTextAt);
}

namespace {

// Null when there is no game instance, which lets the setters fall back to formatting that does
// not need one.
const UIUtilities* FindUtilities() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? Game->GetUiUtils() : nullptr;
}

}  // namespace

FText UQuorlTextWidget::GetText() const {
    // Gives an empty text when there is no text block.
    return MyTextBlock ? MyTextBlock->GetText() : FText();
}

void UQuorlTextWidget::SetText(const FText& InText) {
    if (MyTextBlock) MyTextBlock->SetText(InText);
}

void UQuorlTextWidget::SetTextFromInt(int32 InInt, EQuorlTextFormattingInt Formatting) {
    const UIUtilities* Utilities = FindUtilities();
    // The fallback drops the requested format and prints the plain number.
    SetText(Utilities ? Utilities->GetFormattedTextInt(InInt, Formatting) : FText::AsNumber(InInt));
}

void UQuorlTextWidget::SetTextFromFloat(float InFloat, EQuorlTextFormattingFloat Formatting) {
    const bool bPercent = Formatting == EQuorlTextFormattingFloat::Percentage;
    // A percentage expects a fraction: 0.125 becomes 12.5%, with at most two decimals. Other
    // formats print the number as it is.
    SetText(bPercent ? FText::AsPercent(InFloat, {.MaximumFractionalDigits = 2}) : FText::AsNumber(InFloat));
}

void UQuorlTextWidget::SetTextFromDate(FDateTime InDate) {
    SetText(FText::AsDate(InDate));
}

void UQuorlTextWidget::SetTextFromTime(FDateTime InTime) {
    SetText(FText::AsTime(InTime));
}

void UQuorlTextWidget::SetTextFromDateTime(FDateTime InDateTime) {
    SetText(FText::AsDateTime(InDateTime));
}

void UQuorlTextWidget::SetTextFromTimespan(FTimespan InTimespan, EQuorlTextFormattingTimespan Formatting) {
    // None needs no utilities, so it skips the lookup and takes the same plain path as a missing
    // game instance.
    const UIUtilities* Utilities = Formatting == EQuorlTextFormattingTimespan::None ? nullptr : FindUtilities();
    SetText(Utilities ? Utilities->GetFormattedTextTimespan(InTimespan, Formatting) : FText::AsTimespan(InTimespan));
}

// This and the style setters below write straight into the text block's fields. They do not touch
// the text.
void UQuorlTextWidget::SetAutoWrapText(bool InAutoWrapText) {
    if (MyTextBlock) MyTextBlock->bAutoWrap = InAutoWrapText;
}

void UQuorlTextWidget::SetJustification(ETextJustify InJustification) {
    if (MyTextBlock) MyTextBlock->Justification = InJustification;
}

void UQuorlTextWidget::SetMargin(const FMargin& InMargin) {
    if (MyTextBlock) MyTextBlock->Margin = InMargin;
}

void UQuorlTextWidget::SetMinDesiredWidth(float InMinDesiredWidth) {
    if (MyTextBlock) MyTextBlock->MinDesiredWidth = InMinDesiredWidth;
}

void UQuorlTextWidget::SetShadow(const FLinearColor& InShadowColorAndOpacity) {
    if (MyTextBlock) MyTextBlock->ShadowColor = InShadowColorAndOpacity;
}

void UQuorlTextWidget::SetWrappingPolicy(ETextWrappingPolicy Policy) {
    if (MyTextBlock) MyTextBlock->WrappingPolicy = Policy;
}

void UQuorlTextWidget::SetWrapTextAt(float InWrapTextAt) {
    if (MyTextBlock) MyTextBlock->WrapTextAt = InWrapTextAt;
}
