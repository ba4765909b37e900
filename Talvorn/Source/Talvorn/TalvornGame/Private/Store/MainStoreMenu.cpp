/*
 * Runs the store screen for two stores, main and feature, which share this class and differ by the
 * StoreType kept in the menu's cached state. The stock in mStoreMenuData is put in display order
 * and shown as tiles, one tab's item class at a time. A click on a tile claims a free chest at
 * once, opens a separate purchase menu for other chests and special offers, and otherwise leads
 * through an affordability check to a confirmation popup. Purchases and restocks answer through
 * callbacks: the starting method shows the loading screen and turns input off under a named gate,
 * and the callback undoes both first. The cached state also remembers the class last listed, so
 * refreshed data can return to the same tab.
 */
#include "Store/MainStoreMenu.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexEnvironment.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "Store/ChestPurchaseMenu.h"
#include "Store/SpecialOfferPurchaseMenu.h"
#include "Store/StoreItemLibrary.h"
#include "Store/StoreReplies.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Menus/RewardMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/StoreLevelScriptActor.h"
#include "UI/Services/UIAssetManager.h"

#include <algorithm>

REFLECT(UMainStoreMenu) {
    FIELDS(mMainStoreRefreshBtn, mFeatureStoreRefreshBtn, mMainStoreTabBar, mFeatureStoreTabBar, mPanelSwitcher,
           mGeneralItemPanel, mRestockableItemPanel, mGeneralItemBox, mRestockableItemBox, mRestockTimerTxt,
           StoreItemContainerBluePrint, CharacterShardStoreItemBluePrint, GearStoreItemBluePrint, mStoreMenuData,
           mRestockInTxt, mTempRewardCachedState, mSpecialOffersBtn, mChestsBtn, mCurrencyBtn, mCharacterShardsBtn,
           mFeatureStoreShardBtn, mFeatureStoreGearBtn, mPaddingBetweenObjects, mStoreLevelScriptActor);
    FUNCTIONS(GetStoreType, OnRefreshClicked, OnStoreRefreshEvent, GetButtonCorrespondingToItemClass, FillOutItemList);
}

namespace {

// A gate must be turned on again under the name it was turned off with. This one is closed in
// BeginPurchase and opened in OnPurchaseComplete; FreeChestGate and RestockingGate pair up in the
// same way in their own start and completion methods.
constexpr const char* PurchasingGate = "Item Purchasing";
constexpr const char* FreeChestGate = "Purchasing Free Chest";
constexpr const char* FreeChestAnimGate = "Free Chest Opening Anim";
constexpr const char* RestockingGate = "Shard Restocking";

// Gives null for a null item, an item without store data, or store data without a price, so
// callers can pass an item on unchecked and test only the result.
const UPrice* PriceOf(const UItemData* Item) {
    return Item && Item->StoreItemData ? Item->StoreItemData->Price.Get() : nullptr;
}

// An item without a price counts as not for real money, because a Cast of null gives null.
bool IsForRealMoney(const UItemData* Item) {
    return Cast<UIAPPrice>(PriceOf(Item)) != nullptr;
}

/// Packs for real money by what they give; packs for game currency by what they cost, and before the others.
bool ComesBefore(const UItemData* A, const UItemData* B) {
    // Holds only for the groups that OrderItems sorts, which are the currency packs. The
    // real-money branch reads CurrencyReward from both items, so other kinds of item must not be
    // sorted with it.
    const auto* PackA = Cast<UCurrencyPackData>(A);
    const auto* PackB = Cast<UCurrencyPackData>(B);
    // Two real-money packs that give 500 and 1200 come in that order, whatever their prices, since
    // a real-money price has no Amount to compare.
    if (IsForRealMoney(A) && IsForRealMoney(B)) return PackA->CurrencyReward.Amount < PackB->CurrencyReward.Amount;
    const UPrice* PriceA = PriceOf(A);
    const UPrice* PriceB = PriceOf(B);
    // The classes must match exactly, which is what makes the static_casts below valid. Prices of
    // 250 and 100 put the 100 first.
    if (PriceA && PriceB && PriceA->GetClass() == UCurrencyPrice::StaticClass() &&
        PriceB->GetClass() == UCurrencyPrice::StaticClass()) {
        return static_cast<const UCurrencyPrice*>(PriceA)->Amount < static_cast<const UCurrencyPrice*>(PriceB)->Amount;
    }
    // Reached for mixed pairs, which occur only in group 2: group 3 holds nothing but real-money
    // packs and group 4 none. The pack for game currency wins, and other pairs count as equal.
    return !IsForRealMoney(A) && IsForRealMoney(B);
}

/// The group of an item in the store's order; -1 for an item that the store does not show.
int32 GroupOf(const UItemData* Item) {
    // The first match decides. The timed pack is tested ahead of the plain currency pack, as one
    // that is both would otherwise land in group 3 or 4. A null item fails every Cast and ends at
    // -1.
    if (Cast<USpecialOfferData>(Item)) return 0;
    if (Cast<UChestData>(Item)) return 1;
    if (Cast<UTimeBasedCurrencyPackData>(Item)) return 2;
    if (Cast<UCurrencyPackData>(Item)) return IsForRealMoney(Item) ? 3 : 4;
    if (Cast<UCharacterShardData>(Item)) return 5;
    if (Cast<UGearCardData>(Item)) return 6;
    return -1;
}

// Free means a chest with a currency price of exactly 0. A chest without a price, or with a
// real-money price, is not free and takes the usual route.
bool IsFreeChest(const UItemData& Item) {
    const auto* Price = Cast<UCurrencyPrice>(PriceOf(&Item));
    return Cast<UChestData>(&Item) && Price && Price->Amount == 0;
}

}  // namespace

// Sorts into one bucket per group and joins the buckets again, so a list of shard, chest, offer
// comes out as offer (0), chest (1), shard (5). Items of group -1, null entries among them, are
// removed from the list for good. Running it again on its own result changes nothing.
void UMainStoreMenu::OrderItems(std::vector<TObjectPtr<UItemData>>& Items) {
    // The size is the highest group plus one. A new group in GroupOf needs a larger array here, or
    // the index below runs past the end.
    std::array<std::vector<TObjectPtr<UItemData>>, 7> Groups;
    for (UItemData* Item : Items) {
        if (const int32 Group = GroupOf(Item); Group >= 0) Groups[Group].push_back(Item);
    }
    // Only the pack groups have an order of their own. Offers, chests, shards and gear keep the
    // order they arrived in, and the stable sort does the same for packs that compare as equal.
    for (const int32 Sorted : {2, 3, 4}) std::ranges::stable_sort(Groups[Sorted], ComesBefore);
    Items.clear();
    for (const auto& Group : Groups) Items.insert(Items.end(), Group.begin(), Group.end());
}

std::span<const UMainStoreMenu::FTab> UMainStoreMenu::GetTabs(EStoreType Store) {
    // Each row ties a button's name in the tab bar to the member that holds the button and the
    // item class it lists. BindTabs writes through the member pointer and
    // GetButtonCorrespondingToItemClass reads through it, so a new tab needs only a row here and
    // its member.
    static const FTab MainTabs[] = {
        {"SpecialOffersBtn", &UMainStoreMenu::mSpecialOffersBtn, USpecialOfferData::StaticClass()},
        {"ChestsBtn", &UMainStoreMenu::mChestsBtn, UChestData::StaticClass()},
        {"CreditsBtn", &UMainStoreMenu::mCurrencyBtn, UCurrencyPackData::StaticClass()},
        {"ShardsBtn", &UMainStoreMenu::mCharacterShardsBtn, UCharacterShardData::StaticClass()},
    };
    static const FTab FeatureTabs[] = {
        {"FeatureStoreShardBtn", &UMainStoreMenu::mFeatureStoreShardBtn, UCharacterShardData::StaticClass()},
        {"FeatureStoreGearBtn", &UMainStoreMenu::mFeatureStoreGearBtn, UGearCardData::StaticClass()},
    };
    if (Store == EStoreType::Main) return MainTabs;
    // Every store type other than Main gets the feature tabs, and GetTabBar splits the types in
    // the same way.
    return FeatureTabs;
}

// Creates the state on first use, and replaces one that belongs to another menu's class, so
// callers always get a usable reference. That is why a const getter has to cast its constness
// away: even GetStoreType can cause the creation.
UMainStoreMenuCachedState& UMainStoreMenu::GetState() const {
    if (!Cast<UMainStoreMenuCachedState>(mMenuCachedState)) {
        const_cast<UMainStoreMenu*>(this)->mMenuCachedState = NewObject<UMainStoreMenuCachedState>();
    }
    return *Cast<UMainStoreMenuCachedState>(mMenuCachedState);
}

EStoreType UMainStoreMenu::GetStoreType() const {
    return GetState().StoreType;
}

UTabBar* UMainStoreMenu::GetTabBar() const {
    return GetStoreType() == EStoreType::Main ? mMainStoreTabBar.Get() : mFeatureStoreTabBar.Get();
}

UCommonTabButton* UMainStoreMenu::GetButtonCorrespondingToItemClass(TSubclassOf<UItemData> itemDataClass) const {
    for (const FTab& Tab : GetTabs(GetStoreType())) {
        // Compares for the exact class, not for a subclass. Asking for a class that has no tab in
        // the current store, such as gear in the main store, gives null.
        if (Tab.Kind == itemDataClass) return this->*Tab.Member;
    }
    return nullptr;
}

// ---- Loading and building

void UMainStoreMenu::LoadMenuData() {
    GetOnlineGameData()->GetMainStoreMenuData({this,
                                               [this](bool bSuccess, const FStoreMenuData& Data) {
                                                   // After a failed load the earlier stock stays in
                                                   // place, while OnMenuDataReady is told of the result
                                                   // in both cases.
                                                   if (bSuccess) mStoreMenuData = Data;
                                                   OnMenuDataReady(bSuccess);
                                               }},
                                              GetStoreType());
}

void UMainStoreMenu::NativeConstruct() {
    Super::NativeConstruct();
    UTalvornGameInstance& Game = *GetTalvornGameInstance();
    if (Game.m_OnlineGameDataManager->GetOrvexEnvironment().DisableAllStores) {
        GetPopupManager()->ShowOKPopupWithCallback(Game.GetText("ErrorsAndWarnings", "StoreKillSwitchTitle"),
                                                   Game.GetText("ErrorsAndWarnings", "StoreKillSwitchDesc"),
                                                   {this, [this] { GetMenuManager()->TransitionToPrevMenu(); }});
    }
    SetStoreType(GetStoreType());
    // The tiles follow the order of this array, so it is sorted before a tab can be filled from
    // it.
    OrderItems(mStoreMenuData.ItemDataArr);
    BindTabs();
    // The handle is kept because NativeDestruct needs it to take this menu off the library's event
    // again.
    StoreRefreshHandle = Game.m_StoreItemLibrary->OnStoresUpdated.Add(this, &UMainStoreMenu::OnStoreRefreshEvent);
    PostAddedToViewport();
}

// Looks up the current store's buttons by name and stores them in their members, which stay null
// when the bar or the button is missing. Code that uses these members later therefore has to test
// them.
void UMainStoreMenu::BindTabs() {
    const bool bMain = GetStoreType() == EStoreType::Main;
    UTabBar* Bar = GetTabBar();
    for (const FTab& Tab : GetTabs(GetStoreType())) {
        UCommonTabButton* Button = Bar ? Bar->GetTabBtnByName(Tab.WidgetName) : nullptr;
        this->*Tab.Member = Button;
        if (!Button) continue;
        // A local copy for the lambda, which runs long after this loop has moved on to other rows.
        const TSubclassOf<UItemData> Kind = Tab.Kind;
        Button->OnClickedCallback = {this, [this, Kind](UMenuButton* Clicked) {
                                         // The bar is fetched anew at each click, as it depends on
                                         // the store type at that time. The bar hears of the click
                                         // before the list is rebuilt.
                                         if (UTabBar* Tabs = GetTabBar()) Tabs->OnTabClicked(Clicked);
                                         FillOutItemList(Kind);
                                     }};
    }
    UCommonButtonWithPriceTag* Refresh = bMain ? mMainStoreRefreshBtn.Get() : mFeatureStoreRefreshBtn.Get();
    if (Refresh) Refresh->OnClickedCallback = {this, &UMainStoreMenu::OnRefreshClicked};

    const bool bHasOffers = std::ranges::any_of(
        mStoreMenuData.ItemDataArr, [](const UItemData* Item) { return Cast<USpecialOfferData>(Item) != nullptr; });
    // Without offers the main store's first tab would open on an empty list, so it takes up no
    // room at all.
    if (bMain && mSpecialOffersBtn && !bHasOffers) mSpecialOffersBtn->SetVisibility(EVisibility::Collapsed);
}

void UMainStoreMenu::NativeDestruct() {
    Super::NativeDestruct();
    if (UTalvornGameInstance* Game = GetTalvornGameInstance()) {
        // Without this the library's event would still hold a handler for a menu that has been
        // taken down. The game instance is tested because it may be gone by now.
        Game->m_StoreItemLibrary->OnStoresUpdated.Remove(StoreRefreshHandle);
    }
}

void UMainStoreMenu::PostAddedToViewport() {
    UPersistentMenu* Bar = GetMenuManager()->GetPersistentMenu();
    // Navigation is turned on first and turned off again only when the tutorial forwards the
    // player, so a store opened in any other way does not inherit a locked bar.
    if (Bar) Bar->SetNavigationEnabled(true);
    if (GetTutorialManager()->GetCurrentTutorialType() == ETutorialType::UnlockCharacterFromChest) {
        // Without the tutorial's chest there is nothing to forward to, and the store stays usable.
        UChestData* Chest = mStoreMenuData.TutorialItemDataArr.empty()
                                ? nullptr
                                : Cast<UChestData>(mStoreMenuData.TutorialItemDataArr.front());
        if (Chest) {
            if (Bar) Bar->SetNavigationEnabled(false);
            auto* State = NewObject<UChestPurchaseCachedState>();
            // The chest travels in the cached state of the menu that opens next, the same way as
            // in OnItemClicked.
            State->ChestData = Chest;
            GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_ChestPurchaseMenu, State, true);
        }
    }
    Super::PostAddedToViewport();
    if (AFrontendGameMode* Frontend = AFrontendGameMode::Get(this))
        Frontend->SwitchToCamera(EFrontendCameraType::Default);
}

void UMainStoreMenu::OnRefreshOnlineDataComplete() {
    // A successful load replaces the whole stock with the list as it was delivered, so the order
    // made in NativeConstruct is lost and has to be made again.
    OrderItems(mStoreMenuData.ItemDataArr);
    const bool bMain = GetStoreType() == EStoreType::Main;
    if (UTabBar* Bar = GetTabBar()) Bar->DeselectAll();
    UCommonButtonWithPriceTag* Refresh = bMain ? mMainStoreRefreshBtn.Get() : mFeatureStoreRefreshBtn.Get();
    if (Refresh) Refresh->SetPriceTagData(mStoreMenuData.RestockPrice);

    // A remembered class takes precedence over the default tab. With nothing remembered, the main
    // store opens on offers if it has some and on chests if not, and the feature store opens on
    // shards. A remembered class without a tab here selects nothing.
    UCommonTabButton* First =
        GetState().StartingDataClass ? GetButtonCorrespondingToItemClass(GetState().StartingDataClass) : nullptr;
    if (!First && !GetState().StartingDataClass) {
        const bool bHasOffers = std::ranges::any_of(
            mStoreMenuData.ItemDataArr, [](const UItemData* Item) { return Cast<USpecialOfferData>(Item) != nullptr; });
        First = bMain ? (bHasOffers ? mSpecialOffersBtn : mChestsBtn) : mFeatureStoreShardBtn;
    }
    if (First) {
        if (UTabBar* Bar = GetTabBar()) Bar->SimulateTabClick(First);
    }
    if (bMain && mChestsBtn && mStoreMenuData.bIsBronzeChestAvailable) {
        if (UNotificationIcon* Badge = mChestsBtn->GetNotificationIcon()) Badge->ShowNumber(1);
    }
    Super::OnRefreshOnlineDataComplete();
}

// Rebuilds the visible list from the stock already in memory, without asking the server. The class
// is matched with IsA, so a tab also lists subclasses of its kind.
void UMainStoreMenu::FillOutItemList(TSubclassOf<UItemData> itemClass) {
    // Remembered before anything is built, so the next data refresh comes back to this tab.
    GetState().StartingDataClass = itemClass;
    mGeneralItemBox->ClearChildren();
    // Both boxes are emptied because the tab being left may have used the other one.
    mRestockableItemBox->ClearChildren();
    // Shards are the one restockable kind in the main store, while everything in the feature store
    // counts as restockable.
    const bool bRestockable = GetStoreType() != EStoreType::Main || itemClass == UCharacterShardData::StaticClass();
    mPanelSwitcher->SetActiveWidget(bRestockable ? mRestockableItemPanel : mGeneralItemPanel);

    const bool bNoRealMoney = GetTalvornGameInstance()->m_OnlineGameDataManager->GetOrvexEnvironment().DisableIAPs;
    for (UItemData* Item : mStoreMenuData.ItemDataArr) {
        // An item without a price cannot be bought, so it gets no tile even if its class fits.
        if (!Item || !Item->IsA(itemClass) || !PriceOf(Item)) continue;
        // With in-app purchases disabled only real-money items disappear; those for game currency
        // stay.
        if (bNoRealMoney && IsForRealMoney(Item)) continue;
        auto* Gap = NewObject<USpacer>(this);
        Gap->Width = mPaddingBetweenObjects;

        UItemBase* Tile = nullptr;
        UPanelWidget* Box = mGeneralItemBox;
        // The box is chosen by the kind of item, whereas the panel above was chosen by tab and
        // store. The two must agree, or tiles end up in a panel that is not showing.
        if (Cast<UCharacterShardData>(Item) || Cast<UGearCardData>(Item)) {
            const TSubclassOf<UItemBase> Blueprint =
                Cast<UCharacterShardData>(Item) ? CharacterShardStoreItemBluePrint : GearStoreItemBluePrint;
            Tile = CreateWidget<UItemBase>(this, Blueprint);
            if (Tile) {
                Tile->SetMenu(this);
                Tile->SetData(Item);
            }
            Box = mRestockableItemBox;
        } else {
            Tile = GetUIAssetManager()->CreateItemWidget(Item, this);
            if (Tile) Tile->SetMenu(this);
        }
        // The spacer is added only after its tile, so an item that yields no tile leaves no double
        // gap.
        if (!Tile) continue;
        Box->AddChild(Tile);
        Tile->OnItemClickedCallback = {this, &UMainStoreMenu::OnItemClicked};
        Box->AddChild(Gap);
    }
}

// ---- Buying

void UMainStoreMenu::OnItemClicked(UItemBase* Tile) {
    UItemData* Item = Tile ? Tile->GetData() : nullptr;
    if (!Item || !Item->StoreItemData) return;
    // Must come before the general chest branch, which would otherwise catch the free chest too
    // and send it to the purchase menu.
    if (IsFreeChest(*Item)) return ClaimFreeChest(*Item);

    UMenuManager& Menus = *GetMenuManager();
    // Chests and offers leave before the affordability check below, so a player who cannot pay can
    // still look at them.
    if (auto* Chest = Cast<UChestData>(Item)) {
        auto* State = NewObject<UChestPurchaseCachedState>();
        State->ChestData = Chest;
        return Menus.TransitionToMenuWithState(EMenuType::EMT_ChestPurchaseMenu, State, true);
    }
    if (auto* Offer = Cast<USpecialOfferData>(Item)) {
        auto* State = NewObject<USpecialOfferPurchaseCachedState>();
        State->SpecialOfferData = Offer;
        return Menus.TransitionToMenuWithState(EMenuType::EMT_SpecialOfferPurchaseMenu, State, true);
    }

    UPrice* Price = Item->StoreItemData->Price;
    if (GetPlayerProfile()->CanAfford(Price)) return ConfirmPurchase(*Item);
    const auto* Cost = Cast<UCurrencyPrice>(Price);
    // Arena currency gets a plain message and nothing more; a shortage of another kind gets the
    // popup for missing currency.
    if (Cost && Cost->CurrencyType == ECurrencyType::ArenaCurrency) {
        const UTalvornGameInstance& Game = *GetTalvornGameInstance();
        const FText Coins = GetUIAssetManager()->GetCurrencyDisplayText(ECurrencyType::ArenaCurrency);
        GetPopupManager()->ShowOKPopup(
            Game.GetText("ErrorsAndWarnings", "NotEnoughArenaCurrencyTitle"),
            FText::Format(Game.GetText("ErrorsAndWarnings", "NotEnoughArenaCurrencyDesc"), Coins, Coins));
        return;
    }
    if (UNotEnoughCurrencyPopup* Popup = UNotEnoughCurrencyPopup::Create(*GetPopupManager(), Price)) {
        Popup->bPushHistoryOnCurrencyPurchase = false;
        Popup->SetInvokedFromStoreMenu(true);
        GetPopupManager()->AddPopupToQueue(Popup);
    }
}

void UMainStoreMenu::ConfirmPurchase(UItemData& Item) {
    UPopupManager& Popups = *GetPopupManager();
    auto* Popup = Popups.CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = Item.StoreItemData->Price;
    Data->NameText = Item.GetDisplayText();
    Data->DescriptionText = GetUIAssetManager()->GetItemTitleText(&Item);
    Popup->SetStorePopupData(Data);
    // Captured by value, since the popup calls back after this method has returned. Nothing is
    // bought until that call comes.
    const TObjectPtr<UItemData> Bought = &Item;
    Popup->OnPurchaseConfirmed.Add(this, [this, Bought] { BeginPurchase(Bought); });
    Popups.AddPopupToQueue(Popup);
}

void UMainStoreMenu::BeginPurchase(UItemData* Item) {
    ShowLoadingScreen();
    SetInputEnabled(false, PurchasingGate);
    GetTalvornGameInstance()->m_StoreItemLibrary->BeginItemPurchase(Item->UniqueKey, GetStoreType(), false,
                                                                    {this, &UMainStoreMenu::OnPurchaseComplete});
}

void UMainStoreMenu::OnPurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase) {
    // The loading screen and the gate are released before the result is looked at, so a failed
    // purchase does not leave the menu locked.
    HideLoadingScreen();
    SetInputEnabled(true, PurchasingGate);
    if (!bSuccess) return ShowPurchaseFailed(*GetPopupManager(), Purchase);
    auto* State = NewObject<URewardMenuCachedState>();
    State->ItemDataArr = Purchase.Rewards;
    // Null rewards are dropped here, so the reward menu receives only real items.
    std::erase(State->ItemDataArr, nullptr);
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_RewardMenu, State, true);
}

// Skips the confirmation, as there is nothing to pay. The reward state is built before the request
// and kept in a member, because OnFreeChestClaimed fills it with the rewards and hands it on.
void UMainStoreMenu::ClaimFreeChest(UItemData& Chest) {
    ShowLoadingScreen();
    SetInputEnabled(false, FreeChestGate);
    // Taken before the claim, so that a character who was already owned is not revealed as new.
    mTempRewardCachedState = NewObject<URewardMenuCachedState>();
    mTempRewardCachedState->ChestItemData = &Chest;
    mTempRewardCachedState->RememberOwnedCharacters(*GetTalvornGameInstance());
    GetTalvornGameInstance()->m_StoreItemLibrary->BeginItemPurchase(Chest.UniqueKey, EStoreType::Main, false,
                                                                    {this, &UMainStoreMenu::OnFreeChestClaimed});
    FadeOut(false);
}

void UMainStoreMenu::OnFreeChestClaimed(bool bSuccess, const FStorePurchaseData& Purchase) {
    HideLoadingScreen();
    SetInputEnabled(true, FreeChestGate);
    if (!bSuccess) {
        // The store faded out for the chest; it comes back, and says why nothing opens.
        FadeIn(false);
        mTempRewardCachedState = nullptr;
        return ShowPurchaseFailed(*GetPopupManager(), Purchase);
    }
    mTempRewardCachedState->bItemWasBulkPurchased = false;
    mTempRewardCachedState->ItemDataArr = Purchase.Rewards;
    std::erase(mTempRewardCachedState->ItemDataArr, nullptr);
    SetInputEnabled(false, FreeChestAnimGate);

    if (const AFrontendGameMode* Frontend = AFrontendGameMode::Get(this)) {
        mStoreLevelScriptActor = Frontend->GetStoreLevelScriptActor();
    }
    // Without a store level actor the opening sequence is skipped, but the player still reaches
    // the reward menu with what the chest gave.
    if (mStoreLevelScriptActor) {
        mStoreLevelScriptActor->DestroyChestAndRewardViewer();
        mStoreLevelScriptActor->BeginOpeningSequence(mTempRewardCachedState->ChestItemData);
        mStoreLevelScriptActor->MoveToChestViewerCamera(false, true);
    }
    if (AFrontendGameMode* Frontend = AFrontendGameMode::Get(this))
        Frontend->SwitchToCamera(EFrontendCameraType::StoreMap);
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_RewardMenu, mTempRewardCachedState, true);
}

// ---- Restocking and the daily refresh

void UMainStoreMenu::OnRefreshClicked(UMenuButton*) {
    const UTalvornGameInstance& Game = *GetTalvornGameInstance();
    // Checked ahead of the price: with 0 restocks left the player is told so, and is not first
    // sent to get currency that could not be spent here.
    if (mStoreMenuData.RestocksRemaining < 1) {
        GetPopupManager()->ShowOKPopup(Game.GetText("ErrorsAndWarnings", "HeroShardMaxRefreshTitle"),
                                       Game.GetText("ErrorsAndWarnings", "HeroShardMaxRefreshDesc"));
        return;
    }
    if (!GetPlayerProfile()->CanAfford(mStoreMenuData.RestockPrice)) {
        if (UNotEnoughCurrencyPopup* Popup =
                UNotEnoughCurrencyPopup::Create(*GetPopupManager(), mStoreMenuData.RestockPrice)) {
            Popup->bPushHistoryOnCurrencyPurchase = false;
            Popup->SetInvokedFromStoreMenu(true);
            GetPopupManager()->AddPopupToQueue(Popup);
        }
        return;
    }
    ShowLoadingScreen();
    SetInputEnabled(false, RestockingGate);
    Game.m_StoreItemLibrary->RestockStore(GetStoreType(), {this, &UMainStoreMenu::OnRestockComplete});
}

void UMainStoreMenu::OnRestockComplete(bool, UPrice* NextPrice, int32 RestocksRemaining) {
    HideLoadingScreen();
    SetInputEnabled(true, RestockingGate);
    // Either button can be missing, so both are tested and whichever exists shows the new price.
    // The stored price changes with them, because OnRefreshClicked checks and charges by the
    // stored one.
    for (UCommonButtonWithPriceTag* Button : {mMainStoreRefreshBtn.Get(), mFeatureStoreRefreshBtn.Get()}) {
        if (Button) Button->SetPriceTagData(NextPrice);
    }
    mStoreMenuData.RestockPrice = NextPrice;
    mStoreMenuData.RestocksRemaining = RestocksRemaining;
}

void UMainStoreMenu::OnStoreRefreshEvent() {
    RefreshOnlineData();
}

void UMainStoreMenu::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    const FDateTime Now = GetOrvexServerTime();
    // Stops at the restock time, so the countdown never shows a negative span; the label then
    // keeps its last text until new data brings a later time.
    if (!mRestockTimerTxt || Now >= mStoreMenuData.RestockTime) return;
    mRestockTimerTxt->SetText(FText::Format(mRestockInTxt, FText::AsTimespan(mStoreMenuData.RestockTime - Now)));
}

void UMainStoreMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    UPersistentMenu* Bar = GetMenuManager()->GetPersistentMenu();
    if (!Bar) return;
    // Both hints are cleared first, so one left from an earlier tutorial step does not linger. A
    // null bar has nothing to mark.
    Bar->SetHomeButtonTutorialCTAState(false);
    Bar->SetBackButtonTutorialCTAState(false);
    // Home is the way to a tutorial elsewhere; one that waits here or in the chest's menu needs no way out.
    using enum EMenuType;
    if (TargetMenu != EMT_None && TargetMenu != EMT_ChestPurchaseMenu && TargetMenu != EMT_MainStoreMenu) {
        Bar->SetHomeButtonTutorialCTAState(true);
    }
}
