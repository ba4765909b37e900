/*
 * Shows a star by default and swaps it for a capped count when ShowNumber gets one.
 */
#include "UI/Frontend/Components/NotificationIcon.h"

#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"

REFLECT(UNotificationIcon) {
    FIELDS(MaxNotifications, mStarImg, mNumberTxt);
    FUNCTIONS(Show, Hide, ShowNumber);
}

void UNotificationIcon::ShowNumber(int32 num) {
    // Zero and negative counts hide the icon.
    if (num < 1) return Hide();
    Show();
    mNumberTxt->SetVisibility(EVisibility::HitTestInvisible);
    // With a maximum of 9, a count of 9 reads "9" and 12 reads "9+".
    mNumberTxt->SetText(
        FText::FromString(num > MaxNotifications ? fmt::format("{}+", MaxNotifications) : std::to_string(num)));
    mStarImg->SetVisibility(EVisibility::Collapsed);
}

void UNotificationIcon::NativeConstruct() {
    Super::NativeConstruct();
    Hide();
    mNumberTxt->SetVisibility(EVisibility::Collapsed);
    mStarImg->SetVisibility(EVisibility::HitTestInvisible);
}
