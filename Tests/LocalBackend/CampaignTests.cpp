/*
 * Checks the campaign rules against a local back end: battles are started, reported or simulated,
 * and the tests follow what this costs, pays and unlocks. The helpers build a battle's request and
 * carry the token from the start's reply into the report, since a report belongs to a start. What
 * the player holds is then read back from a freshly fetched profile. Other tests move the back
 * end's clock and the player's UTC offset to find when a daily reward can be claimed again.
 * Expected amounts are running totals, so adding or moving a play changes the numbers after it.
 */
#include "Support/Backend/BackendFixture.h"

namespace {

class Campaign : public FBackendPastTutorialsFixture {
protected:
    // The tests count from these 2500 SoftCurrency and 100 HardCurrency, and from the 61 energy
    // and 5 SimKey that the player starts with.
    Campaign() { SetBalances(2500, 100); }

    // Battle names follow a pattern, except that the very first battle is C1_B1. Battle(2) names
    // Chapter1Battle2 of Campaign1, and Battle(5, 0, 2) names Chapter2Battle5 of Campaign2.
    // Difficulty 0 is the normal run and 1 the heroic one.
    static FJsonObject Battle(int32 Number, int32 Difficulty = 0, int32 Chapter = 1) {
        return {{"campaignName", fmt::format("Campaign{}", Chapter)},
                {"battleName",
                 Chapter == 1 && Number == 1 ? FString("C1_B1") : fmt::format("Chapter{}Battle{}", Chapter, Number)},
                {"difficulty", Difficulty}};
    }

    // Token is the sslVersion of the start's reply, sent back as timeStamp. The request is taken
    // by value, so the fields added here do not reach the caller's copy.
    FTestReply Complete(FJsonObject Which, const FJsonValue& Token, bool bWon = true, int32 Stars = 3) {
        Which.Set("timeStamp", Token);
        Which.Set("starRating", Stars);
        Which.Set("matchSummary", FJsonObject{{"bPlayerWon", bWon}});
        return Player.Invoke("complete_campaign_battle", Which);
    }

    // A refused start is returned as it came and nothing is reported, so a failed result can mean
    // that either of the two calls was refused.
    FTestReply Play(const FJsonObject& Which, bool bWon = true, int32 Stars = 3) {
        const FTestReply Started = Player.Invoke("start_campaign_battle", Which);
        return Started.IsOk() ? Complete(Which, Started["sslVersion"], bWon, Stars) : Started;
    }

    int64 Held(const char* Currency) { return Player.FetchProfile()["collection"]["currencies"][Currency].AsInteger(); }
    double Energy() { return Player.FetchProfile()["energyData"]["lastKnownAmount"].AsNumber(); }
};

// The first start's reply is thrown away, as if it had been lost, so the token of the second start
// must be good for the report. One charge of 4 leaves 57 energy; two would leave 53.
TEST_F(Campaign, AStartAndAWinThatAreSentTwiceChargeAndPayOnce) {
    Player.Invoke("start_campaign_battle", Battle(1));
    const FTestReply Started = Player.Invoke("start_campaign_battle", Battle(1));
    EXPECT_EQ(Energy(), 61 - 4);
    EXPECT_EQ(Started["playerClientCharacters"].AsArray().size(), 3u);
    EXPECT_EQ(Started["aiPlayerClientCharacters"].AsArray().at(0)["Attack"].AsInteger(), 700 + 35);

    const FTestReply Won = Complete(Battle(1), Started["sslVersion"]);
    EXPECT_TRUE(Won["causedProgression"].AsBool());
    // The same token reports the same win, so the answer repeats the first receipt, and the 500
    // coins below are paid once.
    EXPECT_EQ(Complete(Battle(1), Started["sslVersion"])["rewardsReceipt"], Won["rewardsReceipt"]);
    EXPECT_EQ(Held("SoftCurrency"), 2500 + 500);
    EXPECT_EQ(Player.FetchProfile()["collection"]["characterArr"]["Tarnex_A"]["curXP"].AsInteger(), 80);

    const FTestReply LevelledUp = Play(Battle(2));
    EXPECT_EQ(Player.FetchProfile()["accountLevel"].AsInteger(), 2);
    // Two starts cost 8 and the new level gives 20, which makes 73. That is more than the 61 the
    // player began with, so the gift is not cut off there.
    EXPECT_EQ(Energy(), 61 - 8 + 20);
    EXPECT_THAT(LevelledUp["rewardsReceipt"]["rewards"].AsArray(),
                testing::Contains(FJsonValue(
                    FJsonObject{{"__type", "Reward_FixedCurrency"},
                                {"CurrencyReward", FJsonObject{{"CurrencyType", "AccountEnergy"}, {"Amount", 20}}}})))
        << "the new level's energy is not among the rewards";
}

// The order separates the causes: first a report without a start, then a heroic battle while it is
// locked, then a loss. The loss pays no coins and leaves the second battle locked.
TEST_F(Campaign, RefusesWhatIsLockedUnaffordableOrNeverStarted) {
    EXPECT_FALSE(Complete(Battle(1), 0).IsOk());
    EXPECT_FALSE(Play(Battle(1, 1)).IsOk());
    EXPECT_FALSE(Play(Battle(1), false)["causedProgression"].AsBool());
    EXPECT_FALSE(Play(Battle(2)).IsOk());
    EXPECT_EQ(Held("SoftCurrency"), 2500);

    // Won with every star, but the story's battle, which takes no keys.
    Play(Battle(1));
    const auto Read = [this] { return Player.Invoke("get_campaignmode_progression_data").Body; };
    ExpectEachRefused({{"a battle that takes no keys", "simulate_campaign_battle", Battle(1)}}, Read);
    Play(Battle(2), true, 2);
    EXPECT_FALSE(Player.Invoke("simulate_campaign_battle", Battle(2)).IsOk()) << "won with two stars";
    // The two refused simulations took no key, so all five are left.
    EXPECT_EQ(Held("SimKey"), 5);

    // With 3 energy the start is refused, and what comes back in four minutes is enough to allow
    // it. No other condition changes between the two tries.
    Arrange([](FCall& Call) { Call.Profile()["energyData"]["lastKnownAmount"] = 3; });
    EXPECT_FALSE(Play(Battle(3)).IsOk());
    Backend.AdvanceClock(FTimespan::FromMinutes(4));
    EXPECT_TRUE(Play(Battle(3)).IsOk());
}

TEST_F(Campaign, ItsEndGivesACharacterAndOpensAHeroicRunWithDailyAttempts) {
    for (int32 Number = 1; Number <= 6; ++Number) ASSERT_TRUE(Play(Battle(Number)).IsOk());
    // The team call shows who is owned: Solenne_A, given at the campaign's end, is accepted, while
    // Drummok_A is still refused.
    EXPECT_TRUE(
        Player.Invoke("set_team", {{"TeamMembers", FJsonArray{"Solenne_A"}}, {"TeamType", "Singleplayer"}}).IsOk());
    EXPECT_FALSE(
        Player.Invoke("set_team", {{"TeamMembers", FJsonArray{"Drummok_A"}}, {"TeamType", "Singleplayer"}}).IsOk());

    EXPECT_EQ(WriteJson(Player.FetchProfile()["collection"]["characterArr"]["Solenne_A"]["specialLevels"]),
              "[1,1,0,1,1]");

    Play(Battle(1, 1));
    Play(Battle(2, 1));
    // Reading the progress after each simulation matters here. Without it the next identical call
    // would be answered as a resend and take no key, and the count below would not fall from 5 to
    // 2.
    for (int32 Attempt = 0; Attempt < 3; ++Attempt) {
        EXPECT_TRUE(Player.Invoke("simulate_campaign_battle", Battle(2, 1)).IsOk());
        // As the game does after each.
        Player.Invoke("get_campaignmode_progression_data");
    }
    EXPECT_EQ(Held("SimKey"), 2);
    EXPECT_FALSE(Play(Battle(2, 1)).IsOk());

    // The win and the three simulations have used up the day's attempts. Retries bring them back
    // for 10 gems, and a second purchase is refused while the first is unused, so the gems fall by
    // 10 and not by 20.
    const int64 Gems = Held("HardCurrency");
    EXPECT_TRUE(Player.Invoke("purchase_campaign_battle_retries", Battle(2, 1)).IsOk());
    EXPECT_FALSE(Player.Invoke("purchase_campaign_battle_retries", Battle(2, 1)).IsOk());
    EXPECT_EQ(Held("HardCurrency"), Gems - 10);
    EXPECT_TRUE(Play(Battle(2, 1)).IsOk());
}

TEST_F(Campaign, ASimulationWhoseReplyWasLostIsAnsweredAgainWithoutPayingTwice) {
    Play(Battle(1));
    Play(Battle(2));
    const auto Wealth = [this] { return std::tuple(Held("SimKey"), Held("SoftCurrency"), Energy()); };
    // The call is carried out but its reply is dropped, which the player sees as status -1. The
    // state read next therefore already includes the spent key and the reward.
    Backend.InjectFault({.Path = "/ssc/invoke/simulate_campaign_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Player.Invoke("simulate_campaign_battle", Battle(2)).Status, -1);
    const auto AfterOne = Wealth();
    const FTestReply Resent = Player.Invoke("simulate_campaign_battle", Battle(2));
    ASSERT_TRUE(Resent.IsOk());
    // Keys, coins and energy are compared together, so a resend that charged or paid any of them
    // again would show.
    EXPECT_EQ(Wealth(), AfterOne);
    EXPECT_FALSE(Resent["rewardsReceipt"].IsNull());
    EXPECT_EQ(std::get<0>(AfterOne), 4);

    Player.Invoke("get_campaignmode_progression_data");
    EXPECT_TRUE(Player.Invoke("simulate_campaign_battle", Battle(2)).IsOk());
    EXPECT_EQ(Held("SimKey"), 3) << "one looked at the campaign in between, so this one is new";
}

// The second campaign is tried before the first is won, then out of order, and then in order to
// its end.
TEST_F(Campaign, TheSecondCampaignOpensWithTheEndOfTheFirstAndEndsWithItsOwnBoss) {
    EXPECT_FALSE(Play(Battle(1, 0, 2)).IsOk());
    for (int32 Number = 1; Number <= 6; ++Number) ASSERT_TRUE(Play(Battle(Number)).IsOk());
    EXPECT_FALSE(Play(Battle(2, 0, 2)).IsOk()) << "its battles in order";

    const FTestReply Started = Player.Invoke("start_campaign_battle", Battle(5, 0, 2));
    EXPECT_FALSE(Started.IsOk());
    for (int32 Number = 1; Number <= 5; ++Number) {
        // Energy is set to 50 before each battle so that the run cannot stop for want of it. The
        // last battle then costs 6, which leaves the 44 expected below.
        Arrange([](FCall& Call) { Call.Profile()["energyData"]["lastKnownAmount"] = 50; });
        ASSERT_TRUE(Play(Battle(Number, 0, 2)).IsOk()) << Number;
    }
    EXPECT_EQ(Energy(), 50 - 6);
    EXPECT_EQ(Player.FetchProfile()["collection"]["characterArr"]["Drummok_A"]["starRating"].AsInteger(), 2);
    // Place 1 in the list is the second campaign, and place 0 within it the normal difficulty.
    const FJsonValue Progress = Player.Invoke("get_campaignmode_progression_data")["campaignProgressionDatas"];
    EXPECT_TRUE(Progress.AsArray().at(1)["perDifficultyProgressionDatas"].AsArray().at(0)["completed"].AsBool());
    EXPECT_TRUE(Play(Battle(1, 1, 2)).IsOk()) << "heroic opens";
}

// The lost battle spends energy, because a refill is refused when there is nothing to fill. The
// second refill meets that refusal, so 25 gems are taken once.
TEST_F(Campaign, ARefillOrADailyRewardThatIsSentTwiceCountsOnce) {
    Play(Battle(1), false);
    EXPECT_TRUE(Player.Invoke("refill_account_energy").IsOk());
    EXPECT_FALSE(Player.Invoke("refill_account_energy").IsOk());
    EXPECT_EQ(Energy(), 61);
    EXPECT_EQ(Held("HardCurrency"), 100 - 25);

    Player.Invoke("claim_daily_rewards");
    Player.Invoke("claim_daily_rewards");
    EXPECT_EQ(Held("SoftCurrency"), 2500 + 500);
}

TEST_F(Campaign, ATimeZoneThatJumpsAheadDoesNotBeginTheNextDayEarly) {
    // At the start it is still yesterday in the west, and already today in the east. Yesterday lasts until its end
    // in the west, and today until its end in the east.
    const struct {
        const char* What;
        // All four times are in UTC. In the half-hour case, 20:00 is 16:30 on the 15th in the west
        // and 01:30 on the 16th in the east. The western day ends at 03:30 and the eastern one at
        // 18:30.
        FDateTime Start;
        FTimespan West, East;
        FDateTime WestEnds, EastEnds;
    } Cases[] = {
        {"whole hours", Noon - FTimespan::FromHours(1), FTimespan::FromHours(-12), FTimespan::FromHours(5),
         FDateTime(2030, 6, 15, 12), FDateTime(2030, 6, 15, 19)},
        {"half hours", FDateTime(2030, 6, 15, 20), FTimespan(-3, -30, 0), FTimespan(5, 30, 0),
         FDateTime(2030, 6, 16, 3, 30), FDateTime(2030, 6, 16, 18, 30)},
    };
    for (const auto& Case : Cases) {
        FTestPlayer Traveller(Backend.GetUrl());
        // The place in the table gives each case its own player, so login counts start afresh.
        // Case must stay a reference for this subtraction to work.
        Traveller.SignIn(fmt::format("traveller-{}", &Case - Cases));
        const auto ClaimAt = [&](FDateTime When) {
            Backend.AdvanceClock(When - Backend.Now());
            Traveller.Invoke("claim_daily_rewards");
            return Traveller.FetchProfile()["loginCountForMonth"].AsInteger();
        };
        Backend.AdvanceClock(Case.Start - Backend.Now());
        Traveller.SetUtcOffset(Case.West);
        Traveller.Invoke("claim_daily_rewards");
        Traveller.SetUtcOffset(Case.East);
        // The claim made in the west has already counted, so moving east at the same moment must
        // leave the count at 1.
        EXPECT_EQ(ClaimAt(Case.Start), 1) << Case.What;
        EXPECT_EQ(ClaimAt(Case.WestEnds - FTimespan::FromMinutes(1)), 1) << Case.What;
        EXPECT_EQ(ClaimAt(Case.WestEnds), 2) << Case.What;
        EXPECT_EQ(ClaimAt(Case.EastEnds - FTimespan::FromMinutes(1)), 2) << Case.What << ": the same day in the east";
        EXPECT_EQ(ClaimAt(Case.EastEnds), 3) << Case.What;
    }
}

}  // namespace

namespace {

// The mission's count is read before and after, with a loss first, so that a count of plays
// instead of wins would show as 1.
TEST_F(Campaign, AWonBattleCountsForTheDaysMissionAndALostOneDoesNot) {
    const auto Won = [this] {
        const FJsonValue Profile = Player.FetchProfile();
        for (const FJsonValue& Record : Profile["dailyMissions"].AsArray().at(0)["missions"].AsArray()) {
            if (Record["DailyMission"].AsString() == "WinCampaignBattles") return Record["Count"].AsInteger();
        }
        // No real count is -1, so a missing mission cannot pass for one that stands at 0.
        return int64{-1};
    };
    ASSERT_TRUE(Player.Invoke("on_login").IsOk());
    ASSERT_TRUE(Play(Battle(1), false).IsOk());
    EXPECT_EQ(Won(), 0);
    ASSERT_TRUE(Play(Battle(1)).IsOk());
    ASSERT_TRUE(Play(Battle(2)).IsOk());
    EXPECT_EQ(Won(), 2);
}

TEST_F(Campaign, ADayThatSummerTimeChangesEndsAtTheLaterOfItsMidnights) {
    // The player claims just after the day's first midnight, and then, in the zone's offset of the day's end, a
    // minute before and just at its end: the midnight of the offset that began it, or the later one of the offset
    // now. The game shows the same day, so an hour that summer time skips neither ends it early nor pays twice.
    const struct {
        const char* What;
        FDateTime Start;
        // Lord Howe's day begins at +10:30, so it would end at 13:30 UTC, while the new offset of
        // +11:00 would end it at 13:00. The later one, 13:30, is expected.
        FTimespan Began, Ends;
        FDateTime NextMidnight;
    } Cases[] = {
        {"Lord Howe, half an hour on", FDateTime(2030, 10, 5, 14), FTimespan(10, 30, 0), FTimespan::FromHours(11),
         FDateTime(2030, 10, 6, 13, 30)},
        {"London, an hour back", FDateTime(2030, 10, 26, 23, 30), FTimespan::FromHours(1), FTimespan::FromHours(0),
         FDateTime(2030, 10, 28)},
        {"St. John's, an hour on", FDateTime(2031, 3, 9, 4), FTimespan(-3, -30, 0), FTimespan(-2, -30, 0),
         FDateTime(2031, 3, 10, 3, 30)},
        {"London, an hour on", FDateTime(2031, 3, 30, 0, 30), FTimespan::FromHours(0), FTimespan::FromHours(1),
         FDateTime(2031, 3, 31)},
    };
    for (const auto& Case : Cases) {
        FTestPlayer Resident(Backend.GetUrl());
        Resident.SignIn(fmt::format("summer-{}", &Case - Cases));
        const auto ClaimAt = [&](FDateTime When) {
            Backend.AdvanceClock(When - Backend.Now());
            Resident.Invoke("claim_daily_rewards");
            return Resident.FetchProfile()["loginCountForMonth"].AsInteger();
        };
        // The day is opened under the old offset and judged under the new one. Setting the new
        // offset before the first claim would leave no change to test.
        Resident.SetUtcOffset(Case.Began);
        EXPECT_EQ(ClaimAt(Case.Start), 1) << Case.What;
        Resident.SetUtcOffset(Case.Ends);
        EXPECT_EQ(ClaimAt(Case.NextMidnight - FTimespan::FromMinutes(1)), 1) << Case.What << ": the same day";
        EXPECT_EQ(ClaimAt(Case.NextMidnight), 2) << Case.What << ": the next day";
    }
}

}  // namespace
