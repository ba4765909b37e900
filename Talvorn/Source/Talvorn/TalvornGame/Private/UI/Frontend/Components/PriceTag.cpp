/*
 * Shows a price as text, with a currency icon beside it when the price is in a currency. Both the
 * tag and the icon store what they are given and apply it when they are in a container.
 */
#include "UI/Frontend/Components/PriceTag.h"

#include "App/TalvornGameInstance.h"
#include "Store/Price.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetManager.h"

void UCurrencyIcon::NativeConstruct() {
    Super::NativeConstruct();
    SetCurrencyType(mCurrencyType);
}

void UCurrencyIcon::SetCurrencyType(ECurrencyType currencyType) {
    mCurrencyType = currencyType;
    // The type is remembered even when it cannot be drawn yet, and NativeConstruct passes it in
    // again. Invalid leaves the current picture untouched.
    if (mCurrencyType == ECurrencyType::Invalid || !mImage || !GetContainer()) return;
    mImage->SetBrushFromTexture(UTalvornGameInstance::Get()->GetUIAssetMgr()->GetCurrencyIcon(mCurrencyType));
}

void UPriceTag::SetData(UPrice* Price) {
    mData = Price;
    if (GetContainer()) FillOut();
}

void UPriceTag::FillOut() {
    // The cast gives null both for no price and for a price of another kind. Such another kind
    // still shows its text, just without the icon; with no price both are hidden.
    const auto* InCurrency = Cast<UCurrencyPrice>(mData.Get());
    mCurrencyIconContainer->SetShown(InCurrency != nullptr);
    mAmtText->SetShown(mData != nullptr);
    if (InCurrency) mCurrencyIcon->SetCurrencyType(InCurrency->CurrencyType);
    if (mData) mAmtText->SetText(mData->GetPriceText());
}

REFLECT(UCurrencyIcon) {
    FIELDS(mCurrencyType, mImage);
    FUNCTIONS(SetCurrencyType);
}

REFLECT(UPriceTag) {
    FIELDS(BackerIsVisible, mData, mCurrencyIcon, mAmtText, mCurrencyIconContainer);
    FUNCTIONS(SetData);
}
