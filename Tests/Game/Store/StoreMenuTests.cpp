/*
 * Checks the store in two ways: the sort order of cards and the countdown text as plain function
 * calls, and the menus by driving a logged-in game against a fake store and back end. The fixture
 * logs in and loads the frontend level before a test body runs, and Open then moves to a store and
 * runs the game until its menu is built. Transitions, popups and fades take frames to happen, so
 * the tests wait for a condition and then read tiles, panels, input gates and the popup queue.
 * Flags and injected faults are set before the step that is meant to meet them.
 */
#include "Profile/OnlineGameDataManager.h"
#include "Store/ChestPurchaseMenu.h"
#include "Store/MainStoreMenu.h"
#include "Store/Price.h"
#include "Store/SpecialOfferPurchaseMenu.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Popups/GenericPopup.h"
#include "UI/Panels.h"

namespace {

/// A card for sale under a name, at a price; Amount is what a pack gives.
template <class T>
TObjectPtr<UItemData> ForSale(const char* Name, UPrice* Price, int32 Amount = 0) {
    auto* Card = NewObject<T>();
    Card->Name = Name;
    Card->StoreItemData = NewObject<UStoreItemData>();
    Card->StoreItemData->Price = Price;
    // The branch is dropped at compile time for cards that are not currency packs, so those types
    // need no CurrencyReward. An Amount passed for them has no effect.
    if constexpr (std::is_base_of_v<UCurrencyPackData, T>) Card->CurrencyReward.Amount = Amount;
    return Card;
}

UPrice* Gems(int32 Amount) {
    return UCurrencyPrice::Create(ECurrencyType::HardCurrency, Amount);
}

UPrice* Money() {
    return NewObject<UIAPPrice>();
}

// Joins the names into one string, so a single comparison catches a wrong order, a missing card
// and an extra one.
FString Names(const std::vector<TObjectPtr<UItemData>>& Items) {
    std::vector<FString> Words;
    for (const UItemData* Item : Items) Words.push_back(Item->Name.ToString());
    return Join(Words, " ");
}

// In the first case eight cards go in and seven come out, since an XP card belongs to no group of
// the store. Packs for real money sort by their CurrencyReward amount, 100 before 500, although
// both carry the same kind of price. Packs for game currency sort by price, 10 before 90. Chests
// and shards are not sorted at all: chest b at 9 stays ahead of chest a at 1, so grouping must
// keep the incoming order.
TEST(StoreOrder, GroupsByKindAndSortsThePacks) {
    const struct {
        const char* What;
        std::vector<TObjectPtr<UItemData>> Items;
        const char* Order;
    } Cases[] = {
        {"the groups",
         {ForSale<UGearCardData>("gear", Gems(1)), ForSale<UCharacterShardData>("shards", Gems(1)),
          ForSale<UCurrencyPackData>("coins", Gems(1)), ForSale<UCurrencyPackData>("gems", Money()),
          ForSale<UTimeBasedCurrencyPackData>("daily", Money()), ForSale<UChestData>("chest", Gems(1)),
          ForSale<USpecialOfferData>("offer", Gems(1)), ForSale<UXPCardData>("dropped", Gems(1))},
         "offer chest daily gems coins shards gear"},
        {"real money by what it gives",
         {ForSale<UCurrencyPackData>("big", Money(), 500), ForSale<UCurrencyPackData>("small", Money(), 100)},
         "small big"},
        {"game currency by price",
         {ForSale<UCurrencyPackData>("dear", Gems(90)), ForSale<UCurrencyPackData>("cheap", Gems(10))},
         "cheap dear"},
        {"kept in their order within a group",
         {ForSale<UChestData>("b", Gems(9)), ForSale<UChestData>("a", Gems(1)),
          ForSale<UCharacterShardData>("z", Gems(9)), ForSale<UCharacterShardData>("y", Gems(1))},
         "b a z y"},
    };
    // Taken by value because OrderItems reorders and drops cards in the list it is given, and the
    // table is const.
    for (auto Case : Cases) {
        UMainStoreMenu::OrderItems(Case.Items);
        EXPECT_EQ(Names(Case.Items), Case.Order) << Case.What;
    }
}

// Days are rounded down: 1 day 23 hours reads "1 day" and 13 days 23 hours reads "13 days". Below
// 24 hours the text must equal what FText::AsTimespan makes of the same span. The caller passes in
// both words, and the singular is used for a count of 1.
TEST(OfferCountdown, ShowsTheTimeUnderADayAndWholeDaysFromOne) {
    const FText Day = FText::FromString("day"), Days = FText::FromString("days");
    EXPECT_EQ(FormatOfferTimeLeft(FTimespan::FromHours(23) + FTimespan::FromMinutes(5), Day, Days).ToString(),
              FText::AsTimespan(FTimespan::FromHours(23) + FTimespan::FromMinutes(5)).ToString());
    EXPECT_EQ(FormatOfferTimeLeft(FTimespan::FromDays(1) + FTimespan::FromHours(23), Day, Days).ToString(), "1 day");
    EXPECT_EQ(FormatOfferTimeLeft(FTimespan::FromDays(2), Day, Days).ToString(), "2 days");
    EXPECT_EQ(FormatOfferTimeLeft(FTimespan::FromDays(13) + FTimespan::FromHours(23), Day, Days).ToString(), "13 days");
}

/// A player in front of the store.
class StoreMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        Store.Products = {{"talvorn.gempouch", "$0.99"}, {"talvorn.gemchest", "$4.99"}};
        LogIn();
        GEngine->LoadMap("Frontend");
        // Loading the level does not mean that a menu is open yet. The wait ends once some menu is
        // current, so Open has a menu to leave.
        RunUntil([] { return Menus().GetCurrentMenuType() != EMenuType::EMT_None; });
    }

    // Static, so that the wait conditions can call it from lambdas that capture nothing.
    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }

    // The kind of store travels in the cached state, not as an argument of the transition. The
    // returned reference keeps nothing alive, so a test should be done with it before it opens
    // another menu.
    UMainStoreMenu& Open(EStoreType Type = EStoreType::Main) {
        auto* State = NewObject<UMainStoreMenuCachedState>();
        State->StoreType = Type;
        Menus().TransitionToMenuWithState(EMenuType::EMT_MainStoreMenu, State, true);
        RunUntil([] {
            const UMenuBase* Menu = Menus().GetCurrentMenu();
            // The type alone is not enough, because the store is already current while it is still
            // being built and its boxes may not be filled.
            return Menus().GetCurrentMenuType() == EMenuType::EMT_MainStoreMenu &&
                   Menu->GetBuildState() == EMenuBuildState::Ready;
        });
        return *Cast<UMainStoreMenu>(Menus().GetCurrentMenu());
    }

    /// The items of the tiles on the open tab, by name.
    static FString Shown(const UMainStoreMenu& Menu) {
        std::vector<FString> Words;
        // Reads both boxes whichever panel is in front, general items first, so a tile left behind
        // in the hidden box would appear in the result too. Children that are not item tiles, or
        // tiles without data, are skipped.
        for (const UPanelWidget* Box : {Menu.mGeneralItemBox.Get(), Menu.mRestockableItemBox.Get()}) {
            for (int32 Index = 0; Index < Box->GetChildrenCount(); ++Index) {
                const auto* Tile = Cast<UItemBase>(Box->GetChildAt(Index));
                if (Tile && Tile->GetData()) Words.push_back(Tile->GetData()->UniqueKey.ToString());
            }
        }
        return Join(Words, " ");
    }

    FFakeStore Store;
};

TEST_F(StoreMenu, TheMainStoreOpensOnItsOffersAndAFeatureStoreOnItsShards) {
    UMainStoreMenu& Main = Open();
    EXPECT_EQ(Shown(Main), "StarterOffer");
    EXPECT_EQ(Main.mPanelSwitcher->GetActiveWidget(), Main.mGeneralItemPanel.Get());
    // Calls the fill directly and reads the boxes without running a frame, so the list has to be
    // filled before the call returns.
    Main.FillOutItemList(UCurrencyPackData::StaticClass());
    EXPECT_EQ(Shown(Main), "GemPouch GemChest CoinSack") << "real money first, by what it gives";
    Main.FillOutItemList(UCharacterShardData::StaticClass());
    EXPECT_EQ(Main.mPanelSwitcher->GetActiveWidget(), Main.mRestockableItemPanel.Get());

    // Replaces the main store as the current menu, so Main is not used from here on.
    UMainStoreMenu& Arena = Open(EStoreType::MP);
    EXPECT_EQ(Arena.mPanelSwitcher->GetActiveWidget(), Arena.mRestockableItemPanel.Get());
    EXPECT_EQ(Arena.mFeatureStoreTabBar->GetCurrentlyHighlightedTabIndex(), 0);
}

TEST_F(StoreMenu, HidesWhatIsSoldForRealMoneyWhileInAppPurchasesAreOff) {
    GameData().m_PrivateImp->OrvexEnvironment.DisableIAPs = true;
    UMainStoreMenu& Menu = Open();
    Menu.FillOutItemList(UCurrencyPackData::StaticClass());
    // The same tab lists GemPouch, GemChest and CoinSack while purchases are on. CoinSack remains
    // because it is the pack sold for game currency.
    EXPECT_EQ(Shown(Menu), "CoinSack");
}

TEST_F(StoreMenu, AClosedStoreSaysSoAndLeadsBack) {
    GameData().m_PrivateImp->OrvexEnvironment.DisableAllStores = true;
    auto* State = NewObject<UMainStoreMenuCachedState>();
    // Does not go through Open, which waits for a store that is ready. What has to arrive here is
    // the popup.
    Menus().TransitionToMenuWithState(EMenuType::EMT_MainStoreMenu, State, true);
    RunUntil([] { return !Game().GetPopupMgr()->GetPopupQueue().empty(); });
    // The closed store stays current beneath its popup. Leaving it starts with the button.
    EXPECT_EQ(Menus().GetCurrentMenuType(), EMenuType::EMT_MainStoreMenu);
    auto* Popup = Cast<UGenericPopup>(Game().GetPopupMgr()->GetPopupQueue().front());
    ASSERT_NE(Popup, nullptr);
    Popup->OnButton1();
    RunUntil([&] { return Menus().GetCurrentMenuType() != EMenuType::EMT_MainStoreMenu; });
}

TEST_F(StoreMenu, AFailedFreeChestBringsTheStoreBackAndSaysSo) {
    UMainStoreMenu& Menu = Open();
    Menu.FillOutItemList(UChestData::StaticClass());
    // Has to be in place before the tile is clicked, since the click starts the purchase that is
    // to fail.
    Backend.InjectFault({.Path = "/ssc/invoke/begin_item_purchase", .Status = 404, .Error = EServerError::InvalidData});
    auto* Bronze = Cast<UItemBase>(Menu.mGeneralItemBox->GetChildAt(0));
    ASSERT_NE(Bronze, nullptr);
    Bronze->OnItemClickedCallback.Execute(Bronze);
    RunUntil([&] { return !Game().GetPopupMgr()->GetPopupQueue().empty(); });
    // Compares the whole list, so a gate still held by the failed claim would show up beside the
    // popup's own.
    EXPECT_EQ(Menu.GetInputGates(), std::vector<FString>{InputGate::PopupOnScreen}) << "the claim's gate is open again";
    // Gives the store's fade time to finish before its opacity is read.
    for (int32 Frame = 0; Frame < 30; ++Frame) Engine->Step();
    // Compares addresses: the very same menu must come back, not a new store of the same type.
    EXPECT_EQ(Menus().GetCurrentMenu(), &Menu);
    EXPECT_FLOAT_EQ(Menu.GetOpacity(), 1.0f) << "faded back in";
    EXPECT_FALSE(Menus().GetMenuLoadingWidget()->IsInViewport());
}

}  // namespace

namespace {

// Used while going back from another menu, when there may be no current menu for a moment, hence
// the null check.
bool StoreIsReady() {
    const UMenuManager& Menus = *UTalvornGameInstance::Get()->GetMenuMgr();
    const UMenuBase* Menu = Menus.GetCurrentMenu();
    return Menus.GetCurrentMenuType() == EMenuType::EMT_MainStoreMenu && Menu &&
           Menu->GetBuildState() == EMenuBuildState::Ready;
}

TEST_F(StoreMenu, AChestMenuShowsOnlyThePricesAndTextsThatTheChestHas) {
    Open();
    // Each return to the store makes it anew.
    const auto ChestCard = [&](const char* Key) -> UChestData* {
        // Searches the store that is current at the time of the call, so the store must be open
        // and ready. Gives null for an unknown key, and also for a key whose item is not a chest.
        for (UItemData* Item : Cast<UMainStoreMenu>(Menus().GetCurrentMenu())->mStoreMenuData.ItemDataArr) {
            if (Item->UniqueKey == FName(Key)) return Cast<UChestData>(Item);
        }
        return nullptr;
    };
    const auto OpenChest = [&](UChestData* Chest) {
        auto* State = NewObject<UChestPurchaseCachedState>();
        State->ChestData = Chest;
        Menus().TransitionToMenuWithState(EMenuType::EMT_ChestPurchaseMenu, State, true);
        RunUntil([] {
            const UMenuBase* Menu = Menus().GetCurrentMenu();
            return Menus().GetCurrentMenuType() == EMenuType::EMT_ChestPurchaseMenu && Menu &&
                   Menu->GetBuildState() == EMenuBuildState::Ready;
        });
        return Cast<UChestPurchaseMenu>(Menus().GetCurrentMenu());
    };

    UChestPurchaseMenu* Bronze = OpenChest(ChestCard("BronzeChest"));
    ASSERT_NE(Bronze, nullptr);
    EXPECT_EQ(Bronze->mPurchaseMultipleBtn->GetVisibility(), EVisibility::Hidden) << "not sold in bulk";
    EXPECT_EQ(Bronze->mBulkPurchaseDescContainer->GetVisibility(), EVisibility::Hidden) << "no bulk description";
    EXPECT_GT(Bronze->mPossibleItemBox->GetChildrenCount(), 0);
    Menus().TransitionToPrevMenu();
    // The next lookup treats the current menu as a store, so it must not run before the store is
    // back.
    RunUntil(StoreIsReady);

    UChestPurchaseMenu* Gold = OpenChest(ChestCard("GoldChest"));
    ASSERT_NE(Gold, nullptr);
    EXPECT_NE(Gold->mPurchaseMultipleBtn->GetVisibility(), EVisibility::Hidden);
    EXPECT_NE(Gold->mBulkPurchaseDescContainer->GetVisibility(), EVisibility::Hidden);
    Menus().TransitionToPrevMenu();
    RunUntil(StoreIsReady);

    // Without a chest it goes back to the store, which is made anew.
    Menus().TransitionToMenuWithState(EMenuType::EMT_ChestPurchaseMenu, NewObject<UChestPurchaseCachedState>(), true);
    // Needed before the second wait. Right after the call the old store may still be current and
    // ready, and StoreIsReady alone would then be satisfied without the chest menu ever having
    // been tried.
    RunUntil([] { return Menus().GetCurrentMenuType() != EMenuType::EMT_MainStoreMenu; });
    RunUntil(StoreIsReady);
}

}  // namespace
