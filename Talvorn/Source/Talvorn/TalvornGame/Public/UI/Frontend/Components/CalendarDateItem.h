#pragma once

#include "UI/Frontend/Components/ComponentBase.h"

class UCalendarDateData;
class URewardItemContainer;

/// One day of the login calendar.
class UCalendarDateItem : public UComponentBase {
    DECLARE_CLASS(UCalendarDateItem, UComponentBase)
public:
    /// The tile must be on screen.
    void SetData(const UCalendarDateData& Data);
    void PlayCompletionAnimation();

    FSimpleDelegate CompletionDelegate;

private:
    void OnCompletionAnimationFinished() { CompletionDelegate.ExecuteIfBound(); }

    TObjectPtr<URewardItemContainer> mRewardContainer;
    TObjectPtr<UWidget> mHighlightImage;
    TObjectPtr<UWidgetAnimation> mClaimedAnim;
    TObjectPtr<UWidgetAnimation> mDayCompleteAnim;
};
