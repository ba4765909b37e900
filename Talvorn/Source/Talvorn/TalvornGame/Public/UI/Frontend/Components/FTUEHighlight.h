#pragma once

#include "UI/Image.h"
#include "UI/UserWidget.h"

/// The frame that a tutorial puts around what the player is to touch next. Its layout draws it by HighlightType and
/// FillPercent, and animates it in and out.
class UFTUEHighlight : public UUserWidget {
    DECLARE_CLASS(UFTUEHighlight, UUserWidget)
public:
    /// The outline margin becomes the frame's margin in the widget that it covers.
    void SetDefaults(FName InHighlightType, float InFillPercent, const FMargin& InOutlineMargin);

    SCRIPT_EVENT(TutorialIntro, void());
    SCRIPT_EVENT(TutorialOutro, void());

    /// What is framed, such as "SkillButton".
    FName HighlightType;
    /// How strongly the frame tints what it covers, from 0 to 1.
    float FillPercent = 0.0f;
    FMargin OutlineMargin;
};

/// The mark that a menu lights on the control a tutorial asks the player to press, and the glow of a frame's layout.
class UTutorialCallMark : public UImage {
    DECLARE_CLASS(UTutorialCallMark, UImage)
};

/// A tutorial's mark or the glow of its frame: what the tutorial's bubble speaks of, and so must never hide while it
/// is shown.
bool IsTutorialCall(const UWidget& Widget);
