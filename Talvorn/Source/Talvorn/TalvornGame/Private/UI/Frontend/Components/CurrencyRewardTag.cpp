/*
 * Shows a currency reward as an icon and an amount, filling in at once when live and otherwise on
 * construction.
 */
#include "UI/Frontend/Components/CurrencyRewardTag.h"

#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"

REFLECT(UCurrencyRewardTag) {
    FIELDS(mCurrencyIcon, mAmountTxt);
    FUNCTIONS(SetData);
}

void UCurrencyRewardTag::NativeConstruct() {
    Super::NativeConstruct();
    if (m_Reward) FillOut();
}

void UCurrencyRewardTag::SetData(const FCurrencyReward& Reward) {
    m_Reward = Reward;
    if (IsLive()) FillOut();
}

// Both callers make sure that m_Reward holds a value.
void UCurrencyRewardTag::FillOut() {
    if (mCurrencyIcon) mCurrencyIcon->SetCurrencyType(m_Reward->CurrencyType);
    if (mAmountTxt) mAmountTxt->SetText(FText::AsNumber(m_Reward->Amount));
}
