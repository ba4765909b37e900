#pragma once

#include "Catalogue/Rewards.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UCurrencyIcon;
class UQuorlTextWidget;

/// An amount of a currency, beside its icon.
class UCurrencyRewardTag : public UComponentBase {
    DECLARE_CLASS(UCurrencyRewardTag, UComponentBase)
public:
    /// Shown at once when the tag is on screen, else at its construction.
    void SetData(const FCurrencyReward& Reward);

    TObjectPtr<UCurrencyIcon> mCurrencyIcon;
    TObjectPtr<UQuorlTextWidget> mAmountTxt;

protected:
    void NativeConstruct() override;

private:
    void FillOut();

    std::optional<FCurrencyReward> m_Reward;
};
