#pragma once

#include "GameEnums.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UImage;
class UPrice;
class UQuorlTextWidget;

class UCurrencyIcon : public UComponentBase {
    DECLARE_CLASS(UCurrencyIcon, UComponentBase)
public:
    /// Invalid leaves the picture as it is.
    void SetCurrencyType(ECurrencyType currencyType);

    ECurrencyType mCurrencyType = ECurrencyType::Invalid;
    TObjectPtr<UImage> mImage;

protected:
    void NativeConstruct() override;
};

/// An amount, beside its currency's icon unless it is real money. Without a price it shows nothing.
class UPriceTag : public UComponentBase {
    DECLARE_CLASS(UPriceTag, UComponentBase)
public:
    void SetData(UPrice* Price);
    void FillOut();

    bool BackerIsVisible = false;
    TObjectPtr<UPrice> mData;
    TObjectPtr<UCurrencyIcon> mCurrencyIcon;
    TObjectPtr<UQuorlTextWidget> mAmtText;
    TObjectPtr<UWidget> mCurrencyIconContainer;

protected:
    void NativeConstruct() override {}
};
