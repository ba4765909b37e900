#include "UI/Frontend/Components/CalendarDateItem.h"

#include "OnlineData/MainMenuData.h"
#include "UI/Frontend/Components/ItemData.h"
#include "UI/Frontend/Components/RewardItemContainer.h"
#include "UI/WidgetAnimation.h"

REFLECT(UCalendarDateItem) {
    FIELDS(mRewardContainer, mHighlightImage, mClaimedAnim, mDayCompleteAnim);
}

void UCalendarDateItem::SetData(const UCalendarDateData& Data) {
    if (Data.ItemData) mRewardContainer->SetData(Data.ItemData);
    if (Data.DayComplete) PlayAnimation(mClaimedAnim);
    if (Data.isCurrentDay) mHighlightImage->SetOpacity(1.0f);
}

void UCalendarDateItem::PlayCompletionAnimation() {
    mDayCompleteAnim->OnAnimationFinished.Add(this, &UCalendarDateItem::OnCompletionAnimationFinished);
    PlayAnimation(mDayCompleteAnim);
}
