#include "Rules/Loot.h"
#include "Support/Backend/BackendFixture.h"

namespace {

constexpr int64 Success = 0, TooDear = 1, Disabled = 2, OnCooldown = 4, Forbidden = 6;

class Store : public FBackendFixture {
protected:
    Store() { SetBalances(2500, 100); }

    static FJsonObject Item(const char* Key, bool bBulk = false, const char* Transaction = "") {
        return {{"item_key", Key}, {"platform", "IOS"}, {"is_bulk_purchase", bBulk}, {"transaction_id", Transaction},
                {"cost", 0},       {"currency", ""}};
    }

    int64 Begin(const FJsonObject& Which) {
        return Player.Invoke("begin_item_purchase", Which)["CanPurchaseResult"].AsInteger(-1);
    }
    FTestReply Complete(const FJsonObject& Which) { return Player.Invoke("complete_item_purchase", Which); }

    /// The verdict of a purchase from beginning to end; -1 when a step was refused.
    int64 Buy(const FJsonObject& Which) {
        if (const int64 Verdict = Begin(Which); Verdict != Success) return Verdict;
        return Complete(Which)["Result"].AsInteger(-1);
    }

    int64 Held(const char* Currency) { return Player.FetchProfile()["collection"]["currencies"][Currency].AsInteger(); }

    static const FJsonValue& Find(const FJsonValue& Items, std::string_view Key) {
        for (const FJsonValue& Entry : Items.AsArray()) {
            if (Entry["uniqueKey"].AsString() == Key) return Entry;
        }
        static const FJsonValue None;
        return None;
    }
};

TEST_F(Store, ALoginListsEachStoreWithThePlayersOwnStock) {
    const FTestReply Login = Player.Invoke("on_login");
    const FJsonValue& Stores = Login["StoreResponse"];
    EXPECT_EQ(Find(Stores["MainStoreItems"], "SolenneShards")["StoreInventoryNum"].AsInteger(), 3);
    EXPECT_EQ(Find(Stores["MainStoreItems"], "GemPouch")["Price"]["__type"].AsString(), "IAPPrice");
    EXPECT_FALSE(Find(Stores["ArenaStoreItems"], "ArenaBlade").IsNull());
    EXPECT_FALSE(Find(Stores["TutorialStoreItems"], "TutorialChest").IsNull());
    EXPECT_TRUE(Find(Stores["MainStoreItems"], "ArenaBlade").IsNull());
    EXPECT_TRUE(Stores["TimedCurrencyCardRewards"].AsArray().empty());

    EXPECT_EQ(Buy(Item("SolenneShards")), Success);
    const FJsonValue Refreshed = Player.Invoke("refresh_stores", {{"force_refresh", true}})["UpdatedStoreItems"];
    EXPECT_EQ(Find(Refreshed["MainStoreItems"], "SolenneShards")["StoreInventoryNum"].AsInteger(), 2);
    Backend.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_EQ(Find(Player.Invoke("on_login")["StoreResponse"]["MainStoreItems"], "SolenneShards")["StoreInventoryNum"]
                  .AsInteger(),
              3)
        << "stock comes back each day";
}

TEST_F(Store, APurchaseIsPaidForOnceAndOnlyAfterItsBeginning) {
    EXPECT_FALSE(Complete(Item("CoinSack")).IsOk()) << "never begun";
    EXPECT_EQ(Begin(Item("CoinSack")), Success);
    const FTestReply Bought = Complete(Item("CoinSack"));
    EXPECT_EQ(Bought["Result"].AsInteger(), Success);
    EXPECT_EQ(Complete(Item("CoinSack"))["Receipt"], Bought["Receipt"]) << "a completion sent again";
    EXPECT_EQ(Held("HardCurrency"), 100 - 30);
    EXPECT_EQ(Held("SoftCurrency"), 2500 + 3000);
    EXPECT_EQ(Bought["PlayerProfile"]["server_data"]["collection"]["currencies"]["SoftCurrency"].AsInteger(), 5500);

    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["SoftCurrency"] = 90000; });
    EXPECT_EQ(Begin(Item("SilverChest", true)), Success);
    EXPECT_FALSE(Complete(Item("SilverChest")).IsOk()) << "a single chest where ten were begun";
    const FJsonArray Rewards = Complete(Item("SilverChest", true))["Receipt"]["rewards"].AsArray();
    EXPECT_EQ(Rewards.size(), 3u * 10u)
        << "coins, gear and shards from nine chests, and gear and two lots of shards from a rare one";
    int64 Coins = 0, ShardLots = 0;
    for (const FJsonValue& Reward : Rewards) {
        Coins += Reward["CurrencyReward"]["Amount"].AsInteger();
        if (Reward["__type"].AsString() != "Reward_FixedShards") continue;
        ++ShardLots;
        EXPECT_THAT(Reward["Amount"].AsInteger(), testing::AllOf(testing::Ge(4), testing::Le(6)));
        EXPECT_FALSE(Reward["CharacterName"].AsString().empty());
    }
    EXPECT_EQ(ShardLots, 9 + 2) << "a drawn card's shards in every chest";
    EXPECT_EQ(Held("SoftCurrency"), 90000 - 9 * 9000 + Coins) << "the tenth is free";
}

TEST_F(Store, APurchaseThatCannotBeMadeGetsItsVerdictAndChangesNothing) {
    const FJsonValue Gear = Player.FetchProfile()["collection"]["gearArr"];
    EXPECT_EQ(Begin(Item("GoldChest", true)), TooDear);
    EXPECT_FALSE(Complete(Item("GoldChest", true)).IsOk());

    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 120; });
    EXPECT_EQ(Begin(Item("GoldChest")), Success);
    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 119; });
    const FTestReply Refused = Complete(Item("GoldChest"));
    EXPECT_EQ(Refused["Result"].AsInteger(), TooDear);
    EXPECT_TRUE(Refused["Receipt"]["rewards"].AsArray().empty());
    EXPECT_EQ(Held("HardCurrency"), 119);
    EXPECT_EQ(Player.FetchProfile()["collection"]["gearArr"], Gear);

    EXPECT_EQ(Buy(Item("BronzeChest")), Success);
    EXPECT_EQ(Begin(Item("BronzeChest")), OnCooldown);
    Backend.AdvanceClock(FTimespan::FromHours(4));
    EXPECT_EQ(Buy(Item("BronzeChest")), Success);

    EXPECT_EQ(Buy(Item("StarterOffer")), Success);
    EXPECT_EQ(Begin(Item("StarterOffer")), Disabled) << "an offer is sold once";
    EXPECT_FALSE(Player.Invoke("begin_item_purchase", Item("BronzeChest", true)).IsOk()) << "not sold in bulk";
    EXPECT_FALSE(Player.Invoke("begin_item_purchase", Item("NoSuchThing")).IsOk());

    Backend.EditData("Environment",
                     [](FJsonValue& Environment) { Environment.EditObject().Set("DisableAllStores", true); });
    EXPECT_EQ(Begin(Item("CoinSack")), Forbidden);
}

TEST_F(Store, RestocksBringBackWhatHasSoldAndCostMoreEachTime) {
    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["SoftCurrency"] = 20000; });
    const auto Restock = [this] { return Player.Invoke("restock_store", {{"store_type", "Main"}}); };
    const auto ExpectFree = [&](const char* What) {
        const FTestReply Shown = Restock();
        EXPECT_TRUE(Shown.IsOk()) << What;
        EXPECT_EQ(Shown["HardCurrencyCost"].AsInteger(), 0) << What;
        EXPECT_EQ(Shown["UpdatedStoreItems"].AsArray().size(), 5u) << What << ": the store's five shards as they are";
        EXPECT_EQ(Find(Shown["UpdatedStoreItems"], "SolenneShards")["StoreInventoryNum"].AsInteger(), 3) << What;
    };
    ExpectFree("nothing has sold");
    EXPECT_EQ(Held("HardCurrency"), 100);
    EXPECT_EQ(Player.FetchProfile()["storeRestockRecords"].AsArray().size(), 0u) << "nor is it counted";
    for (int32 Bought = 0; Bought < 3; ++Bought) ASSERT_EQ(Buy(Item("SolenneShards")), Success);
    EXPECT_EQ(Begin(Item("SolenneShards")), Disabled);
    EXPECT_EQ(Player.FetchProfile()["collection"]["characterArr"]["Solenne_A"]["shards"].AsInteger(), 45 + 30);

    const FTestReply Restocked = Restock();
    EXPECT_EQ(Restocked["HardCurrencyCost"].AsInteger(), 20);
    ASSERT_EQ(Restocked["UpdatedStoreItems"].AsArray().size(), 1u);
    EXPECT_EQ(Find(Restocked["UpdatedStoreItems"], "SolenneShards")["StoreInventoryNum"].AsInteger(), 3);
    ExpectFree("a restock sent again");
    EXPECT_EQ(Held("HardCurrency"), 100 - 20);

    EXPECT_EQ(Buy(Item("SolenneShards")), Success);
    EXPECT_TRUE(Player.Invoke("restock_store", {{"store_type", 1}}).IsOk());
    EXPECT_EQ(Buy(Item("SolenneShards")), Success);
    EXPECT_FALSE(Restock().IsOk()) << "80 gems are too many";
    EXPECT_EQ(Held("HardCurrency"), 100 - 20 - 40);
    EXPECT_EQ(Player.FetchProfile()["storeRestockRecords"].AsArray().at(1)["numTimesRestockedInPeriod"].AsInteger(), 2);
    EXPECT_FALSE(Player.Invoke("restock_store", {{"store_type", "Tutorial"}}).IsOk());
}

TEST_F(Store, StockAndRestocksComeBackAtUtcMidnightWhereverThePlayerIs) {
    for (const int32 Offset : {11, -11}) {
        FTestPlayer Traveller(Backend.GetUrl());
        Traveller.SignIn(fmt::format("device{}", Offset));
        Traveller.Headers["local-utc-offset"] = std::to_string(Offset);
        Backend.Transact(Traveller.GetAccountId(),
                         [](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 1000; });
        const FJsonObject Shards{{"item_key", "DrummokShards"}};
        const auto BuyOut = [&] {
            for (int32 Unit = 0; Unit < 3; ++Unit) {
                Traveller.Invoke("begin_item_purchase", Shards);
                Traveller.Invoke("complete_item_purchase", Shards);
            }
        };
        const auto Restocks = [&] {
            const FTestReply Reply = Traveller.Invoke("refresh_stores");
            const FJsonArray& Records = Reply["PlayerProfile"]["server_data"]["storeRestockRecords"].AsArray();
            return Records.size() > 1 ? Records[1]["numTimesRestockedInPeriod"].AsInteger() : -1;
        };
        const auto Stock = [&] {
            return Find(Traveller.Invoke("refresh_stores")["UpdatedStoreItems"]["MainStoreItems"],
                        "DrummokShards")["StoreInventoryNum"]
                .AsInteger();
        };
        Backend.AdvanceClock(Backend.Now().GetDate() + FTimespan::FromHours(23) - Backend.Now());
        for (const int64 Cost : {20, 40, 80}) {
            BuyOut();
            EXPECT_EQ(Traveller.Invoke("restock_store", {{"store_type", "Main"}})["HardCurrencyCost"].AsInteger(), Cost)
                << Offset;
        }
        BuyOut();
        EXPECT_FALSE(Traveller.Invoke("restock_store", {{"store_type", "Main"}}).IsOk()) << Offset << ": used up";
        EXPECT_EQ(Stock(), 0) << Offset;

        Backend.AdvanceClock(FTimespan::FromMinutes(59));
        EXPECT_EQ(Restocks(), 3) << Offset;
        Backend.AdvanceClock(FTimespan::FromMinutes(1));
        EXPECT_EQ(Restocks(), 0) << Offset << ": every reply with the profile forgets yesterday's";
        EXPECT_EQ(Stock(), 3) << Offset;
        BuyOut();
        EXPECT_EQ(Traveller.Invoke("restock_store", {{"store_type", "Main"}})["HardCurrencyCost"].AsInteger(), 20)
            << Offset;
        Backend.AdvanceClock(FTimespan::FromHours(12));
    }
}

TEST_F(Store, RealMoneyPaysForATransactionThatThePlatformIssuedForThatProductOnce) {
    Receipts.Issue("t-pouch", "talvorn.gempouch");
    Receipts.Issue("t-card", "talvorn.monthlygems");
    Receipts.Issue("t-other", "talvorn.gempouch");
    Receipts.Issue("t-heap", "talvorn.gemchest");
    FTestPlayer Other(Backend.GetUrl());
    Other.SignIn("device-2");

    const auto Gems = [](FTestPlayer& Who) {
        return Who.FetchProfile()["collection"]["currencies"]["HardCurrency"].AsInteger();
    };
    const struct {
        const char* What;
        FTestPlayer* Who;
        const char* Key;
        const char* Transaction;
        int64 Verdict;
        int64 Paid;
    } Cases[] = {
        {"unknown to the platform", &Player, "GemPouch", "t-forged", Disabled, 0},
        {"issued for another product", &Player, "GemPouch", "t-card", Disabled, 0},
        {"valid, without a beginning", &Player, "GemPouch", "t-pouch", Success, 100},
        {"sent again by the same player", &Player, "GemPouch", "t-pouch", Success, 0},
        {"used by another player", &Other, "GemPouch", "t-pouch", Disabled, 0},
        {"used again for another item", &Player, "GemChest", "t-pouch", Disabled, 0},
        {"without a transaction", &Player, "GemPouch", "", Disabled, 0},
        {"another valid one", &Other, "GemPouch", "t-other", Success, 100},
        {"a pack with a promotion, which is part of its amount", &Player, "GemChest", "t-heap", Success, 650},
    };
    FJsonValue FirstReceipt;
    for (const auto& Case : Cases) {
        const int64 Before = Gems(*Case.Who);
        const FTestReply Reply = Case.Who->Invoke("complete_item_purchase", Item(Case.Key, false, Case.Transaction));
        ASSERT_TRUE(Reply.IsOk()) << Case.What;
        EXPECT_EQ(Reply["Result"].AsInteger(), Case.Verdict) << Case.What;
        EXPECT_EQ(Gems(*Case.Who) - Before, Case.Paid) << Case.What;
        if (Case.Verdict != Success) {
            EXPECT_TRUE(Reply["Receipt"]["rewards"].AsArray().empty()) << Case.What;
        }
        if (FirstReceipt.IsNull() && Case.Verdict == Success) FirstReceipt = Reply["Receipt"];
        if (std::string_view(Case.What) == "sent again by the same player") {
            EXPECT_EQ(Reply["Receipt"], FirstReceipt) << "the first receipt again";
        }
    }

    // Money is taken whatever the store says now: what was paid is granted when the item has sold out or is off.
    Receipts.Issue("t-offer", "talvorn.weekendoffer");
    Arrange([](FCall& Call) {
        Call.Document("store")["stock"]["WeekendOffer"] = FJsonObject{{"left", 0}, {"day", Call.Now.ToIso8601()}};
    });
    Backend.EditData("Environment",
                     [](FJsonValue& Environment) { Environment.EditObject().Set("DisableAllStores", true); });
    EXPECT_EQ(Complete(Item("WeekendOffer", false, "t-offer"))["Result"].AsInteger(), Success);
}

// The clock starts on a Saturday. The weekend's offer is on sale on Saturday and Sunday, UTC, and sold once each
// weekend; between weekends the store shows the next one's dates.
TEST_F(Store, TheWeekendOfferIsOnSaleEachWeekendOnceAndOnlyThen) {
    Receipts.Issue("t-first", "talvorn.weekendoffer");
    Receipts.Issue("t-next", "talvorn.weekendoffer");
    const std::map<int32, const char*> Bought = {{0, "t-first"}, {7, "t-next"}};
    std::vector<int32> DaysOnSale;
    for (int32 Day = 0; Day < 14; ++Day) {
        const FJsonValue Stores = Player.Invoke("refresh_stores", {{"force_refresh", false}})["UpdatedStoreItems"];
        const FJsonValue& Offer = Find(Stores["MainStoreItems"], "WeekendOffer");
        const FDateTime Now = Backend.Now();
        if (FDateTime::ParseIso8601(Offer["EnabledStartTime"].AsString()) < Now &&
            Now < FDateTime::ParseIso8601(Offer["EnabledEndTime"].AsString())) {
            DaysOnSale.push_back(Day);
        }
        if (const auto Purchase = Bought.find(Day); Purchase != Bought.end()) {
            EXPECT_EQ(Buy(Item("WeekendOffer", false, Purchase->second)), Success) << "day " << Day;
        }
        EXPECT_EQ(Begin(Item("WeekendOffer")), Disabled) << "day " << Day;
        Backend.AdvanceClock(FTimespan::FromDays(1));
    }
    EXPECT_EQ(DaysOnSale, (std::vector<int32>{0, 1, 7, 8}));
}

// The Starter Bundle says "once only": a player who bought it in one run is not sold it in the next, nor shown it in
// stock, while one who did not is sold it then.
TEST_F(Store, TheStarterBundleIsSoldOnceToAPlayerWhateverItsRun) {
    const auto Offer = [this](FTestPlayer& Who) {
        const FJsonValue Stores = Who.Invoke("refresh_stores", {{"force_refresh", true}})["UpdatedStoreItems"];
        return Find(Stores["MainStoreItems"], "StarterOffer");
    };
    FTestPlayer Later(Backend.GetUrl());
    Later.SignIn("device-2");
    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 1000; });
    EXPECT_EQ(Buy(Item("StarterOffer")), Success);
    const FJsonValue First = Offer(Player);
    EXPECT_EQ(First["StoreInventoryNum"].AsInteger(), 0);

    Backend.AdvanceClock(FTimespan::FromDays(14));
    const FJsonValue Next = Offer(Player);
    ASSERT_NE(Next["EnabledStartTime"], First["EnabledStartTime"]) << "the next run";
    EXPECT_EQ(Next["StoreInventoryNum"].AsInteger(), 0) << "nor shown in stock";
    EXPECT_EQ(Begin(Item("StarterOffer")), Disabled) << "not sold again";
    EXPECT_EQ(Offer(Later)["StoreInventoryNum"].AsInteger(), 1) << "to one who has not bought it";
}

TEST(StandaloneStore, GrantsNothingForRealMoneyWithoutAReceiptCheck) {
    FTestBackend Backend;
    FTestPlayer Player(Backend.GetUrl());
    Player.SignIn("device-1");
    const FJsonObject Pouch{{"item_key", "GemPouch"}, {"transaction_id", "t-1"}, {"cost", 0.99}, {"currency", "USD"}};
    const int64 Gems = Player.FetchProfile()["collection"]["currencies"]["HardCurrency"].AsInteger();
    EXPECT_EQ(Player.Invoke("begin_item_purchase", Pouch)["CanPurchaseResult"].AsInteger(), Success);
    EXPECT_EQ(Player.Invoke("complete_item_purchase", Pouch)["Result"].AsInteger(), Disabled);
    EXPECT_EQ(Player.FetchProfile()["collection"]["currencies"]["HardCurrency"].AsInteger(), Gems);
}

// The login lists what the day's packs pay, and the daily login's claim pays it.
TEST_F(Store, AMonthlyCardPaysOnceEachDayThatItsClaimIsMadeUntilItRunsOut) {
    const auto Listed = [this] {
        const FJsonArray Payouts = Player.Invoke("on_login")["StoreResponse"]["TimedCurrencyCardRewards"].AsArray();
        return Payouts.empty() ? 0 : Payouts.at(0)["Rewards"].AsArray().at(0)["CurrencyReward"]["Amount"].AsInteger();
    };
    const auto Claimed = [this] {
        const int64 Before = Held("HardCurrency");
        const FTestReply Reply = Player.Invoke("claim_timed_currency_pack_rewards");
        EXPECT_TRUE(Reply.IsOk()) << WriteJson(Reply.Body);
        EXPECT_EQ(Reply["account_id"].AsString(), Player.GetAccountId()) << "the reply is the profile";
        return Held("HardCurrency") - Before;
    };
    Receipts.Issue("card", "talvorn.monthlygems");
    Player.Invoke("on_login");
    EXPECT_EQ(Begin(Item("MonthlyGems")), Success);
    Complete(Item("MonthlyGems", false, "card"));
    EXPECT_EQ(Held("HardCurrency"), 130);
    EXPECT_EQ(Listed(), 0) << "the day of the purchase is paid by the purchase";
    EXPECT_EQ(Claimed(), 0);

    Backend.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_EQ(Listed(), 30);
    EXPECT_EQ(Listed(), 30) << "a login only lists it";
    EXPECT_EQ(Held("HardCurrency"), 130);
    EXPECT_EQ(Claimed(), 30);
    EXPECT_EQ(Claimed(), 0) << "a claim sent again";
    EXPECT_EQ(Listed(), 0) << "the day is claimed";

    Backend.AdvanceClock(FTimespan::FromDays(28));
    EXPECT_EQ(Claimed(), 30) << "a claim before the day's login";
    Backend.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_EQ(Listed(), 0) << "thirty days in all";
    EXPECT_EQ(Claimed(), 0);
}

}  // namespace

TEST_F(Store, ACharacterWonAgainComesAsTheShardsThatTheRevealShowsForItsTier) {
    // The first entry of the shard table of each tier's growth, which the reveal shows.
    const struct {
        const char* Character;
        int64 Shards;
    } Cases[] = {{"Veyric_A", 10}, {"Drummok_A", 15}, {"Morvath_A", 20}, {"Zelkor_A", 40}};
    for (const auto& Case : Cases) {
        FJsonValue Rewards;
        Arrange([&](FCall& Call) {
            FLoot Loot(Call);
            const FJsonObject Won{{"__type", "Reward_Character"}, {"CharacterName", Case.Character}};
            Loot.Grant(Won);
            Loot.Grant(Won);
            Rewards = Loot.GetReceipt()["rewards"];
        });
        const FJsonValue Record = Player.FetchProfile()["collection"]["characterArr"][Case.Character];
        EXPECT_GT(Record["starRating"].AsInteger(), 0) << Case.Character;
        EXPECT_EQ(Record["shards"].AsInteger(), Case.Shards) << Case.Character;
        ASSERT_EQ(Rewards.AsArray().size(), 2u) << Case.Character;
        EXPECT_EQ(Rewards.AsArray()[1]["Amount"].AsInteger(), Case.Shards)
            << Case.Character << ": the receipt says as much";
    }
}

namespace {

// A card bought while another runs pays its first day at once, and its others once the first has run out: thirty days
// for each purchase, whichever day it was made on.
TEST_F(Store, AMonthlyCardBoughtAgainPaysThirtyDaysMore) {
    Receipts.Issue("first", "talvorn.monthlygems");
    Receipts.Issue("again", "talvorn.monthlygems");
    const int64 Before = Held("HardCurrency");
    const auto Buy = [this](const char* Transaction) {
        EXPECT_EQ(Begin(Item("MonthlyGems")), Success);
        EXPECT_EQ(Complete(Item("MonthlyGems", false, Transaction))["Result"].AsInteger(-1), Success);
    };
    const auto ClaimDays = [this](int32 Days) {
        for (int32 Day = 0; Day < Days; ++Day) {
            Backend.AdvanceClock(FTimespan::FromDays(1));
            EXPECT_TRUE(Player.Invoke("claim_timed_currency_pack_rewards").IsOk());
        }
    };
    Buy("first");
    ClaimDays(10);
    Buy("again");
    ClaimDays(60);
    EXPECT_EQ(Held("HardCurrency") - Before, 2 * 30 * 30);
}

// Bought again on its last paying day, before that day is claimed, from two hours east of the zone that began the
// player's day, where the calendar shows the next day already.
TEST_F(Store, AMonthlyCardBoughtAgainOnItsLastDayFromAZoneFurtherEastPaysSixtyDays) {
    Receipts.Issue("first", "talvorn.monthlygems");
    Receipts.Issue("again", "talvorn.monthlygems");
    const int64 Before = Held("HardCurrency");
    const auto Buy = [this](const char* Transaction) {
        EXPECT_EQ(Begin(Item("MonthlyGems")), Success);
        EXPECT_EQ(Complete(Item("MonthlyGems", false, Transaction))["Result"].AsInteger(-1), Success);
    };
    const auto ClaimAtNextNoon = [this] {
        Backend.AdvanceClock(Backend.Now().GetDate() + FTimespan::FromHours(36) - Backend.Now());
        EXPECT_TRUE(Player.Invoke("claim_timed_currency_pack_rewards").IsOk());
    };
    Buy("first");
    for (int32 Day = 1; Day < 29; ++Day) ClaimAtNextNoon();
    Backend.AdvanceClock(FTimespan::FromDays(1));
    ASSERT_TRUE(Player.Invoke("on_login").IsOk()) << "the 29th day, its last, begins in UTC";
    Backend.AdvanceClock(FTimespan::FromHours(10.5));
    Player.SetUtcOffset(FTimespan::FromHours(2));
    Buy("again");
    EXPECT_TRUE(Player.Invoke("claim_timed_currency_pack_rewards").IsOk());
    for (int32 Day = 0; Day < 31; ++Day) ClaimAtNextNoon();
    EXPECT_EQ(Held("HardCurrency") - Before, 2 * 30 * 30);
}

}  // namespace
