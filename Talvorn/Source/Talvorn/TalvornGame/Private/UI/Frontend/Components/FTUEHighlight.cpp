/*
 * Holds the settings of a tutorial highlight, whose outline margin also becomes the widget's own
 * Margin, and recognises a tutorial call mark by class alone.
 */
#include "UI/Frontend/Components/FTUEHighlight.h"

REFLECT(UFTUEHighlight) {
    FIELDS(HighlightType, FillPercent, OutlineMargin);
    FUNCTIONS(SetDefaults);
}

void UFTUEHighlight::SetDefaults(FName InHighlightType, float InFillPercent, const FMargin& InOutlineMargin) {
    HighlightType = InHighlightType;
    FillPercent = InFillPercent;
    OutlineMargin = InOutlineMargin;
    Margin = InOutlineMargin;
}

REFLECT(UTutorialCallMark) {}

bool IsTutorialCall(const UWidget& Widget) {
    return Widget.IsA<UTutorialCallMark>();
}
