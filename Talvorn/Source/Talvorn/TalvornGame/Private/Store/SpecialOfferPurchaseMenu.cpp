/*
 * Shows one special offer with its texts, price, preview of contents and countdown, and sells it.
 * The offer arrives in the menu's cached state, and without it the menu leaves again. A purchase
 * runs from OnPurchaseClick through a confirmation popup to Confirm and then OnPurchaseComplete,
 * which hands over the rewards. The offer can run out at any point on the way, so HasEnded is
 * asked in the tick, at the click and again at the confirmation, and bEnded keeps the answer once
 * EndOffer has run.
 */
#include "Store/SpecialOfferPurchaseMenu.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "Store/StoreItemLibrary.h"
#include "Store/StoreReplies.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Menus/RewardMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"

#include <algorithm>

REFLECT(USpecialOfferPurchaseMenu) {
    FIELDS(mSpecialOfferData, mTitleTxtLine1, mTitleTxtLine2, mDescTxt, mPreviewContainer, mPurchaseBtn,
           mExpirationTimerTxt, mPaddingBetweenPreviewItems);
    FUNCTIONS(OnPurchaseClick);
}

namespace {

constexpr const char* IntroGate = "OFFER APPEARING ANIM";
constexpr const char* PurchasingGate = "Purchasing Special Offer";

}  // namespace

// From one day up only whole days count: 49 hours gives 2 with DaysText, and 30 hours gives 1 with
// DayText. Below a day the span is shown as a running time.
FText FormatOfferTimeLeft(FTimespan Remaining, const FText& DayText, const FText& DaysText) {
    if (Remaining < FTimespan::FromDays(1)) return FText::AsTimespan(Remaining);
    const int32 Days = Remaining.GetDays();
    return FText::Format(FText::FromString("{0} {1}"), FText::AsNumber(Days), Days == 1 ? DayText : DaysText);
}

void USpecialOfferPurchaseMenu::NativeConstruct() {
    bCleanUpStoreSceneOnExit = true;
    mPurchaseBtn->OnClickedCallback = {this, &USpecialOfferPurchaseMenu::OnPurchaseClick};
    const auto* State = Cast<USpecialOfferPurchaseCachedState>(mMenuCachedState);
    mSpecialOfferData = State ? State->SpecialOfferData : nullptr;
    if (!mSpecialOfferData || !mSpecialOfferData->StoreItemData) {
        // The base construction still runs before the menu leaves, so it is left in a fully built
        // state.
        Super::NativeConstruct();
        PostAddedToViewport();
        return LeaveWithNothingToSell();
    }

    // Loads on the spot, as the texts are needed now. Without an asset the three texts are set
    // empty, so nothing from the layout shows through.
    const USpecialOfferDataAsset* Asset = mSpecialOfferData->DataAssetRef.LoadSynchronous();
    mTitleTxtLine1->SetText(Asset ? Asset->TitleLine1 : FText());
    mTitleTxtLine2->SetText(Asset ? Asset->TitleLine2 : FText());
    mDescTxt->SetText(Asset ? Asset->Description : FText());
    if (UPrice* Price = mSpecialOfferData->StoreItemData->Price) {
        mPurchaseBtn->SetPriceTagData(Price);
    } else {
        // An offer without a price still shows its contents but cannot be bought; OnPurchaseClick
        // turns a null price away as well.
        mPurchaseBtn->SetIsEnabled(false);
        mPurchaseBtn->SetVisibility(EVisibility::Hidden);
    }
    StageChest(mSpecialOfferData, IntroGate);

    // The preview comes from the offer's loot table and is for show only. What the player receives
    // is the list in the purchase reply.
    UOnlineGameData::FItemCards Preview = GetOnlineGameData()->CreateSpecialOfferData(mSpecialOfferData->LootTableName);
    UIUtilities::SortCharacterCards(Preview);
    mPreviewContainer->ClearChildren();
    for (UItemData* Item : Preview) {
        // A fighter the offer gives is shown on its whole card, which a reward tile would shrink past reading.
        UItemBase* Tile = !Item                             ? nullptr
                          : Item->IsA<UCharacterCardData>() ? GetUIAssetManager()->CreateItemWidget(Item, this)
                                                            : GetUIAssetManager()->CreateRewardItemWidget(Item, this);
        // An entry without a tile also skips its spacer, so the row shows no double gap.
        if (!Tile) continue;
        mPreviewContainer->AddChild(Tile);
        auto* Gap = NewObject<USpacer>(this);
        Gap->Width = mPaddingBetweenPreviewItems;
        mPreviewContainer->AddChild(Gap);
    }
    Super::NativeConstruct();
    PostAddedToViewport();
    ListenToDragPad();
}

void USpecialOfferPurchaseMenu::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    const FDateTime Now = GetOrvexServerTime();
    if (!mSpecialOfferData) return;
    // An offer that ended while the game was away reads as over, not as the time it had left when it went.
    const FTimespan Left = std::max(mSpecialOfferData->ExpirationTime - Now, FTimespan());
    if (mExpirationTimerTxt) {
        const UTalvornGameInstance& Game = *GetTalvornGameInstance();
        mExpirationTimerTxt->SetText(
            FormatOfferTimeLeft(Left, Game.GetText("General", "Day"), Game.GetText("General", "Days")));
    }
    // Asked on each tick, so the offer closes while the player watches; EndOffer makes the
    // repeated calls harmless.
    if (HasEnded()) EndOffer();
}

// Time ends an offer only once the server clock is known, so a wrong early reading cannot close
// it. After EndOffer the answer stays true, whatever the clock says.
bool USpecialOfferPurchaseMenu::HasEnded() const {
    bool bClockKnown = false;
    const FDateTime Now = GetOrvexServerTime(&bClockKnown);
    // An offer without an end runs until the store takes it away.
    const bool bEnds = mSpecialOfferData && mSpecialOfferData->ExpirationTime != FDateTime();
    return bEnded || (bClockKnown && bEnds && Now >= mSpecialOfferData->ExpirationTime);
}

void USpecialOfferPurchaseMenu::EndOffer() {
    // The exchange returns the old value: the first call gets false and goes on, later ones get
    // true and stop here.
    if (std::exchange(bEnded, true)) return;
    // Its Buy goes grey, and a confirmation that is up goes with the offer.
    mPurchaseBtn->SetIsEnabled(false);
    if (UStorePopup* Confirmation = mConfirmation.Get()) {
        // A confirmation that has not reached Shown is left alone. If it comes up later and is
        // accepted, Confirm finds the offer ended and does not buy.
        if (Confirmation->GetBuildState() >= EMenuBuildState::Shown) Confirmation->CancelPopup();
    }
}

void USpecialOfferPurchaseMenu::OnPurchaseClick(UMenuButton*) {
    UPrice* Price =
        mSpecialOfferData && mSpecialOfferData->StoreItemData ? mSpecialOfferData->StoreItemData->Price.Get() : nullptr;
    // The order matters: the null test keeps CheckAffordable from being handed a missing price,
    // and an ended offer is turned away before affordability comes up.
    if (!Price || HasEnded() || !CheckAffordable(Price)) return;
    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = Price;
    Data->NameText = mSpecialOfferData->GetDisplayText();
    Data->DescriptionText = mTitleTxtLine2->GetText();
    Popup->SetStorePopupData(Data);
    Popup->OnPurchaseConfirmed.Add(this, &USpecialOfferPurchaseMenu::Confirm);
    // Remembered so that EndOffer can find the popup and cancel it.
    mConfirmation = Popup;
    GetPopupManager()->AddPopupToQueue(Popup);
}

void USpecialOfferPurchaseMenu::Confirm() {
    // Confirmed in the moment that the offer ended, or shown only after it had.
    if (HasEnded()) return EndOffer();
    GetMenuManager()->BroadcastVisibilityEvent(false);
    ShowLoadingScreen();
    SetInputEnabled(false, PurchasingGate);

    UTalvornGameInstance& Game = *GetTalvornGameInstance();
    // Taken before the purchase, so that a character who was already owned is not revealed as new.
    mTempRewardCachedState = NewObject<URewardMenuCachedState>();
    mTempRewardCachedState->RememberOwnedCharacters(Game);
    // The stock as this menu saw it before the purchase.
    const bool bWasLastOne = mSpecialOfferData->StoreItemData->StoreInventoryNum == 1;
    Game.m_StoreItemLibrary->BeginItemPurchase(
        mSpecialOfferData->UniqueKey, EStoreType::Main, false,
        {this, [this, bWasLastOne](bool bSuccess, const FStorePurchaseData& Purchase) {
             OnPurchaseComplete(bSuccess, Purchase, bWasLastOne);
         }});
}

void USpecialOfferPurchaseMenu::OnPurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase,
                                                   bool bWasLastOne) {
    // Input and loading screen are restored on success and failure alike, before the result
    // decides what follows.
    HideLoadingScreen();
    SetInputEnabled(true, PurchasingGate);
    if (!bSuccess || !mTempRewardCachedState) return ShowPurchaseFailed(Purchase);
    mTempRewardCachedState->ChestItemData = mSpecialOfferData;
    for (UItemData* Reward : Purchase.Rewards) {
        // Null rewards are left out, so the reward state lists only real items.
        if (Reward) mTempRewardCachedState->ItemDataArr.push_back(Reward);
    }
    // With a stock of 1 before the purchase this passes false, and with 3 it passes true.
    HandOver(!bWasLastOne);
}
