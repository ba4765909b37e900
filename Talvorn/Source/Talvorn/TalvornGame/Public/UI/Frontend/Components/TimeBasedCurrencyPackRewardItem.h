#pragma once

#include "UI/UserWidget.h"

class UCurrencyRewardTag;
class UImage;
class UQuorlTextWidget;
class UTimeBasedCurrencyPackRewardAndData;

/// What one of the player's time-based currency packs pays today, and for how many days more.
class UTimeBasedCurrencyPackRewardItem : public UUserWidget {
    DECLARE_CLASS(UTimeBasedCurrencyPackRewardItem, UUserWidget)
public:
    void FillOut();

    TObjectPtr<UQuorlTextWidget> mTimeBasedCurrencyPackTitleTxt;
    TObjectPtr<UQuorlTextWidget> mActiveDaysLeft;
    TObjectPtr<UImage> mCurrencyPackImg;
    TObjectPtr<UCurrencyRewardTag> mCurrencyRewardTag;
    /// {0} is the number of whole days left.
    FText mActiveCoolDownText;
    /// Set by the daily login menu, which fills the row once it sits in a panel.
    TObjectPtr<UTimeBasedCurrencyPackRewardAndData> mData;

protected:
    void NativeConstruct() override;
};
