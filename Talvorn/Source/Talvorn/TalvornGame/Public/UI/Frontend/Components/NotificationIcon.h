#pragma once

#include "UI/Frontend/Components/ComponentBase.h"

class UImage;
class UQuorlTextWidget;

/// A badge that shows a plain marker or a count.
class UNotificationIcon : public UComponentBase {
    DECLARE_CLASS(UNotificationIcon, UComponentBase)
public:
    void Show() { SetVisibility(EVisibility::HitTestInvisible); }
    void Hide() { SetVisibility(EVisibility::Collapsed); }
    /// Below 1 it hides the badge.
    void ShowNumber(int32 num);

    int32 MaxNotifications = 9;

protected:
    void NativeConstruct() override;

private:
    TObjectPtr<UImage> mStarImg;
    TObjectPtr<UQuorlTextWidget> mNumberTxt;
};
