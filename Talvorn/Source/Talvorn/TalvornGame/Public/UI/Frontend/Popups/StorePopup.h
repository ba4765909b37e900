#pragma once

#include "GameEnums.h"
#include "UI/Frontend/Popups/CommonPopup.h"

class UCommonButtonWithPriceTag;
class UCurrencyPrice;
class UPopupManager;
class UPrice;
class UPriceTag;
class UQuorlTextWidget;
class UStorePopupData;
struct FStorePurchaseData;

/// Tells the player that a purchase failed: in the back end's words when it said why, and that nothing was charged
/// otherwise.
void ShowPurchaseFailed(UPopupManager& Popups, const FStorePurchaseData& Purchase);

/// Asks the player to confirm a purchase. It sends nothing itself: its opener listens to OnPurchaseConfirmed.
class UStorePopup : public UCommonPopup {
    DECLARE_CLASS(UStorePopup, UCommonPopup)
public:
    /// Before the popup is shown.
    void SetStorePopupData(UStorePopupData* Data) { mStorePopupData = Data; }
    /// Closes the popup and tells the opener when the price can be paid; otherwise says what is missing.
    void ConfirmClick();
    void CancelClick() { CloseMenu(); }
    void CancelPopup() override { CancelClick(); }
    /// Null without data.
    UPrice* GetPrice() const;

    /// A price in real money has no balance to show.
    SCRIPT_EVENT(SetBalanceShown, void(bool bShown));

    /// Runs as the popup begins to close.
    TEvent<> OnPurchaseConfirmed;

protected:
    void NativeConstruct() override;

    /// The player's balance.
    TObjectPtr<UPriceTag> mPriceTag;
    TObjectPtr<UCommonButtonWithPriceTag> mPurchaseBtn;
    TObjectPtr<UQuorlTextWidget> mItemNameText;
    TObjectPtr<UQuorlTextWidget> mItemDescText;
    // For the script.
    FText mDescriptionText;
    TObjectPtr<UStorePopupData> mStorePopupData;
    FName mItemName;
    EItemType mItemType = EItemType::Currency;
};

/// Says that a price cannot be paid, and offers the currency packs of the store.
class UNotEnoughCurrencyPopup : public UCommonPopup {
    DECLARE_CLASS(UNotEnoughCurrencyPopup, UCommonPopup)
public:
    /// Null when the game has no such popup. A real-money price leaves the popup without one.
    static UNotEnoughCurrencyPopup* Create(UPopupManager& Popups, UPrice* Price);

    void OnCloseClick() { CloseMenu(); }
    void CancelPopup() override { OnCloseClick(); }
    /// Goes to the store once the popup has closed, and closes the popups below it first.
    void OnConfirmClick(UWidget* btn);
    void SetInvokedFromStoreMenu(bool invokedFromStore) { InvokedFromStoreMenu = invokedFromStore; }
    void TransitionToCurrencyPurchase();

    /// The player's balance in the missing currency; null without a price.
    SCRIPT_EVENT(SetPlayerCurrency, void(UCurrencyPrice* price));
    SCRIPT_EVENT(SetPlayerIsCurrentlyInStore, void(bool isInStore));

    /// What cannot be paid.
    TObjectPtr<UCurrencyPrice> mCurrencyPrice;
    /// False replaces the current menu by the store.
    bool bPushHistoryOnCurrencyPurchase = true;
    bool InvokedFromStoreMenu = false;

protected:
    void NativeConstruct() override;

    /// Its designed text names the currency as {CURRENCY_TYPE}.
    TObjectPtr<UQuorlTextWidget> mDescTxt;
    /// Disabled while the game has no store to go to.
    TObjectPtr<UWidget> mConfirmBtn;
};
