/*
 * Shows one day of a reward calendar: its reward, whether it is done and whether it is today.
 * SetData fills a live widget, and PlayCompletionAnimation leads to OnCompletionAnimationFinished
 * with or without an animation.
 */
#include "UI/Frontend/Components/CalendarDateItem.h"

#include "Catalogue/ItemData.h"
#include "OnlineData/MainMenuData.h"
#include "UI/Frontend/Components/RewardItemContainer.h"
#include "UI/Image.h"
#include "UI/WidgetAnimation.h"

REFLECT(UCalendarDateItem) {
    FIELDS(CompletionDelegate, mRewardContainer, CheckMarkImage, mHighlightImage, mClaimedAnim, mDayCompleteAnim,
           mData);
    FUNCTIONS(PlayCompletionAnimation, OnCompletionAnimationFinished);
}

void UCalendarDateItem::SetData(UItemData* Data) {
    // An item of any other class becomes null here, and the widget keeps its old look.
    mData = Cast<UCalendarDateData>(Data);
    if (mData && IsLive()) FillOut();
}

UItemData* UCalendarDateItem::GetData() const {
    return mData;
}

void UCalendarDateItem::FillOut() {
    if (mData->ItemData && mRewardContainer) mRewardContainer->SetData(mData->ItemData);
    if (mData->DayComplete) PlayAnimation(mClaimedAnim);
    if (mData->isCurrentDay) {
        if (mHighlightImage) mHighlightImage->SetOpacity(1.0f);
        // Today's highlight takes the place of the reward's own background.
        if (mRewardContainer && mRewardContainer->mBackground) mRewardContainer->mBackground->SetShown(false);
    }
}

void UCalendarDateItem::PlayCompletionAnimation() {
    // Without its animation the day is done at once.
    if (!mDayCompleteAnim) return OnCompletionAnimationFinished();
    // The old binding goes first, so playing the animation again does not report its end twice.
    mDayCompleteAnim->OnAnimationFinished.RemoveAll(this);
    mDayCompleteAnim->OnAnimationFinished.Add(this, &UCalendarDateItem::OnCompletionAnimationFinished);
    PlayAnimation(mDayCompleteAnim);
}
