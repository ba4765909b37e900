/*
 * Drives the cheat functions of a local backend through a test player and checks what each one
 * answers and what it leaves in the profile. One fixture starts a development server and the other
 * an ordinary one, and a shared table of gated calls runs against both: served on the first,
 * refused on the second. The remaining tests pin down the details of single cheats, such as
 * clamping, unknown ids and rewards. Nearly all of them follow one path: invoke a function, fetch
 * the profile or a progression anew, and compare it with a value saved earlier. The server's clock
 * starts at Noon and is moved by hand, so dates are compared exactly.
 */
#include <set>

#include "Support/Backend/BackendFixture.h"

namespace {

/// A development server, as `-cheats` starts one.
class Cheats : public FBackendFixture {
protected:
    Cheats() : FBackendFixture({.bDevelopment = true}) {}

    // Fetches the whole profile again on each call, as do the helpers built on it. To compare
    // before and after, a test must save the earlier value in a local first.
    FJsonValue Collection() { return Player.FetchProfile()["collection"]; }
    int64 Held(const char* Currency) { return Collection()["currencies"][Currency].AsInteger(); }
    // An id that the player doesn't own gives a null value, which is how the roster test shows
    // that a character was not added.
    FJsonValue Character(const char* Id) { return Collection()["characterArr"][Id]; }
    // Energy has its own record outside the currencies, so Held can't read it even though
    // add_currency_cheat accepts AccountEnergy as a currency type.
    double Energy() { return Player.FetchProfile()["energyData"]["lastKnownAmount"].AsNumber(); }
};

// One function name with the arguments to send, so that the same list can be replayed with cheats
// on, with cheats off and with a foreign account id added.
struct FGatedCall {
    const char* Function;
    FJsonObject Arguments;
};

/// Each gated function, with arguments that it would accept on a development server.
std::vector<FGatedCall> GatedCalls(FTestPlayer& Player) {
    // claim_arena_rewards_cheat finds its season by id, so the id comes from the server. This
    // makes building the list a server call in its own right, one that must also work where cheats
    // are off.
    const FJsonValue Season = Player.Invoke("get_arena_mode_data")["participant"]["data"]["arenaSeasonID"];
    return {
        {"add_currency_cheat", {{"currencyType", "SoftCurrency"}, {"amount", 10}}},
        {"add_all_currency_cheat", {{"amount", 10}}},
        {"add_hero_shards_cheat", {{"characterID", "Amarael_A"}, {"amount", 5}}},
        {"add_all_hero_shards_cheat", {{"amount", 5}}},
        {"add_character_cheat", {{"characterID", "Drummok_A"}, {"startingLevel", 5}, {"starRating", 1}}},
        {"add_all_characters_cheat", {{"level", 5}, {"starRating", 1}}},
        {"add_all_gear_cheat", {{"level", 1}}},
        {"add_xp_consumables_cheat", {{"amount", "Small"}, {"cardClass", "Tech"}, {"quantity", 2}}},
        {"refill_account_energy_cheat", {}},
        {"clear_account_energy_cheat", {}},
        {"set_profile_type_cheat", {{"profileType", "QA"}}},
        {"recharge_all_arena_pips_cheat", {}},
        {"complete_all_daily_missions_cheat", {}},
        {"new_day_cheat", {}},
        {"unlock_all_campaign_progression_cheat", {}},
        {"clear_all_campaign_progression_cheat", {}},
        {"unlock_campaign_progression_to_battle_cheat",
         {{"battleName", "Chapter1Battle3"}, {"difficulty", 0}, {"starRating", 3}}},
        {"simulate_campaign_progression_to_battle_cheat",
         {{"battleName", "Chapter1Battle3"}, {"difficulty", 0}, {"starRating", 3}, {"numTimesToRepeat", 1}}},
        {"reset_campaign_battle_retries_cheat", {}},
        {"get_rewards_from_lootTable_cheat", {{"lootTableID", "BattleFirstWin"}}},
        {"set_ftue_completed", {{"bSetDynamicCompleted", true}}},
        {"endpoint_test", {}},
        {"claim_arena_rewards_cheat", {{"seasonID", Season}, {"rankOverride", 2}, {"type", "Daily"}}},
        {"get_opponents_for_threat_level", {{"threatLevel", "900"}, {"segmentID", ""}, {"resultLimit", "3"}}},
        {"unlock_all_resource_mission_progression_cheat", {}},
        {"clear_all_resource_mission_progression_cheat", {}},
        {"reset_resource_mission_retries_cheat", {}},
        {"start_promotion_cheat", {{"template_key", "GemWeekend"}, {"minutes", 1}}},
        {"reset_promotion_purchases_cheat", {}},
    };
}

using CheatsOff = FBackendFixture;

// The arguments are ones a development server accepts, so a Forbidden here comes from the gate and
// not from a bad argument.
TEST_F(CheatsOff, EveryCheatIsRefusedAndChangesNothing) {
    // Built before the snapshot, so that anything get_arena_mode_data does to the profile is
    // already part of Before.
    const std::vector<FGatedCall> Calls = GatedCalls(Player);
    const FJsonValue Before = Player.FetchProfile();
    for (const auto& [Function, Arguments] : Calls) {
        const FTestReply Reply = Player.Invoke(Function, Arguments);
        EXPECT_EQ(Reply.Status, HttpStatus::Forbidden) << Function;
        EXPECT_EQ(Reply["msg"].AsString(), "Cheats are off on this server.") << Function;
    }
    // One comparison after the whole loop covers every refused call at once. It shows that
    // something changed, but not which function did it.
    EXPECT_EQ(Player.FetchProfile(), Before);

    // The server also reports its mode to clients. This flag must agree with the gate: false here,
    // true in the development test.
    const FTestReply Environment = Player.Send("get", "/objects/orvex-environment-info/unique/orvex-environment-info");
    EXPECT_FALSE(Environment["data"]["IsDevelopmentServer"].AsBool());
}

TEST_F(Cheats, EveryCheatIsServedOnADevelopmentServer) {
    // The calls run in list order on one account, so each meets the effects of those before it:
    // energy is refilled and then cleared, the campaign unlocked and then cleared. A new entry has
    // to succeed after its predecessors.
    for (const auto& [Function, Arguments] : GatedCalls(Player))
        EXPECT_TRUE(Player.Invoke(Function, Arguments).IsOk()) << Function;
    const FTestReply Environment = Player.Send("get", "/objects/orvex-environment-info/unique/orvex-environment-info");
    EXPECT_TRUE(Environment["data"]["IsDevelopmentServer"].AsBool());
}

// These cheats put account_id and server_data at the top level of the reply. Others wrap the
// profile, as reset_promotion_purchases_cheat does under playerProfile, and so stay out of the
// set.
TEST_F(Cheats, ACheatThatChangesTheProfileAnswersWithTheProfileItself) {
    // Holding string_view makes the lookup compare the text of a name. A set of const char* would
    // compare pointers.
    const std::set<std::string_view> ProfileCheats = {"add_currency_cheat",
                                                      "add_all_currency_cheat",
                                                      "add_hero_shards_cheat",
                                                      "add_all_hero_shards_cheat",
                                                      "add_character_cheat",
                                                      "add_all_characters_cheat",
                                                      "add_all_gear_cheat",
                                                      "add_xp_consumables_cheat",
                                                      "refill_account_energy_cheat",
                                                      "clear_account_energy_cheat",
                                                      "set_profile_type_cheat",
                                                      "recharge_all_arena_pips_cheat",
                                                      "complete_all_daily_missions_cheat",
                                                      "new_day_cheat"};
    for (const auto& [Function, Arguments] : GatedCalls(Player)) {
        // A cheat outside the set is not even invoked. A name in the set is tested only if
        // GatedCalls lists it too.
        if (!ProfileCheats.contains(Function)) continue;
        const FTestReply Reply = Player.Invoke(Function, Arguments);
        EXPECT_EQ(Reply["account_id"].AsString(), Player.GetAccountId()) << Function;
        EXPECT_TRUE(Reply["server_data"]["collection"].IsObject()) << Function;
    }
}

TEST_F(Cheats, APromotionChangesTheStoresFromItsStartToItsEnd) {
    // Refreshes the stores and returns a copy of the item with this key, or a null value when the
    // main store doesn't sell it. Each call asks the server again, so the answer follows the clock
    // and the purchases made so far.
    const auto Sold = [this](std::string_view Key) {
        const FTestReply Stores = Player.Invoke("refresh_stores");
        for (const FJsonValue& Item : Stores["UpdatedStoreItems"]["MainStoreItems"].AsArray())
            if (Item["uniqueKey"].AsString() == Key) return Item;
        return FJsonValue();
    };
    // A purchase takes two calls, begin and then complete. Only the reply to the second is
    // returned, and a Result of 0 in it means that the purchase went through.
    const auto Buy = [this](const char* Key) {
        Player.Invoke("begin_item_purchase", {{"item_key", Key}});
        return Player.Invoke("complete_item_purchase", {{"item_key", Key}});
    };
    // The promotions as the online game data lists them now: empty before the start, one entry
    // while it runs, empty again after the end.
    const auto Promotions = [this] {
        const FTestReply Data = Player.Invoke("get_online_game_data");
        return Data["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Promotions"].AsArray();
    };
    Player.Invoke("add_currency_cheat", {{"currencyType", "HardCurrency"}, {"amount", 500}});
    // An unknown template is refused and must leave no promotion behind.
    EXPECT_EQ(Player.Invoke("start_promotion_cheat", {{"template_key", "NoSuchOne"}, {"minutes", 5}}).Status,
              HttpStatus::NotFound);
    EXPECT_TRUE(Promotions().empty());

    // Zero minutes is raised to one, so the promotion runs from Noon to Noon plus one minute. The
    // clock stands still until AdvanceClock, so all the checks up to there fall within that
    // minute.
    ASSERT_TRUE(Player.Invoke("start_promotion_cheat", {{"template_key", "GemWeekend"}, {"minutes", 0}}).IsOk());
    // Stops the test if the list is empty, since at(0) below needs an entry.
    ASSERT_EQ(Promotions().size(), 1u);
    const FJsonValue Started = Promotions().at(0)["server_data"];
    EXPECT_EQ(Started["PromotionTemplateKey"].AsString(), "GemWeekend");
    EXPECT_EQ(Started["StartTime"].AsString(), Noon.ToIso8601());
    EXPECT_EQ(Started["EndTime"].AsString(), (Noon + FTimespan::FromMinutes(1)).ToIso8601()) << "a minute at least";

    const FJsonValue Pouch = Sold("GemPouch")["Rewards"].AsArray().at(0);
    // Amount is the full promoted number, 200, where the same pouch gives 100 once the promotion
    // has ended. SpecialPromotionAmount is 100 and not the total.
    EXPECT_EQ(Pouch["Amount"].AsInteger(), 200) << "twice as many gems";
    EXPECT_EQ(Pouch["SpecialPromotionAmount"].AsInteger(), 100);
    EXPECT_TRUE(Pouch["bUseSpecialPromotionAmount"].AsBool());
    // Saved just before the purchase, so the difference is the sack alone: 3000 coins plus the
    // promotion's 1000 makes 4000.
    const int64 Coins = Held("SoftCurrency");
    EXPECT_EQ(Buy("CoinSack")["Result"].AsInteger(-1), 0);
    EXPECT_EQ(Held("SoftCurrency"), Coins + 3000 + 1000) << "a thousand coins more";

    // The offer has a stock of one, so buying it brings the stock to 0 and the reset brings it
    // back to 1.
    EXPECT_EQ(Buy("StarterOffer")["Result"].AsInteger(-1), 0);
    EXPECT_EQ(Sold("StarterOffer")["StoreInventoryNum"].AsInteger(), 0);
    const FTestReply Reset = Player.Invoke("reset_promotion_purchases_cheat");
    EXPECT_EQ(Reset["playerProfile"]["account_id"].AsString(), Player.GetAccountId());
    EXPECT_EQ(Sold("StarterOffer")["StoreInventoryNum"].AsInteger(), 1) << "on sale again";
    EXPECT_EQ(Sold("SolenneShards")["StoreInventoryNum"].AsInteger(), 3) << "nothing else changes";

    // Moves the clock exactly onto EndTime. The promotion is already over at that moment, so its
    // end is exclusive.
    Backend.AdvanceClock(FTimespan::FromMinutes(1));
    EXPECT_EQ(Sold("GemPouch")["Rewards"].AsArray().at(0)["Amount"].AsInteger(), 100) << "ended";
    EXPECT_TRUE(Promotions().empty());
    // The earlier reset left one offer in stock and it outlives the promotion, so this purchase
    // succeeds and takes the stock to 0. With no promotion running, the next reset leaves it
    // there.
    EXPECT_EQ(Buy("StarterOffer")["Result"].AsInteger(-1), 0);
    Player.Invoke("reset_promotion_purchases_cheat");
    EXPECT_EQ(Sold("StarterOffer")["StoreInventoryNum"].AsInteger(), 0) << "an ended promotion resets nothing";
}

TEST_F(Cheats, AnotherPlayersAccountIsRefused) {
    // A second player on the same server, signed in from another device so that it gets an account
    // of its own.
    FTestPlayer Other{Backend.GetUrl()};
    Other.SignIn("device-2");
    const std::vector<FGatedCall> Calls = GatedCalls(Player);
    const FJsonValue Mine = Player.FetchProfile(), Theirs = Other.FetchProfile();
    // Copies each entry on purpose, since accountID is added to its arguments and the list is
    // const.
    for (auto [Function, Arguments] : Calls) {
        Arguments.Set("accountID", Other.GetAccountId());
        const FTestReply Reply = Player.Invoke(Function, Arguments);
        EXPECT_EQ(Reply.Status, HttpStatus::Forbidden) << Function;
        EXPECT_EQ(Reply["msg"].AsString(), "A cheat changes only your own account.") << Function;
    }
    // Both accounts are compared: a refused cheat may change neither the caller's nor the one it
    // named.
    EXPECT_EQ(Player.FetchProfile(), Mine);
    EXPECT_EQ(Other.FetchProfile(), Theirs);
    // Naming an account is not refused in itself. The caller's own id passes.
    EXPECT_TRUE(Player
                    .Invoke("add_currency_cheat",
                            {{"accountID", Player.GetAccountId()}, {"currencyType", "HardCurrency"}, {"amount", 9}})
                    .IsOk());
}

// A balance is kept between 0 and 2,000,000,000, whatever amount is added or taken.
TEST_F(Cheats, CurrenciesStayWithinTheirBounds) {
    // From 2500 coins, adding 1000 gives 3500, while taking a million stops at 0. A gift of
    // 2,147,483,647 gems stops at the cap of 2,000,000,000. Taking 2 sim keys leaves 3, so the
    // account starts with 5.
    const struct {
        const char* Currency;
        int64 Amount;
        int64 Expected;
    } Cases[] = {
        {"SoftCurrency", 1000, 2500 + 1000},
        {"SoftCurrency", -1'000'000, 0},
        {"HardCurrency", 2'147'483'647, 2'000'000'000},
        {"SimKey", -2, 3},
    };
    for (const auto& [Currency, Amount, Expected] : Cases) {
        // Puts the coins back to 2500 before each case: the large negative amount empties the
        // balance, which stops at 0, and the next call adds 2500. Only SoftCurrency is reset, so
        // the other currencies appear in one case each.
        Player.Invoke("add_currency_cheat", {{"currencyType", "SoftCurrency"}, {"amount", -10'000'000}});
        Player.Invoke("add_currency_cheat", {{"currencyType", "SoftCurrency"}, {"amount", 2500}});
        ASSERT_TRUE(Player.Invoke("add_currency_cheat", {{"currencyType", Currency}, {"amount", Amount}}).IsOk());
        EXPECT_EQ(Held(Currency), Expected) << Currency << " " << Amount;
    }
    // League currency can't be added this way and is refused as a bad request. League coins have a
    // function of their own, give_league_coins.
    EXPECT_EQ(Player.Invoke("add_currency_cheat", {{"currencyType", "LeagueCurrency"}, {"amount", 1}}).Status,
              HttpStatus::BadRequest);

    // A full account holds 61, so 50 more gives 111. Refilling after the clear returns to 61, not
    // to 111.
    Player.Invoke("add_currency_cheat", {{"currencyType", "AccountEnergy"}, {"amount", 50}});
    EXPECT_EQ(Energy(), 61 + 50) << "energy may pass its maximum";
    Player.Invoke("clear_account_energy_cheat");
    EXPECT_EQ(Energy(), 0);
    Player.Invoke("refill_account_energy_cheat");
    EXPECT_EQ(Energy(), 61);

    const int64 Material = Held("ModMaterial");
    Player.Invoke("add_all_currency_cheat", {{"amount", 1000}});
    // The gems were left at the cap by the case above, so another 1000 changes nothing.
    // ModMaterial is below it and takes the full amount.
    EXPECT_EQ(Held("HardCurrency"), 2'000'000'000);
    EXPECT_EQ(Held("ModMaterial"), Material + 1000);
    EXPECT_EQ(Energy(), 61) << "energy is no currency";
}

TEST_F(Cheats, CharactersAreClampedAndKeepWhatTheyHad) {
    // Read first because add_character_cheat is later used on the same character, and the shards,
    // with the 7 added here, must survive it.
    const int64 Shards = Character("Amarael_A")["shards"].AsInteger();
    Player.Invoke("add_hero_shards_cheat", {{"characterID", "Amarael_A"}, {"amount", 7}});
    EXPECT_EQ(Player.Invoke("add_hero_shards_cheat", {{"characterID", "Nobody_A"}, {"amount", 7}}).Status,
              HttpStatus::NotFound);
    // Every value asked for is above its limit, and the call is clamped, not refused: level 80
    // becomes 60 and star rating 9 becomes 5.
    Player.Invoke("add_character_cheat", {{"characterID", "Amarael_A"},
                                          {"startingLevel", 80},
                                          {"starRating", 9},
                                          {"passiveLevel", 80},
                                          {"sp1Level", 80},
                                          {"sp2Level", 80},
                                          {"sp3Level", 80},
                                          {"supLevel", 80}});
    const FJsonValue Amarael = Character("Amarael_A");
    EXPECT_EQ(Amarael["level"].AsInteger(), 60);
    EXPECT_EQ(Amarael["starRating"].AsInteger(), 5);
    EXPECT_EQ(Amarael["shards"].AsInteger(), Shards + 7);
    // All five levels were asked for at 80 and come back as 60, 60, 60, 5 and 1, so the entries
    // don't share one ceiling.
    EXPECT_EQ(WriteJson(Amarael["specialLevels"]), "[60,60,60,5,1]");

    // The lower end: a starting level of 0 is raised to 1. The zeros in the skill levels mark the
    // locked skills.
    Player.Invoke("add_character_cheat", {{"characterID", "Drummok_A"}, {"startingLevel", 0}, {"starRating", 1}});
    EXPECT_EQ(WriteJson(Character("Drummok_A")["specialLevels"]), "[1,1,0,0,1]") << "one star keeps two skills locked";
    EXPECT_EQ(Character("Drummok_A")["level"].AsInteger(), 1);

    // Taking more shards than the character has stops at 0.
    Player.Invoke("add_hero_shards_cheat", {{"characterID", "Amarael_A"}, {"amount", -100}});
    EXPECT_EQ(Character("Amarael_A")["shards"].AsInteger(), 0);
}

TEST_F(Cheats, TheWholeRosterAndItsGear) {
    // Characters that the player already had are raised too, since the loop below expects level 60
    // and five stars of every owned record.
    Player.Invoke("add_all_characters_cheat", {{"level", 60}, {"starRating", 5}});
    const FJsonValue Owned = Collection()["characterArr"];
    EXPECT_TRUE(Owned["BanditThug_A"].IsNull()) << "thugs are not playable";
    size_t Count = 0;
    for (const auto& [Id, Record] : Owned.AsObject()) {
        EXPECT_EQ(Record["level"].AsInteger(), 60) << Id;
        EXPECT_EQ(Record["starRating"].AsInteger(), 5) << Id;
        ++Count;
    }
    // Without a lower limit on the count, an empty roster would pass the loop unchecked.
    EXPECT_GT(Count, 3u);

    const size_t GearBefore = Collection()["gearArr"].AsArray().size();
    Player.Invoke("add_all_gear_cheat", {{"level", 999}});
    const FJsonArray Gear = Collection()["gearArr"].AsArray();
    ASSERT_GT(Gear.size(), GearBefore);
    // New gear is appended, so the last piece is one that the cheat added. Its level of 999 is cut
    // to 60.
    EXPECT_EQ(Gear.back()["level"].AsInteger(), 60);
    EXPECT_TRUE(Gear.back()["New"].AsBool());

    Player.Invoke("add_xp_consumables_cheat", {{"amount", "Large"}, {"cardClass", "Might"}, {"quantity", 0}});
    EXPECT_EQ(Collection()["xpConsumableTable"].AsArray().at(3).AsArray().at(3).AsInteger(), 1) << "at least one";
    Player.Invoke("recharge_all_arena_pips_cheat");
    EXPECT_EQ(Character("Tarnex_A")["mpPipCount"].AsInteger(), 5);
}

TEST_F(Cheats, CampaignProgressionMovesWithoutRewardsUnlessSimulated) {
    // Unlocking must leave this balance alone, while simulating must raise it. The same saved
    // value serves for both checks.
    const int64 Coins = Held("SoftCurrency");
    Player.Invoke("unlock_all_campaign_progression_cheat");
    const FJsonValue Unlocked = Player.Invoke("get_campaignmode_progression_data")["campaignProgressionDatas"];
    for (const FJsonValue& Campaign : Unlocked.AsArray())
        for (const FJsonValue& Run : Campaign["perDifficultyProgressionDatas"].AsArray())
            EXPECT_TRUE(Run["completed"].AsBool());
    EXPECT_EQ(Held("SoftCurrency"), Coins);

    // Starts from nothing again, so that the progress checked below comes from the next call
    // alone.
    Player.Invoke("clear_all_campaign_progression_cheat");
    Player.Invoke("unlock_campaign_progression_to_battle_cheat",
                  {{"battleName", "Chapter2Battle1"}, {"difficulty", 1}, {"starRating", 2}});
    // A snapshot taken after the unlock. Run reads from this copy, so calls made later don't show
    // in it.
    const FJsonArray Way = Player.Invoke("get_campaignmode_progression_data")["campaignProgressionDatas"].AsArray();
    const auto Run = [&](size_t Campaign, size_t Difficulty) {
        return Way.at(Campaign)["perDifficultyProgressionDatas"].AsArray().at(Difficulty);
    };
    // Unlocking up to the first battle of chapter 2 at difficulty 1 completes chapter 1 at that
    // difficulty and also fills in difficulty 0, with the two stars asked for. The named battle
    // itself stays unwon, so chapter 2 has no battles recorded at difficulty 1.
    EXPECT_TRUE(Run(0, 1)["completed"].AsBool());
    EXPECT_EQ(Run(0, 0)["repeatableBattleProgressionDatas"].AsArray().at(0)["starRating"].AsInteger(), 2);
    EXPECT_TRUE(Run(1, 1)["repeatableBattleProgressionDatas"].AsArray().empty());
    EXPECT_EQ(Held("SoftCurrency"), Coins);
    EXPECT_EQ(Player
                  .Invoke("unlock_campaign_progression_to_battle_cheat",
                          {{"battleName", "NoSuchBattle"}, {"difficulty", 0}, {"starRating", 3}})
                  .Status,
              HttpStatus::NotFound);

    const FTestReply Simulated = Player.Invoke(
        "simulate_campaign_progression_to_battle_cheat",
        {{"battleName", "Chapter1Battle3"}, {"difficulty", 0}, {"starRating", 3}, {"numTimesToRepeat", 2}});
    EXPECT_FALSE(Simulated["playerProfile"].IsNull());
    EXPECT_FALSE(Simulated["campaignProgressionData"].IsNull());
    EXPECT_GT(Held("SoftCurrency"), Coins) << "simulated wins pay";
}

TEST_F(Cheats, ALootTableIsRolledWithoutGranting) {
    // Rolling shows what a table would give, here two rewards, and the profile must come out equal
    // to this snapshot.
    const FJsonValue Before = Player.FetchProfile();
    const FTestReply Rolled = Player.Invoke("get_rewards_from_lootTable_cheat", {{"lootTableID", "BattleFirstWin"}});
    EXPECT_EQ(Rolled["rewards"].AsArray().size(), 2u);
    EXPECT_EQ(Player.FetchProfile(), Before);
    EXPECT_EQ(Player.Invoke("get_rewards_from_lootTable_cheat", {{"lootTableID", "Nope"}}).Status,
              HttpStatus::NotFound);
}

TEST_F(Cheats, ProfileTypeAndANewDay) {
    EXPECT_EQ(Player.FetchProfile()["profileType"].AsString(), "Player");
    Player.Invoke("set_profile_type_cheat", {{"profileType", "Bot"}});
    EXPECT_EQ(Player.FetchProfile()["profileType"].AsString(), "Bot");
    // Only known types are accepted, and Admin is not one of them.
    EXPECT_FALSE(Player.Invoke("set_profile_type_cheat", {{"profileType", "Admin"}}).IsOk());

    // The login comes first, so today already has its record when the new day begins.
    Player.Invoke("on_login");
    Player.Invoke("new_day_cheat");
    const FJsonArray Records = Player.FetchProfile()["dailyRecords"]["records"].AsArray();
    // Today's date remains that of Noon, with a fresh record in front whose calendar reward is
    // unclaimed. The record behind it is dated one day earlier, so the list runs from newest to
    // oldest.
    EXPECT_EQ(FDateTime::ParseIso8601(Records.at(0)["date"].AsString()), Noon.GetDate());
    EXPECT_EQ(FDateTime::ParseIso8601(Records.at(1)["date"].AsString()), Noon.GetDate() - FTimespan::FromDays(1));
    EXPECT_FALSE(Records.at(0)["calendarRewardsClaimed"].AsBool());
}

TEST_F(Cheats, LeagueCoinsGoOnlyToTheCallersOwnLeague) {
    constexpr const char* FreeLeague = "1ea9e00000000000000000a1";
    // The same gift is sent before and after joining, so membership is what decides between
    // refusal and success.
    const FJsonObject Gift{{"league_id", FreeLeague}, {"league_coins", 300}};
    EXPECT_FALSE(Player.Invoke("give_league_coins", Gift).IsOk()) << "not a member yet";
    EXPECT_FALSE(Player.Invoke("give_league_coins", {{"league_id", ""}, {"league_coins", 300}}).IsOk());

    ASSERT_TRUE(Player.Invoke("join_league", {{"league_id", FreeLeague}}).IsOk());
    const auto Coins = [&] {
        return Player
            .Invoke("get_league_profile", {{"league_id", FreeLeague}})["ProgressionData"]["server_data"]["LeagueCoins"]
            .AsInteger();
    };
    // Read after joining, so the balance is that of a member and only the gift can account for the
    // 300.
    const int64 Before = Coins();
    ASSERT_TRUE(Player.Invoke("give_league_coins", Gift).IsOk());
    EXPECT_EQ(Coins(), Before + 300);
    // A negative gift is refused outright, unlike a negative currency amount, which is taken from
    // the balance.
    EXPECT_FALSE(Player.Invoke("give_league_coins", {{"league_id", FreeLeague}, {"league_coins", -5}}).IsOk());
    EXPECT_EQ(Coins(), Before + 300);
}

TEST_F(Cheats, ArenaRewardsByRankAndOpponentsByThreat) {
    const FJsonValue Season = Player.Invoke("get_arena_mode_data")["participant"]["data"]["arenaSeasonID"];
    // The sample tiers reach down to ranks 1, 3, 10 and 1000, paying 200, 150, 100 and 50 arena coins a day.
    const struct {
        int64 Rank;
        const char* Type;
        int64 Coins;
        size_t Rewards;
    } Claims[] = {{1, "Daily", 200, 1},
                  {2, "Daily", 150, 1},
                  {10, "Daily", 100, 1},
                  {11, "SeasonEnd", 500, 2},
                  {1001, "Daily", 0, 0}};
    for (const auto& [Rank, Type, Coins, Rewards] : Claims) {
        // Saved anew for each claim because the coins add up. The same season pays its daily
        // reward several times here, so an earlier claim doesn't block a later one.
        const int64 Before = Held("ArenaCurrency");
        const FTestReply Reply =
            Player.Invoke("claim_arena_rewards_cheat", {{"seasonID", Season}, {"rankOverride", Rank}, {"type", Type}});
        ASSERT_TRUE(Reply.IsOk()) << Rank;
        EXPECT_EQ(Reply["rewardsReceipt"]["rewards"].AsArray().size(), Rewards) << Rank;
        EXPECT_EQ(Held("ArenaCurrency"), Before + Coins) << Rank;
        EXPECT_EQ(Reply["playerProfile"]["server_data"]["collection"]["currencies"]["ArenaCurrency"].AsInteger(),
                  Before + Coins);
    }
    // An unknown season and an unknown reward type are both refused, and neither may touch the
    // profile.
    const FJsonValue Before = Player.FetchProfile();
    EXPECT_EQ(Player.Invoke("claim_arena_rewards_cheat", {{"seasonID", "nope"}, {"rankOverride", 1}, {"type", "Daily"}})
                  .Status,
              HttpStatus::NotFound);
    EXPECT_FALSE(
        Player.Invoke("claim_arena_rewards_cheat", {{"seasonID", Season}, {"rankOverride", 1}, {"type", "Weekly"}})
            .IsOk());
    EXPECT_EQ(Player.FetchProfile(), Before);

    // The sample teams' threats are 450, 750, 1050 and so on.
    const FTestReply Nearest = Player.Invoke("get_opponents_for_threat_level",
                                             {{"threatLevel", "1000"}, {"segmentID", ""}, {"resultLimit", "2"}});
    ASSERT_EQ(Nearest.Body.AsArray().size(), 2u);
    EXPECT_EQ(Nearest.Body.AsArray()[0]["TeamThreatLevel"].AsInteger(), 1050);
    EXPECT_EQ(Nearest.Body.AsArray()[1]["TeamThreatLevel"].AsInteger(), 750);
    EXPECT_TRUE(Player
                    .Invoke("get_opponents_for_threat_level",
                            {{"threatLevel", "1000"}, {"segmentID", "elsewhere"}, {"resultLimit", "2"}})
                    .Body.AsArray()
                    .empty());
}

TEST_F(Cheats, ResourceMissionsOpenClearAndRenew) {
    // Picks the entry for Noon's weekday from the list, which is indexed by day. It asks the
    // server each time, so every check sees the current state.
    const auto Today = [&] {
        const size_t Day = size_t(Noon.GetDayOfWeek());
        return Player.Invoke("get_resource_missions_progression_data")["resourceMissionProgressionDatas"].AsArray().at(
            Day);
    };
    Player.Invoke("unlock_all_resource_mission_progression_cheat");
    // 255 has the eight lowest bits set, and clearing at the end brings the field back to 0.
    EXPECT_EQ(Today()["completedBitField"].AsInteger(), 255);

    // Energy and sim keys are stocked up first, because every simulation in the loop has to
    // succeed.
    Player.Invoke("add_currency_cheat", {{"currencyType", "AccountEnergy"}, {"amount", 500}});
    Player.Invoke("add_currency_cheat", {{"currencyType", "SimKey"}, {"amount", 10}});
    const FString Mission = Today()["resourceMissionName"].AsString();
    // Saved before the loop, since numRetries falls with every attempt. It is both the number of
    // rounds and the value that the reset must restore.
    const int64 Attempts = Today()["numRetries"].AsInteger();
    for (int64 Attempt = 0; Attempt < Attempts; ++Attempt) {
        // Gives each attempt a request id of its own, simulation-0, simulation-1 and so on, so
        // that no two simulations share one.
        Player.Headers[RequestIdHeader] = fmt::format("simulation-{}", Attempt);
        ASSERT_TRUE(Player
                        .Invoke("simulate_resource_mission_battle", {{"dayOfTheWeek", int32(Noon.GetDayOfWeek())},
                                                                     {"difficulty", 0},
                                                                     {"resourceMissionName", Mission},
                                                                     {"battleName", Mission + "1"}})
                        .IsOk());
    }
    // The header would otherwise stay on the player and go out with every later call under the
    // last attempt's id.
    Player.Headers.erase(RequestIdHeader);
    EXPECT_EQ(Today()["numRetries"].AsInteger(), 0);
    Player.Invoke("reset_resource_mission_retries_cheat");
    EXPECT_EQ(Today()["numRetries"].AsInteger(), Attempts);

    Player.Invoke("clear_all_resource_mission_progression_cheat");
    EXPECT_EQ(Today()["completedBitField"].AsInteger(), 0);
}

}  // namespace
