/*
 * Presents a calendar day as an item widget, narrowing the general item data to its own type and
 * reporting the end of its completion animation through a delegate.
 */
#pragma once

#include "UI/Frontend/Components/ItemBase.h"

class UCalendarDateData;
class UImage;
class URewardItemContainer;

/// One day of the login calendar.
class UCalendarDateItem : public UItemBase {
    DECLARE_CLASS(UCalendarDateItem, UItemBase)
public:
    /// Takes only a UCalendarDateData.
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    void PlayCompletionAnimation();
    // Hands over the item itself, so one handler can serve several days; with nothing bound it
    // does nothing.
    void OnCompletionAnimationFinished() { CompletionDelegate.ExecuteIfBound(this); }

    TDelegate<void(UCalendarDateItem*)> CompletionDelegate;
    TObjectPtr<URewardItemContainer> mRewardContainer;
    TObjectPtr<UImage> CheckMarkImage;
    TObjectPtr<UImage> mHighlightImage;
    TObjectPtr<UWidgetAnimation> mClaimedAnim;
    TObjectPtr<UWidgetAnimation> mDayCompleteAnim;
    TObjectPtr<UCalendarDateData> mData;

protected:
    void FillOut() override;
};
