/*
 * Tests how the store library fills its shelves, prices, refreshes and restocks them, and sells
 * from them, between a fake platform store and the local back end. Items arrive with a login or a
 * refresh, and those sold for real money stay hidden until a platform query, answered in a later
 * step, prices them. A purchase is begun at the back end, paid on the platform if its price is an
 * in-app one, and then completed at the back end. Products must therefore be on offer before the
 * login or refresh that asks for their prices.
 */
#include "Catalogue/ItemData.h"
#include "Core/Strings.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "ServerFunction.h"
#include "Store/StoreItemLibrary.h"
#include "Store/StoreReplies.h"
#include "Support/Game/OnlineGame.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* RefreshPath = "/ssc/invoke/refresh_stores";

// More is spliced in as raw fields, so a caller that passes its own text replaces the default
// 'IsEnabled': true and does not add to it.
FString Item(const char* Key, int32 SortOrder, std::string_view More = "'IsEnabled': true") {
    return fmt::format("{{'__type': 'StoreChestData', 'uniqueKey': '{}', 'StoreOwner': 'Main', 'SortOrder': {}, {}}}",
                       Key, SortOrder, More);
}

// The item's key doubles as its in-app key, so one name ties an item to its platform product.
FString InApp(const char* Key, int32 SortOrder, std::string_view More = "'IsEnabled': true") {
    return Item(Key, SortOrder, fmt::format("'Price': {{'__type': 'IAPPrice', 'IAPKey': '{}'}}, {}", Key, More));
}

// Sets no store, sort order or enabled flag. A test adds what it needs through More.
FString Offer(const char* Key, std::string_view More) {
    return fmt::format("{{'__type': 'StoreSpecialOfferData', 'uniqueKey': '{}', {}}}", Key, More);
}

FString MainStore(const std::vector<FString>& Items) {
    return fmt::format("{{'MainStoreItems': [{}]}}", Join(Items, ","));
}

class StoreLibrary : public FOnlineGameFixture {
protected:
    StoreLibrary() {
        // Passes each transaction that the fake platform issues on to the back end's receipts, so
        // that completing the purchase finds a record of the payment.
        Store.OnIssued = [this](const FString& Id, const FString& Product) { Receipts.Issue(Id, Product); };
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        // The login above may have asked for prices already. Clearing the list leaves a test with
        // its own queries only.
        Store.Queries.clear();
    }

    static UStoreItemLibrary& Library() { return *Game().m_StoreItemLibrary; }

    // Hands the library a login reply directly, with no request, so the shelf can be read as soon
    // as this returns.
    static void LogInWith(const std::vector<FString>& Items) {
        Accounts().OnLoginSucceeded.Broadcast(
            FromJson<FOnLoginResponse>(QuotedJson(fmt::format("{{'StoreResponse': {}}}", MainStore(Items)))));
    }

    // Forces the refresh and returns its verdict once the callback has come, whether it succeeded
    // or failed.
    bool Refresh() {
        std::optional<bool> bSuccess;
        Library().RefreshStores(true, [&](bool bDone) { bSuccess = bDone; });
        RunUntil([&] { return bSuccess.has_value(); });
        return *bSuccess;
    }

    /// The main store's keys, each with its price text if it has one.
    static FString Shelf() {
        std::vector<FString> Labels;
        // Keeps the library's own order, so comparing the text checks sorting, presence and prices
        // at once, as in "pack1=$1 chest".
        for (const UStoreItemData* Entry : Library().GetStoreItems(EStoreType::Main))
            Labels.push_back(Entry->uniqueKey.ToString() +
                             (Entry->Price ? "=" + Entry->Price->GetPriceText().ToString() : ""));
        return Join(Labels, " ");
    }

    FFakeStore Store;
};

TEST_F(StoreLibrary, ALoginSortsTheItemsAndSkipsWhatIsNoItem) {
    // The null, the price and the unknown type are dropped. Item a carries something that is no
    // price, and stays on the shelf without one.
    LogInWith({Item("b", 2), "null", "{'__type': 'CurrencyPrice'}", "{'__type': 'Nothing'}",
               Item("a", 1, "'Price': {'__type': 'StoreGearData'}")});
    EXPECT_EQ(Shelf(), "a b");
    // Nothing here has an in-app price, so the platform is not asked.
    EXPECT_TRUE(Store.Queries.empty());
    EXPECT_NE(Library().FindStoreItem("b", EStoreType::Main), nullptr);
    EXPECT_EQ(Library().FindStoreItem("b", EStoreType::MP), nullptr);
}

TEST_F(StoreLibrary, InAppItemsAreHiddenUntilThePlatformPricesThem) {
    // pack1 gets $1 from app.PACK1, so case does not matter, and app.bigpack1 does not match by
    // its ending. Two products could serve pack2, and the item shows the $3 of app.pack2. The
    // empty key stays unpriced although "app." is on offer.
    Store.Products = {
        {"app.PACK1", "$1"}, {"app.bigpack1", "$9"}, {"pack2", "$2"}, {"app.pack2", "$3"}, {"app.", "$0"}};
    LogInWith({InApp("pack2", 3), Item("chest", 2), InApp("pack1", 1), InApp("unsold", 4), InApp("", 5)});
    EXPECT_EQ(Shelf(), "chest");
    // The platform's answer comes with this step. Until then only the chest shows.
    Engine->Step();
    EXPECT_EQ(Shelf(), "pack1=$1 chest pack2=$3");

    // Both logins come before any step, so two queries would be pending if the first were kept,
    // and its answer could bring pack1 back.
    LogInWith({InApp("pack1", 1)});
    LogInWith({InApp("pack2", 1)});
    Engine->Step();
    EXPECT_EQ(Shelf(), "pack2=$3") << "a second login drops the first one's query";

    // The platform does sell pack1, so the missing price is not what keeps this item away: its
    // owner value names no store.
    LogInWith(
        {"{'__type': 'StoreChestData', 'uniqueKey': 'stray', 'StoreOwner': 'EStoreType_MAX', "
         "'Price': {'__type': 'IAPPrice', 'IAPKey': 'pack1'}}"});
    Engine->Step();
    EXPECT_EQ(Shelf(), "") << "an item of no store goes back to none";
    EXPECT_TRUE(Library().GetStoreItems(EStoreType::League).empty());

    // A failed query leaves in-app items hidden and does not touch the others.
    Store.bQueriesSucceed = false;
    LogInWith({InApp("pack1", 1), Item("chest", 2)});
    Engine->Step();
    EXPECT_EQ(Shelf(), "chest");
}

TEST_F(StoreLibrary, TheLoginFillsTheStoresAndPricesWhatIsSoldForRealMoney) {
    // The fixture has logged in already with nothing on offer, so the game is launched again after
    // the products are set.
    Store.Products = {{"talvorn.gempouch", "$1"}, {"talvorn.monthlygems", "$3"}, {"talvorn.weekendoffer", "$2"}};
    Launch();
    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
    Engine->Step();
    // The three products set above show the platform's texts. The other items show their cost in
    // game currency, with a comma in thousands.
    EXPECT_EQ(
        Shelf(),
        "BronzeChest=0 SilverChest=9,000 GoldChest=120 GemPouch=$1 CoinSack=30 MonthlyGems=$3 SolenneShards=2,000 "
        "DrummokShards=60 VeyricBShards=150 PirouelBShards=150 VelmarrShards=150 StarterOffer=80 WeekendOffer=$2");
    EXPECT_NE(Library().FindStoreItem("TutorialChest", EStoreType::Tutorial), nullptr);
    EXPECT_NE(Library().FindStoreItem("ArenaBlade", EStoreType::MP), nullptr);
}

TEST_F(StoreLibrary, ARefreshReplacesTheStoresUnlessItFails) {
    Store.Products = {{"talvorn.gempouch", "$1"}};
    LogInWith({Item("old", 1)});
    // The first refresh is refused outright. The two replies below do arrive but hold no usable
    // list, and must count as failures too.
    Backend.InjectFault({.Path = RefreshPath, .Status = HttpStatus::Forbidden});
    EXPECT_FALSE(Refresh());
    for (const char* Reply : {"{}", "{'UpdatedStoreItems': 7}"}) {
        WillReply("refresh_stores", Reply);
        EXPECT_FALSE(Refresh()) << Reply;
        EXPECT_EQ(Shelf(), "old");
    }

    FString Shown;
    // Reads the shelf inside the event, so the prices have to be in place by the time the last
    // update is announced.
    Library().OnStoresUpdated.Add([&] { Shown = Shelf(); });
    EXPECT_TRUE(Refresh());
    Engine->Step();
    EXPECT_THAT(Shown, HasSubstr("GoldChest=120 GemPouch=$1 CoinSack=30"));
    EXPECT_THAT(Shown, Not(HasSubstr("GemChest"))) << "not priced by the platform";
    EXPECT_TRUE(Calls.GetLastArguments("refresh_stores")["force_refresh"].AsBool());
}

TEST_F(StoreLibrary, RefreshesAtTheServersMidnight) {
    bool bUpdated = false;
    Library().OnStoresUpdated.Add([&] { bUpdated = true; });
    const FTimespan Wait = UStoreItemLibrary::GetNextDailyRefreshTime() - GetOrvexServerTime();
    EXPECT_TRUE(UStoreItemLibrary::GetNextDailyRefreshTime().GetTimeOfDay().IsZero());
    // The timer was set at login, a moment before the wait was read off the clock: a busy machine makes it seconds.
    constexpr float Margin = 30;
    // Moves the timers to 30 seconds before midnight without waiting for it, where no refresh may
    // have gone out yet.
    Game().GetTimerManager().Tick(static_cast<float>(Wait.GetTotalSeconds()) - Margin);
    Engine->Step();
    EXPECT_EQ(Backend.CountRequests(RefreshPath), 0);
    // The platform's price query may still be updating the stores from the login: wait for the refresh's own update.
    bUpdated = false;
    // Another 60 seconds carry the timers from 30 seconds before midnight to 30 seconds after it.
    Game().GetTimerManager().Tick(2 * Margin);
    RunUntil([&] { return Backend.CountRequests(RefreshPath) == 1 && bUpdated; });
    // The daily refresh is not forced, unlike the one that Refresh asks for.
    EXPECT_FALSE(Calls.GetLastArguments("refresh_stores")["force_refresh"].AsBool(true));
}

TEST_F(StoreLibrary, ARestockReplacesKnownItemsAndKeepsThePlatformsPrice) {
    Store.Products = {{"pack", "$1"}};
    LogInWith({InApp("pack", 1, "'StoreInventoryNum': 0")});
    Engine->Step();

    // The reply mixes a null, a known item and an unknown one. Only the known one may be taken
    // over, and since its price holds a key and no text, the platform's $1 has to be carried
    // across.
    WillReply("restock_store", fmt::format("{{'UpdatedStoreItems': [null, {}, {}]}}",
                                           InApp("pack", 1, "'StoreInventoryNum': 4"), Item("stranger", 2)));
    std::vector<FName> Restocked;
    Library().OnStoreInventoryNumChanged.Add(&Game(), [&](UItemData* Card) { Restocked.push_back(Card->UniqueKey); });
    bool bRestocked = false;
    Library().RestockStore(EStoreType::Main, [&](bool bSuccess, UPrice*, int32) { bRestocked = bSuccess; });
    RunUntil([&] { return bRestocked; });
    EXPECT_EQ(Shelf(), "pack=$1");
    EXPECT_EQ(Library().FindStoreItem("pack", EStoreType::Main)->StoreInventoryNum, 4);
    EXPECT_EQ(Restocked, std::vector<FName>{"pack"}) << "the tiles of the item hear of its new stock";
}

TEST_F(StoreLibrary, ARestockIsPaidForAndReportsTheNextPrice) {
    const auto Restock = [&](EStoreType Which) {
        std::optional<std::tuple<bool, int32, int32>> Outcome;
        // Next is null when there is no further restock to price, and -1 stands for that in the
        // tuple.
        Library().RestockStore(Which, [&](bool bSuccess, UPrice* Next, int32 Left) {
            Outcome = {bSuccess, Next ? Cast<UCurrencyPrice>(Next)->Amount : -1, Left};
        });
        RunUntil([&] { return Outcome.has_value(); });
        return *Outcome;
    };
    // Empties today's stock of one item in each store at the back end, so that both stores have
    // something to restock.
    Backend.Transact(Profile().GetAccountId(), [](FCall& Call) {
        for (const char* Key : {"SolenneShards", "ArenaBlade"})
            Call.Document("store")["stock"][Key] = FJsonObject{{"left", 0}, {"day", Call.Now.GetDate().ToIso8601()}};
    });
    const int32 Gems = Profile().GetCurrencyAmount(ECurrencyType::HardCurrency);
    // This restock costs 20 gems, as the balance below shows, and reports 40 as the price of the
    // next with two left.
    EXPECT_EQ(Restock(EStoreType::Main), std::tuple(true, 40, 2));
    EXPECT_EQ(Profile().GetCurrencyAmount(ECurrencyType::HardCurrency), Gems - 20);
    // A refused restock still reports a price and the number left.
    EXPECT_EQ(Restock(EStoreType::MP), std::tuple(false, 100, 2)) << "the arena store wants arena coins";
    EXPECT_EQ(Calls.GetLastArguments("restock_store")["store_type"].AsString(), "MP");
}

TEST_F(StoreLibrary, RestocksGetDearerUntilTheyAreUsedUp) {
    auto& Costs = GameData().m_PrivateImp->GlobalGameData.StoreData.MainStore.Shards.RestockCosts;
    Costs.clear();
    for (const int32 Amount : {10, 20, 30})
        Costs.push_back(UCurrencyPrice::Create(ECurrencyType::HardCurrency, Amount));
    // The costs were swapped after the game came up, so the ready event is sent again for the
    // library to work with the new ones.
    Game().m_OnOnlineReady.Broadcast();

    // With three costs, one restock used leaves 3 - 1 = 2 and makes the second entry, 20, the next
    // price. After three there is no price, and a count of five gives 0 left and not -2.
    for (const auto& [Times, Price, Left] : {std::tuple{1, Costs[1].Get(), 2}, {3, nullptr, 0}, {5, nullptr, 0}}) {
        // The main store's record is the second in the list, so an empty one goes before it. The
        // current time keeps the count within the running period.
        SetProgress(fmt::format(
            "{{'storeRestockRecords': [{{}}, {{'numTimesRestockedInPeriod': {}, 'lastRestockTime': '{}'}}]}}", Times,
            Backend.Now().ToIso8601()));
        EXPECT_EQ(Library().GetRestockPrice(EStoreType::Main), Price) << Times;
        EXPECT_EQ(Library().GetRestocksRemaining(EStoreType::Main), Left) << Times;
    }
    EXPECT_EQ(Library().GetRestockPrice(EStoreType::League), nullptr);
}

TEST_F(StoreLibrary, RunningOffersTakeTurns) {
    const FString Running = "'EnabledEndTime': '9000-01-01T00:00:00Z'";
    // Only A and B can be shown: the others have ended, have not begun, are out of stock or are
    // switched off.
    LogInWith({Offer("A", Running), Offer("over", "'EnabledEndTime': '2000-01-01T00:00:00Z'"),
               Offer("early", Running + ", 'EnabledStartTime': '8000-01-01T00:00:00Z'"),
               Offer("sold", Running + ", 'StoreInventoryNum': 0"), Offer("off", Running + ", 'IsEnabled': false"),
               Offer("B", Running)});
    FString Turns;
    // Each call moves the turn on, so three calls give A, B and then A again.
    for (int32 Turn = 0; Turn < 3; ++Turn) Turns += Library().GetSpecialOffersToDisplay().at(0)->uniqueKey.ToString();
    EXPECT_EQ(Turns, "ABA");
}

class StorePurchase : public StoreLibrary {
protected:
    struct FOutcome {
        bool bSuccess = false;
        FStorePurchaseData Purchase;
    };

    // Starts a purchase in the main store and waits for its answer. The extra step afterwards
    // gives a wrongly repeated callback the chance to arrive, so that the count of one means
    // something.
    FOutcome Buy(const char* Key, bool bBulk = false) {
        std::optional<FOutcome> Outcome;
        int32 Calls = 0;
        Library().BeginItemPurchase(Key, EStoreType::Main, bBulk, [&](bool bSuccess, const FStorePurchaseData& Data) {
            Outcome = FOutcome{bSuccess, Data};
            ++Calls;
        });
        RunUntil([&] { return Outcome.has_value(); });
        Engine->Step();
        EXPECT_EQ(Calls, 1);
        return *Outcome;
    }

    void SetCurrency(const char* Currency, int32 Amount) {
        SetProgress(fmt::format("{{'collection': {{'currencies': {{'{}': {}}}}}}}", Currency, Amount));
    }

    // A completion reply with the given verdict that still carries a reward of 5 gems, so that a
    // test can see what a refusal does with its rewards.
    static FString Completed(const char* Verdict) {
        return fmt::format(
            "{{'Result': '{}', 'UpdatedStoreItem': null, 'Receipt': {{'rewards': [{{'__type': "
            "'Reward_FixedCurrency', 'CurrencyReward': {{'CurrencyType': 'HardCurrency', 'Amount': 5}}}}]}}}}",
            Verdict);
    }

    static constexpr const char* BeginPath = "/ssc/invoke/begin_item_purchase";
    static constexpr const char* CompletePath = "/ssc/invoke/complete_item_purchase";
};

TEST_F(StorePurchase, ACurrencyItemIsAskedForThenBoughtWithoutThePlatform) {
    EXPECT_FALSE(Buy("elsewhere").bSuccess);
    EXPECT_EQ(Backend.CountRequests(BeginPath), 0) << "an unknown key asks nothing";

    EXPECT_TRUE(Buy("BronzeChest").bSuccess);
    // The first purchase put the free chest on cooldown, so this one is turned down when it is
    // begun.
    const FOutcome Refused = Buy("BronzeChest");
    EXPECT_FALSE(Refused.bSuccess);
    EXPECT_EQ(Refused.Purchase.Result, EItemPurchaseResult::StoreItemOnCooldown);
    EXPECT_EQ(Refused.Purchase.Reason, "That cannot be bought again yet.") << "the back end's own words";
    EXPECT_EQ(Backend.CountRequests(CompletePath), 1) << "a refused beginning goes no further";

    SetCurrency("SoftCurrency", 90000);
    const FOutcome Bought = Buy("SilverChest", true);
    EXPECT_TRUE(Bought.bSuccess);
    EXPECT_EQ(Bought.Purchase.Rewards.size(), Bought.Purchase.Receipt.rewards.size());
    EXPECT_EQ(Library().FindStoreItem("SilverChest", EStoreType::Main)->StoreInventoryNum, 99 - 10);
    // The chests may pay out coins themselves, so these have to be counted back in: 90,000 less
    // 81,000 leaves 9,000 plus whatever was won.
    int32 Coins = 0;
    for (const UResolvedReward* Reward : Bought.Purchase.Receipt.rewards) {
        if (const auto* Paid = Cast<UReward_FixedCurrency>(Reward)) Coins += Paid->CurrencyReward.Amount;
    }
    EXPECT_EQ(Profile().GetSoftCurrency(), 90000 - 9 * 9000 + Coins) << "ten chests for the price of nine";
    EXPECT_TRUE(Store.Purchases.empty());

    const FJsonValue Begun = Calls.GetLastArguments("begin_item_purchase");
    EXPECT_EQ(Begun["item_key"].AsString(), "SilverChest");
    EXPECT_EQ(Begun["platform"].AsString(), "IOS");
    EXPECT_TRUE(Begun["is_bulk_purchase"].AsBool());
    // With no payment made there is no transaction to name and no cost to report, and the platform
    // is "debug" even though the beginning said "IOS".
    const FJsonValue Sold = Calls.GetLastArguments("complete_item_purchase");
    EXPECT_EQ(Sold["platform"].AsString(), "debug");
    EXPECT_TRUE(Sold["is_bulk_purchase"].AsBool());
    EXPECT_TRUE(Sold["use_sandbox_analytics"].AsBool());
    EXPECT_EQ(Sold["transaction_id"].AsString(), "");
    EXPECT_EQ(Sold["cost"].AsNumber(), 0);
    EXPECT_EQ(Sold["currency"].AsString(), "");

    // One gem short of the GoldChest's price of 120.
    SetCurrency("HardCurrency", 119);
    const FOutcome TooDear = Buy("GoldChest");
    EXPECT_FALSE(TooDear.bSuccess);
    EXPECT_EQ(TooDear.Purchase.Result, EItemPurchaseResult::PlayerHasInsufficentCurrency);
    EXPECT_EQ(TooDear.Purchase.Reason, "You cannot afford that.");
    EXPECT_EQ(Profile().GetHardCurrency(), 119);
}

TEST_F(StorePurchase, AnInAppItemIsPaidOnThePlatformAndItsTransactionFinishedWhateverTheVerdict) {
    Store.Products = {{"talvorn.gempouch", "$2", 1.99f, "EUR"}};
    Launch();
    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
    Engine->Step();

    // The fake platform turns the payment down as if the player had backed out, after the back end
    // has agreed to the purchase.
    Store.PurchaseOutcome = EInAppPurchaseState::Cancelled;
    EXPECT_FALSE(Buy("GemPouch").bSuccess);
    EXPECT_EQ(Backend.CountRequests(CompletePath), 0) << "a cancelled payment is not reported";
    EXPECT_EQ(Store.OnPurchaseComplete.Num(), 0) << "nor is its answer listened for any more";
    EXPECT_TRUE(Platform.Notices.empty()) << "the menu says that the player cancelled";

    Store.PurchaseOutcome = EInAppPurchaseState::Success;
    // The payment goes through, but the back end answers with a refusal that nevertheless lists a
    // reward.
    WillReply("complete_item_purchase", Completed("StoreItemDisabled"));
    const FOutcome Refused = Buy("GemPouch");
    EXPECT_FALSE(Refused.bSuccess);
    EXPECT_EQ(Refused.Purchase.Result, EItemPurchaseResult::StoreItemDisabled);
    EXPECT_EQ(Refused.Purchase.Rewards.size(), 1u);
    // The cancelled attempt used up the first number. This one is finished in spite of the
    // refusal, because the back end has given its verdict.
    EXPECT_EQ(Store.CompletedTransactions, std::vector<FString>{"transaction-2"});
    EXPECT_TRUE(Platform.Notices.empty()) << "the menu that waits tells of a refused payment, once";

    // Read only now, so that the two attempts above do not count towards the 100 gems expected.
    const int32 Gems = Profile().GetHardCurrency();
    Platform.BundleIdentifier = "com.talvorn.fighters";
    EXPECT_TRUE(Buy("GemPouch").bSuccess);
    EXPECT_EQ(Profile().GetHardCurrency(), Gems + 100);
    // The fake store records every attempt it is asked for: the cancelled one, the refused one and
    // this one.
    ASSERT_EQ(Store.Purchases.size(), 3u);
    EXPECT_TRUE(Store.Purchases[2].bIsConsumable);
    EXPECT_EQ(Store.Purchases[2].ProductIdentifier, "talvorn.gempouch");
    const FJsonValue Sold = Calls.GetLastArguments("complete_item_purchase");
    EXPECT_EQ(Sold["platform"].AsString(), "IOS") << "a released application's purchase is a real one";
    EXPECT_EQ(Sold["transaction_id"].AsString(), "transaction-3");
    EXPECT_FLOAT_EQ(static_cast<float>(Sold["cost"].AsNumber()), 1.99f);
    EXPECT_EQ(Sold["currency"].AsString(), "EUR");
    EXPECT_EQ(Store.CompletedTransactions.size(), 2u);
    EXPECT_TRUE(Platform.Alerts.empty()) << "a headless run goes on";

    // This time the refusal comes at the beginning, so the platform must not be asked for money at
    // all.
    WillReply("begin_item_purchase", "{'CanPurchaseResult': 'StoreItemDisabled'}");
    EXPECT_FALSE(Buy("GemPouch").bSuccess);
    EXPECT_EQ(Store.Purchases.size(), 3u) << "a refused beginning is not paid";
    EXPECT_TRUE(Platform.Notices.empty()) << "and leaves it to the menu to say so";
}

TEST_F(StorePurchase, AReplyWithoutItsVerdictIsAFailure) {
    Store.Products = {{"talvorn.gempouch", "$2", 1.99f, "EUR"}};
    Launch();
    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
    Engine->Step();

    // Covers a beginning without a verdict, a completion for game currency and a completion for a
    // payment already made on the platform.
    const struct {
        const char* Function;
        const char* Key;
    } Cases[] = {{"begin_item_purchase", "CoinSack"},
                 {"complete_item_purchase", "CoinSack"},
                 {"complete_item_purchase", "GemPouch"}};
    const int32 Gems = Profile().GetHardCurrency();
    for (const auto& Case : Cases) {
        // The reply is well formed and has a receipt, but names no result. Taking that for success
        // would hand out goods on an answer never given.
        WillReply(Case.Function, "{'Receipt': {'rewards': []}}");
        EXPECT_FALSE(Buy(Case.Key).bSuccess) << Case.Function << " " << Case.Key;
    }
    EXPECT_EQ(Profile().GetHardCurrency(), Gems);
    EXPECT_TRUE(Store.CompletedTransactions.empty()) << "a paid transaction stays open for a later answer";
}

TEST_F(StorePurchase, ATransactionPaidBeforeTheGameEndedIsCompletedAtTheNextStart) {
    Store.Products = {{"talvorn.gempouch", "$2", 1.99f, "EUR"}};
    // Two payments are left over from an earlier run. The second matches no item in the store, so
    // it is neither reported nor finished.
    Store.Unfinished = {{"talvorn.gempouch", "$2", 1.99f, "EUR", "paid-earlier"},
                        {"talvorn.unsold", "$5", 4.99f, "EUR", "of-no-item"}};
    Receipts.Issue("paid-earlier", "talvorn.gempouch");
    // Taken before the launch, since the recovery may credit the gems as soon as the player is
    // logged in.
    const int32 Gems = Profile().GetHardCurrency();
    Launch();
    LogIn();
    RunUntil([&] { return Store.CompletedTransactions.size() == 1; });
    EXPECT_EQ(Store.CompletedTransactions, std::vector<FString>{"paid-earlier"});
    EXPECT_EQ(Profile().GetHardCurrency(), Gems + 100);
    EXPECT_EQ(Calls.GetLastArguments("complete_item_purchase")["transaction_id"].AsString(), "paid-earlier");

    // A refresh queries the platform again, which is where a finished transaction could be picked
    // up a second time.
    Library().RefreshStores(true, {});
    RunUntil([&] { return Backend.CountRequests(RefreshPath) == 1; });
    // A request that must not happen cannot be waited for, so ten frames give a mistaken one time
    // to show up.
    for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    EXPECT_EQ(Backend.CountRequests(CompletePath), 1) << "a finished one is not sent again";
    EXPECT_EQ(Profile().GetHardCurrency(), Gems + 100);
}

TEST_F(StorePurchase, ARecoveredTransactionThatTheBackEndRefusesIsToldInItsWords) {
    Store.Products = {{"talvorn.gempouch", "$2", 1.99f, "EUR"}};
    // No receipt is issued for this transaction, so the back end is bound to refuse it.
    Store.Unfinished = {{"talvorn.gempouch", "$2", 1.99f, "EUR", "never-issued"}};
    Launch();
    LogIn();
    // A refusal is an answer too, so the transaction is finished and will not be tried at each
    // start.
    RunUntil([&] { return Store.CompletedTransactions.size() == 1; });
    ASSERT_EQ(Platform.Notices.size(), 1u) << "no menu waits for it, so the game tells of it itself";
    EXPECT_EQ(Platform.Notices[0].Title, "Could Not Complete In-App Purchase");
    EXPECT_EQ(Platform.Notices[0].Message, "The store has no record of that payment.");
}

TEST_F(StorePurchase, ARecoveredTransactionLeftUnansweredIsSentAgainAtTheNextPriceQuery) {
    Store.Products = {{"talvorn.gempouch", "$2", 1.99f, "EUR"}};
    Store.Unfinished = {{"talvorn.gempouch", "$2", 1.99f, "EUR", "paid-earlier"}};
    Receipts.Issue("paid-earlier", "talvorn.gempouch");
    // The fault meets the first report. The second one, sent after the refresh, gets through.
    Backend.InjectFault({.Path = CompletePath, .Status = HttpStatus::Forbidden});
    const int32 Gems = Profile().GetHardCurrency();
    Launch();
    LogIn();
    RunUntil([&] { return Backend.CountRequests(CompletePath) == 1; });
    // Gives the game time to finish the transaction wrongly before the check that it is still
    // open.
    for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    EXPECT_TRUE(Store.CompletedTransactions.empty()) << "the platform keeps what the back end did not answer for";

    // The new price query finds the open transaction again and sends its report once more.
    Library().RefreshStores(true, {});
    RunUntil([&] { return Store.CompletedTransactions.size() == 1; });
    // One failed report and one that succeeded, yet the gems are credited once.
    EXPECT_EQ(Backend.CountRequests(CompletePath), 2);
    EXPECT_EQ(Profile().GetHardCurrency(), Gems + 100);
}

TEST_F(StorePurchase, OneInAppPurchaseAtATime) {
    Store.Products = {{"talvorn.gempouch", "$2", 1.99f, "EUR"}};
    Launch();
    LogIn();
    RunUntil([] { return Game().IsOnlineReady(); });
    Engine->Step();

    std::vector<bool> Outcomes;
    // Both taps come with no step between them, so the first purchase is still open when the
    // second is asked for.
    for (int32 Tap = 0; Tap < 2; ++Tap) {
        Library().BeginItemPurchase("GemPouch", EStoreType::Main, false,
                                    [&](bool bSuccess, const FStorePurchaseData&) { Outcomes.push_back(bSuccess); });
    }
    RunUntil([&] { return Outcomes.size() == 2; });
    Engine->Step();
    // Outcomes are listed in the order they arrive. The refusal of the second tap comes before the
    // first one's success.
    EXPECT_EQ(Outcomes, (std::vector<bool>{false, true})) << "the second tap is refused at once";
    EXPECT_EQ(Store.Purchases.size(), 1u);
    EXPECT_EQ(Backend.CountRequests(CompletePath), 1);
    EXPECT_EQ(Store.CompletedTransactions, std::vector<FString>{"transaction-1"});
    EXPECT_EQ(Store.OnPurchaseComplete.Num(), 0);
    EXPECT_TRUE(Buy("GemPouch").bSuccess) << "the next one may start once the back end has answered";
}

TEST(StoreItem, ABulkPurchaseChargesTheDiscountedPriceForAllButTheFreeUnits) {
    auto* Chest = NewObject<UStoreChestData>();
    Chest->Price = NewObject<UIAPPrice>();
    // An in-app price cannot be multiplied for a bulk purchase, so there is no bulk price and the
    // result is null.
    EXPECT_EQ(Chest->GetBulkPrice(), nullptr);

    UCurrencyPrice* Price = UCurrencyPrice::Create(ECurrencyType::HardCurrency, 100);
    Chest->Price = Price;
    // Nine units are charged: 9 x 100 = 900.
    EXPECT_EQ(Chest->GetBulkPrice()->GetEffectiveAmount(), 900);
    // The amount stays at 100 and the flag makes the discounted one count, so the total becomes 9
    // x 80 = 720.
    Price->bUseDiscountedAmount = true;
    Price->DiscountedAmount = 80;
    EXPECT_EQ(Chest->GetBulkPrice()->GetEffectiveAmount(), 720);
    EXPECT_EQ(Chest->GetBulkPrice()->CurrencyType, ECurrencyType::HardCurrency);
}

}  // namespace
