/*
 * Shows one chest with its possible contents and sells it singly or in bulk. The chest comes from
 * the cached menu state, and without one the menu leaves at once. A click goes through a price
 * check and a confirmation popup before Confirm starts the purchase behind a loading screen with
 * input off. The completion handler undoes both, then either reports the failure or fills the
 * reward state created in Confirm and hands over. The chest tutorial changes the store used and
 * turns off buying again.
 */
#include "Store/ChestPurchaseMenu.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "Store/StoreItemLibrary.h"
#include "Store/StoreReplies.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Menus/RewardMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Panels.h"
#include "UI/Scene/StoreLevelScriptActor.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"

REFLECT(UChestPurchaseMenu) {
    FIELDS(mNameTxt, mDescTxt, mPurchaseSingleBtn, mPurchaseMultipleBtn, mPossibleItemBox, mBulkPurchaseDesc,
           mBulkPurchaseDescContainer, mCategoryWidgetBlueprintAssetPtr, mChestData);
    FUNCTIONS(OnPurchaseSingleClick, OnPurchaseMultipleClick, OnPurchaseClickInternal, AddPossibleItemsCategory);
}

namespace {

constexpr const char* IntroGate = "CHEST APPEARING ANIM";
constexpr const char* PurchasingGate = "Purchasing Chest";

bool InChestTutorial(const UTutorialManager& Tutorials) {
    return Tutorials.GetCurrentTutorial() &&
           Tutorials.GetCurrentTutorialType() == ETutorialType::UnlockCharacterFromChest;
}

}  // namespace

void UChestPurchaseMenu::NativeConstruct() {
    bCleanUpStoreSceneOnExit = true;
    mPurchaseSingleBtn->OnClickedCallback = {this, &UChestPurchaseMenu::OnPurchaseSingleClick};
    mPurchaseMultipleBtn->OnClickedCallback = {this, &UChestPurchaseMenu::OnPurchaseMultipleClick};

    const auto* State = Cast<UChestPurchaseCachedState>(mMenuCachedState);
    // A missing state, or one of another type, casts to null and takes the early way out below.
    mChestData = State ? State->ChestData : nullptr;
    if (!mChestData || !mChestData->StoreItemData) {
        // Nothing to sell: the store stays as it was.
        Super::NativeConstruct();
        PostAddedToViewport();
        return LeaveWithNothingToSell();
    }

    const UChestDataAsset* Asset = mChestData->DataAssetRef.LoadSynchronous();
    mNameTxt->SetText(Asset ? Asset->Title : FText());
    mDescTxt->SetText(Asset ? Asset->Description : FText());
    const bool bBulkText = Asset && !Asset->BulkPurchaseTagDescription.IsEmpty();
    // Hidden keeps the container's place in the layout, so the rest of the menu doesn't shift when
    // there is no bulk text.
    mBulkPurchaseDescContainer->SetVisibility(bBulkText ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
    if (bBulkText) mBulkPurchaseDesc->SetText(Asset->BulkPurchaseTagDescription);

    for (const bool bBulk : {false, true}) {
        UCommonButtonWithPriceTag* Button = bBulk ? mPurchaseMultipleBtn.Get() : mPurchaseSingleBtn.Get();
        // A null price means the chest isn't sold that way. With AllowBulkPurchasing off, the
        // second pass gets null and hides the multiple button, while the single one keeps its
        // price tag.
        UPrice* Price = GetPrice(bBulk);
        if (Price) {
            Button->SetPriceTagData(Price);
        } else {
            Button->SetIsEnabled(false);
            Button->SetVisibility(EVisibility::Hidden);
        }
    }

    ShowPossibleItems();
    StageChest(mChestData, IntroGate);
    Super::NativeConstruct();
    PostAddedToViewport();
    ListenToDragPad();
}

// Used for the price tags and again on a click, so the price shown and the price checked follow
// the same rule.
UPrice* UChestPurchaseMenu::GetPrice(bool bPurchasedInBulk) const {
    UStoreItemData* Item = mChestData ? mChestData->StoreItemData.Get() : nullptr;
    if (!Item) return nullptr;
    if (!bPurchasedInBulk) return Item->Price;
    return Item->AllowBulkPurchasing ? Item->GetBulkPrice() : nullptr;
}

void UChestPurchaseMenu::ShowPossibleItems() {
    if (mPossibleItemBox) mPossibleItemBox->ClearChildren();
    UOnlineGameData::FItemCards Items = GetOnlineGameData()->CreateSpecialOfferData(mChestData->LootTableName);
    // Sorting has to come before the widgets are made, since they are added to the box in this
    // order.
    UIUtilities::SortCharacterCards(Items);
    for (UItemData* Item : Items) {
        if (Item) AddPossibleItemsCategory(GetUIAssetManager()->CreateRewardItemWidget(Item, this));
    }
}

void UChestPurchaseMenu::AddPossibleItemsCategory(UWidget* categoryTextList) {
    if (mPossibleItemBox && categoryTextList) mPossibleItemBox->AddChild(categoryTextList);
}

void UChestPurchaseMenu::OnPurchaseClickInternal(bool bPurchasedInBulk) {
    UPrice* Price = GetPrice(bPurchasedInBulk);
    // Nothing is bought in this method; it ends by queueing a popup, and the purchase starts only
    // when that is confirmed.
    if (!Price || !CheckAffordable(Price)) return;

    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    const UChestDataAsset* Asset = mChestData->DataAssetRef.LoadSynchronous();
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = Price;
    Data->NameText = Asset ? Asset->Title : FText();
    Data->DescriptionText = Asset ? Asset->Description : FText();
    Popup->SetStorePopupData(Data);
    // The choice is captured by value, because the popup is answered after this call has returned.
    Popup->OnPurchaseConfirmed.Add(this, [this, bPurchasedInBulk] { Confirm(bPurchasedInBulk); });
    GetPopupManager()->AddPopupToQueue(Popup);
}

void UChestPurchaseMenu::Confirm(bool bPurchasedInBulk) {
    GetMenuManager()->BroadcastVisibilityEvent(false);
    ShowLoadingScreen();
    // Input is turned off under a named gate, and OnPurchaseComplete must use the same name to
    // turn it on again.
    SetInputEnabled(false, PurchasingGate);

    UTalvornGameInstance& Game = *GetTalvornGameInstance();
    mTempRewardCachedState = NewObject<URewardMenuCachedState>();
    // Has to run before the purchase begins, so that it reflects the player's characters without
    // the new rewards.
    mTempRewardCachedState->RememberOwnedCharacters(Game);
    const EStoreType Store = InChestTutorial(*GetTutorialManager()) ? EStoreType::Tutorial : EStoreType::Main;
    Game.m_StoreItemLibrary->BeginItemPurchase(
        mChestData->UniqueKey, Store, bPurchasedInBulk,
        {this, [this, bPurchasedInBulk](bool bSuccess, const FStorePurchaseData& Purchase) {
             OnPurchaseComplete(bSuccess, Purchase, bPurchasedInBulk);
         }});
}

void UChestPurchaseMenu::OnPurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase, bool bPurchasedInBulk) {
    // Undone before the result is looked at, so a failed purchase also gives the player the menu
    // back.
    HideLoadingScreen();
    SetInputEnabled(true, PurchasingGate);
    if (!bSuccess || !mTempRewardCachedState) return ShowPurchaseFailed(Purchase);

    mTempRewardCachedState->ChestItemData = mChestData;
    mTempRewardCachedState->bItemWasBulkPurchased = bPurchasedInBulk;
    // The tutorial state is read again here, after the reply, and not carried over from Confirm.
    mTempRewardCachedState->bRePurchaseEnabled = !InChestTutorial(*GetTutorialManager());
    for (UItemData* Reward : Purchase.Rewards) {
        if (Reward) mTempRewardCachedState->ItemDataArr.push_back(Reward);
    }
    if (StoreLevelScriptActor) StoreLevelScriptActor->MoveToChestViewerCamera(bPurchasedInBulk, false);
    HandOver(true);
}

void UChestPurchaseMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    UPersistentMenu* Bar = GetMenuManager()->GetPersistentMenu();
    if (!Bar) return;
    // Each call sets both buttons, so a new target also clears the old hint: EMT_EditTeamMenu
    // marks home only, EMT_MainStoreMenu marks back only, and other menus mark neither.
    Bar->SetHomeButtonTutorialCTAState(TargetMenu == EMenuType::EMT_EditTeamMenu);
    Bar->SetBackButtonTutorialCTAState(TargetMenu == EMenuType::EMT_MainStoreMenu);
}
