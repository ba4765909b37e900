/*
 * Confirms store purchases and deals with a player who cannot pay. UStorePopup shows the item from
 * mStorePopupData; ConfirmClick then either closes and broadcasts OnPurchaseConfirmed, leaving the
 * purchase to the listeners, or opens UNotEnoughCurrencyPopup for the same price. That second
 * popup can lead on to the currency packs in the main store menu, but only after it has closed.
 * ShowPurchaseFailed reports a purchase that did not go through.
 */
#include "UI/Frontend/Popups/StorePopup.h"

#include "App/TalvornGameInstance.h"
#include "OnlineData/StoreMenuData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "Store/StoreReplies.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Services/UIAssetManager.h"

// A reason that comes with the purchase is shown as it stands, without translation; an empty one
// gives way to the general text. The game instance must exist, as it is used unchecked.
void ShowPurchaseFailed(UPopupManager& Popups, const FStorePurchaseData& Purchase) {
    const UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    Popups.ShowOKPopup(Game.GetText("ErrorsAndWarnings", "StorePurchaseFailedTitle"),
                       Purchase.Reason.empty() ? Game.GetText("ErrorsAndWarnings", "StorePurchaseFailedDesc")
                                               : FText::FromString(Purchase.Reason));
}

namespace {

/// Shows the text, or gives up its room when there is none.
void ShowOrCollapse(UQuorlTextWidget* Widget, const FText& Text) {
    if (!Widget) return;
    Widget->SetVisibility(Text.IsEmpty() ? EVisibility::Collapsed : EVisibility::SelfHitTestInvisible);
    if (!Text.IsEmpty()) Widget->SetText(Text);
}

// Builds a price object whose amount is what the player owns in the currency of the given price,
// so that a price tag can show it. Null means there is no balance to show.
UCurrencyPrice* MakeBalance(const UPlayerProfile* Profile, const UCurrencyPrice* Price) {
    if (!Profile || !Price) return nullptr;
    return UCurrencyPrice::Create(Price->CurrencyType, Profile->GetCurrency(Price->CurrencyType));
}

}  // namespace

// ---- Store popup

UPrice* UStorePopup::GetPrice() const {
    // Null until the popup has data, which the callers treat as "nothing to buy".
    return mStorePopupData ? mStorePopupData->Price.Get() : nullptr;
}

void UStorePopup::NativeConstruct() {
    Super::NativeConstruct();
    const UStorePopupData* Data = mStorePopupData;
    UPrice* Price = GetPrice();
    if (mPurchaseBtn) mPurchaseBtn->SetPriceTagData(Price);
    ShowOrCollapse(mItemNameText, Data ? Data->NameText : FText());
    ShowOrCollapse(mItemDescText, Data ? Data->DescriptionText : FText());
    // An empty button text or title leaves the widget's own wording in place.
    if (Data && !Data->PurchaseButtonText.IsEmpty() && mPurchaseBtn) mPurchaseBtn->SetText(Data->PurchaseButtonText);
    if (Data && !Data->TitleText.IsEmpty()) SetTitle(Data->TitleText);
    if (mPriceTag) {
        // A price that is not in a currency casts to null, gives no balance and so collapses the
        // tag.
        UCurrencyPrice* Balance = MakeBalance(GetPlayerProfile(), Cast<UCurrencyPrice>(Price));
        mPriceTag->SetVisibility(Balance ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
        if (Balance) mPriceTag->SetData(Balance);
        SetBalanceShown(Balance != nullptr);
    }
    PostAddedToViewport();
}

void UStorePopup::ConfirmClick() {
    UPrice* Price = GetPrice();
    // Nothing can be bought without a price, and a popup on its way out has answered already.
    if (!Price || IsClosing()) return;
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (Profile && Profile->CanAfford(Price)) {
        // Closing comes first, so the listeners run with this popup already on its way out and a
        // further click is turned away above.
        CloseMenu();
        return OnPurchaseConfirmed.Broadcast();
    }
    UPopupManager& Popups = *GetPopupManager();
    // Also reached without a profile. This popup is not closed here, so the player can return to
    // it.
    Popups.ShowHighPriorityPopup(UNotEnoughCurrencyPopup::Create(Popups, Price));
}

// ---- Not enough currency

UNotEnoughCurrencyPopup* UNotEnoughCurrencyPopup::Create(UPopupManager& Popups, UPrice* Price) {
    auto* Popup = Popups.CreatePopupAs<UNotEnoughCurrencyPopup>(EPopupType::EPT_NotEnoughCurrencyPopup);
    // A price that is not in a currency leaves this null, and the popup then shows neither a
    // balance nor a currency name.
    if (Popup) Popup->mCurrencyPrice = Cast<UCurrencyPrice>(Price);
    return Popup;
}

void UNotEnoughCurrencyPopup::NativeConstruct() {
    SetPlayerCurrency(MakeBalance(GetPlayerProfile(), mCurrencyPrice));
    if (mDescTxt) {
        const FText Currency =
            mCurrencyPrice ? GetUIAssetManager()->GetCurrencyDisplayText(mCurrencyPrice->CurrencyType) : FText();
        // The text already in the widget serves as the pattern: "Not enough {CURRENCY_TYPE}"
        // becomes "Not enough Gems" if that is the display name. The result replaces the pattern,
        // so the placeholder can be filled only once.
        mDescTxt->SetText(FText::Format(mDescTxt->GetText(), FFormatNamedArguments{{"CURRENCY_TYPE", Currency}}));
    }
    SetPlayerIsCurrentlyInStore(InvokedFromStoreMenu);
    // Confirming leads to the main store menu, so the button is of use only where that menu
    // exists.
    if (mConfirmBtn) mConfirmBtn->SetIsEnabled(GetMenuManager()->HasMenu(EMenuType::EMT_MainStoreMenu));
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UNotEnoughCurrencyPopup::OnConfirmClick(UWidget* /*btn*/) {
    if (IsClosing()) return;
    // The move to the store waits for the popup to close, so the callback must be set before
    // CloseMenu.
    OnPopupClosed = {this, &ThisClass::TransitionToCurrencyPurchase};
    OnClearQueueRequest.ExecuteIfBound();
    CloseMenu();
}

void UNotEnoughCurrencyPopup::TransitionToCurrencyPurchase() {
    auto* State = NewObject<UMainStoreMenuCachedState>();
    // The state object asks the store menu to start at the currency packs.
    State->StartingDataClass = UCurrencyPackData::StaticClass();
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_MainStoreMenu, State, bPushHistoryOnCurrencyPurchase);
}

REFLECT(UStorePopup) {
    FIELDS(mPriceTag, mPurchaseBtn, mItemNameText, mItemDescText, mDescriptionText, mStorePopupData, mItemName,
           mItemType);
    FUNCTIONS(SetStorePopupData, ConfirmClick, CancelClick, GetPrice);
}

REFLECT(UNotEnoughCurrencyPopup) {
    FIELDS(mCurrencyPrice, InvokedFromStoreMenu, mDescTxt, mConfirmBtn);
    FUNCTIONS(OnCloseClick, OnConfirmClick, SetInvokedFromStoreMenu, TransitionToCurrencyPurchase);
}
