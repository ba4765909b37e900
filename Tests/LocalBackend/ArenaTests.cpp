/*
 * Plays the arena through the same calls a game client sends, against a test backend whose clock,
 * stored data and replies the tests can alter. A visit enters the running season and yields three
 * opponents; a start names one of them and takes pips and energy; a report then moves the rating,
 * which the leaderboard and the season's reward messages rank. The fixture's helpers cover those
 * steps for its player, while the free functions near the end take a player as argument, so that a
 * rival's inbox can be read too. Tests write stored state directly where playing up to it would
 * take long, and move the clock to cross days and seasons.
 */
#include "Rules/Battles.h"
#include "Rules/Matchmaking.h"
#include "Support/Backend/BackendFixture.h"

namespace {

// Several helpers visit the arena on their way: Offered, Rating, Start and Fight all call
// get_arena_mode_data, which enters the player in the running season if they are not in it yet.
// Pips, Energy and Gems only fetch the profile, so they show what earlier calls have stored.
class Arena : public FBackendPastTutorialsFixture {
protected:
    FTestReply Visit() { return Player.Invoke("get_arena_mode_data"); }

    // Looks the opponent up in a new visit each time, so the place refers to the teams on offer
    // now and not to those of an earlier reply.
    FString Offered(size_t Place = 0) {
        return Visit()["matchedOpponents"].AsArray().at(Place)["AccountID"].AsString();
    }

    // The report names neither fight nor opponent: the backend has to match it to the fight it
    // last saw started, which is why the order of starts and reports matters in the tests below.
    FTestReply Report(bool bWon) {
        return Player.Invoke("complete_arena_battle", {{"matchSummary", FJsonObject{{"bPlayerWon", bWon}}}});
    }

    // A refused start comes back in place of the report's reply, so one IsOk on the result covers
    // both steps.
    FTestReply Fight(bool bWon, size_t Place = 0) {
        const FTestReply Started = Player.Invoke("start_arena_battle", {{"opponentAccountID", Offered(Place)}});
        return Started.IsOk() ? Report(bWon) : Started;
    }

    // Reads through a visit, so after a season has ended it gives the next season's starting 1000
    // and not the rating the old season closed with.
    int64 Rating() { return Visit()["participant"]["data"]["arenaRating"].AsInteger(); }

    // characterArr is looked up by character id, not by position, whatever its name suggests.
    FJsonValue Character(const char* Id) { return Player.FetchProfile()["collection"]["characterArr"][Id]; }
    int64 Pips(const char* Id) { return Character(Id)["mpPipCount"].AsInteger(); }
    // This is the stored amount, which belongs with lastChangeTime. Tests that compare it exactly
    // set both fields first.
    double Energy() { return Player.FetchProfile()["energyData"]["lastKnownAmount"].AsNumber(); }
    int64 Gems() { return Player.FetchProfile()["collection"]["currencies"]["HardCurrency"].AsInteger(); }

    FTestReply Recharge(const char* Id) { return Player.Invoke("recharge_arena_pips", {{"characterID", Id}}); }

    // Takes the first season of the calendar as the backend lists it at this moment. A test keeps
    // the result before it moves the clock past the end, and calls again afterwards to get the
    // following season's end.
    FDateTime EndOfSeason() {
        const FTestReply Data = Player.Invoke("get_online_game_data");
        const FJsonValue& Season =
            Data["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_ArenaSeasons"].AsArray().at(0);
        return FDateTime::ParseIso8601(Season["server_data"]["end_date"].AsString()).value();
    }
    // Moves the clock by the difference to the wanted moment, which is negative when that moment
    // has already passed.
    void At(FDateTime When) { Backend.AdvanceClock(When - Backend.Now()); }
    FTestReply Start() { return Player.Invoke("start_arena_battle", {{"opponentAccountID", Offered()}}); }

    // The names in the path are part of the route and must stay exactly as spelled: the
    // leaderboard test shows that another type is answered with 404. The query string is passed on
    // as given.
    FTestReply Leaders(const FString& Query) {
        return Player.Send("get",
                           "/objects/types/arena_season_participan/leaderboards/arena_season_leaderboar/show?" + Query);
    }
};

// Follows one player through a first visit, a repeated one and a time without a season. The rank
// of ten comes from twelve made-up teams rated 910 to 1350 in steps of forty: 1030 and up makes
// nine above 1000, and 910, 950 and 990 lie below.
TEST_F(Arena, AFirstVisitEntersTheSeasonAndOffersThreeTeams) {
    const FTestReply First = Visit();
    EXPECT_TRUE(First["firstTimeInArenaMode"].AsBool());
    EXPECT_EQ(First["participant"]["data"]["arenaRating"].AsInteger(), 1000);
    EXPECT_EQ(First["participant"]["owner_id"].AsString(), Player.GetAccountId());
    EXPECT_EQ(First["seasonRank"].AsInteger(), 10) << "nine made-up teams are rated above 1000";

    std::set<FString> Teams;
    for (const FJsonValue& Team : First["matchedOpponents"].AsArray()) {
        Teams.insert(Team["AccountID"].AsString());
        EXPECT_EQ(Team["Characters"].AsArray().size(), 3u);
        EXPECT_FALSE(Team["DisplayName"].AsString().empty());
    }
    EXPECT_EQ(Teams.size(), 3u);

    // A repeated visit must not enter the season again or draw other teams: the offers are
    // compared whole, and the participant keeps its id.
    const FTestReply Second = Visit();
    EXPECT_FALSE(Second["firstTimeInArenaMode"].AsBool());
    EXPECT_EQ(Second["matchedOpponents"], First["matchedOpponents"]);
    EXPECT_EQ(Second["participant"]["id"], First["participant"]["id"]);

    // Ends the listed season at Noon, the moment at which the clock stands. The end itself no
    // longer belongs to the season, so from here on none is running.
    Backend.EditData("GameData.ArenaSeasons", [](FJsonValue& Seasons) {
        const FDocument Season = FDocument(Seasons)[size_t{0}];
        Season["server_data"]["end_date"] = Noon;
    });
    // Without a season a visit still succeeds, with rank 0 and an empty participant, so that a
    // client can show the arena as closed. Rerolling and starting are refused, even against a team
    // offered while the season ran.
    const FTestReply Between = Visit();
    EXPECT_TRUE(Between.IsOk());
    EXPECT_EQ(Between["seasonRank"].AsInteger(), 0);
    EXPECT_TRUE(Between["participant"].AsObject().Num() == 0);
    EXPECT_FALSE(Player.Invoke("reroll_opponents").IsOk());
    EXPECT_FALSE(Player
                     .Invoke("start_arena_battle",
                             {{"opponentAccountID", First["matchedOpponents"].AsArray().at(0)["AccountID"]}})
                     .IsOk());
}

// The teams on offer follow the strength of the player's arena team as it grows, weighed as the game weighs threat;
// a team stronger than every made-up one meets the strongest.
TEST_F(Arena, TheTeamsOnOfferStandWithinTheBandOfTheArenaTeamsStrength) {
    // Both estimates need an FCall, so the weighing runs inside Arrange, and the result leaves
    // through the captured Threat.
    const auto ThreatOf = [this](const FJsonValue& Team) {
        int64 Threat = 0;
        Arrange([&](FCall& Call) {
            std::vector<int64> Fighters;
            for (const FJsonValue& Character : Team["Characters"].AsArray())
                Fighters.push_back(EstimateFighterThreat(Call, Character["ID"].AsString(), Character));
            Threat = CombineTeamThreat(Call, Fighters);
        });
        return Threat;
    };
    FJsonArray Bots;
    Arrange([&](FCall& Call) { Bots = Call.Data("ArenaBots").AsArray(); });
    std::vector<int64> Pool;
    for (const FJsonValue& Bot : Bots) Pool.push_back(ThreatOf(Bot));
    // Sorted from the strongest down, so that front() is the highest threat and the first three
    // entries are what an overgrown team should meet.
    std::ranges::sort(Pool, std::greater());

    struct FCase {
        int64 Level;
        int64 Stars;
    };
    // A new team, and then as it grows to the made-up teams' best and beyond.
    for (const auto [Level, Stars] :
         {FCase{1, 1}, FCase{4, 1}, FCase{10, 1}, FCase{18, 2}, FCase{30, 4}, FCase{50, 5}}) {
        SCOPED_TRACE(fmt::format("level {}, {} stars", Level, Stars));
        int64 Threat = 0;
        // Writes the level and stars into each member of the Multiplayer team and weighs the team
        // afterwards in the same call, so that Threat belongs to the values just written.
        Arrange([&](FCall& Call) {
            const FJsonArray Team = Call.Profile()["teamSets"]["Multiplayer"].Get().AsArray();
            for (const FJsonValue& Member : Team) {
                const FDocument Character = Call.Profile()["collection"]["characterArr"][Member.AsString()];
                Character["level"] = Level;
                Character["starRating"] = Stars;
            }
            Threat = EstimatePlayerTeamThreat(Call, Team);
        });
        // Visits repeat the offers already made, so only a reroll shows which teams match the new
        // strength.
        const FTestReply Rerolled = Player.Invoke("reroll_opponents");
        ASSERT_TRUE(Rerolled.IsOk());
        std::vector<int64> Offered;
        for (const FJsonValue& Team : Rerolled["opponents"].AsArray()) Offered.push_back(ThreatOf(Team));
        ASSERT_EQ(Offered.size(), 3u);

        const FThreatBand Band = GetMatchmakingBand(Threat);
        // Above the strongest made-up team the band is no guide, and the three highest threats are
        // expected instead. Offered is sorted first because the order in the reply does not
        // matter. At or below that strength each team has to lie within the band.
        if (Threat > Pool.front()) {
            std::ranges::sort(Offered, std::greater());
            EXPECT_EQ(Offered, std::vector(Pool.begin(), Pool.begin() + 3));
        } else {
            for (const int64 Each : Offered) EXPECT_TRUE(Band.Contains(Each)) << Each << " against " << Threat;
        }
    }
}

// Runs one fight from start to report with both replies lost once, then a reroll, then losses
// close to a rating of zero.
TEST_F(Arena, AFightTakesAPipOfEachFighterAndAnEnergyAndItsReportMovesTheRatingOnce) {
    const FString Opponent = Offered();
    // Fixes the energy at 30 as of this moment, so that the check after the start can expect
    // exactly 29.
    Arrange([](FCall& Call) {
        Call.Profile()["energyData"] = FJsonObject{{"lastKnownAmount", 30}, {"lastChangeTime", Call.Now.ToIso8601()}};
    });
    EXPECT_FALSE(Player.Invoke("start_arena_battle", {{"opponentAccountID", "0123"}}).IsOk());
    EXPECT_FALSE(Report(true).IsOk()) << "never started";

    // DropReply lets the backend carry out the call but loses its answer, which the player sees as
    // status -1. The second start is therefore a resend of a fight already paid for: the pips must
    // stand at 4 and not 3, the energy at 29 and not 28.
    Backend.InjectFault({.Path = "/ssc/invoke/start_arena_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Player.Invoke("start_arena_battle", {{"opponentAccountID", Opponent}}).Status, -1);
    const FTestReply Started = Player.Invoke("start_arena_battle", {{"opponentAccountID", Opponent}});
    EXPECT_EQ(Started["aiPlayerClientCharacters"].AsArray().size(), 3u);
    EXPECT_EQ(Started["playerClientCharacters"].AsArray().size(), 3u);
    EXPECT_THAT(Started["mapName"].AsString(),
                testing::AnyOf("Sunspire", "Moonwell", "Frostpeak", "Emberforge", "Thornwood"));
    for (const char* Id : {"Amarael_A", "Pirouel_A", "Tarnex_A"}) EXPECT_EQ(Pips(Id), 4) << Id;
    EXPECT_EQ(Energy(), 30 - 1) << "as its Fight says";

    // The same loss for the report: the resend finds the fight already ended and must still be
    // answered with the participant and the profile.
    Backend.InjectFault({.Path = "/ssc/invoke/complete_arena_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Report(true).Status, -1);
    const FTestReply Won = Report(true);
    const int64 Award = Won["participant"]["data"]["arenaRating"].AsInteger() - 1000;
    EXPECT_THAT(Award, testing::AnyOf(20, 30, 40));
    EXPECT_TRUE(Won["playerProfile"]["server_data"]["arenaOpponentsNeedRefresh"].AsBool());
    EXPECT_EQ(Rating(), 1000 + Award);

    // The win marked the offers as needing a refresh. The reroll supplies three teams and clears
    // that mark.
    const FTestReply Rerolled = Player.Invoke("reroll_opponents");
    EXPECT_EQ(Rerolled["opponents"].AsArray().size(), 3u);
    EXPECT_FALSE(Rerolled["playerProfile"]["server_data"]["arenaOpponentsNeedRefresh"].AsBool());

    // The smallest award is 20, so a loss takes at least 10. From 5 the first loss would lead to
    // -5 and has to stop at 0, and the second starts from 0 and has to stay there.
    Arrange([](FCall& Call) { Call.Document("arena")["participants"].Children().at(0)["data"]["arenaRating"] = 5; });
    Fight(false);
    Fight(false);
    EXPECT_EQ(Rating(), 0) << "a loss takes half an award, never below none";
}

// A fight begun at 23:57 on a season's last day counts when it is reported at 00:02, and its resend later is answered
// as the first was; one reported at 00:02 and a second is refused, and a start then is a new fight of the new season.
TEST_F(Arena, AFightBegunBeforeTheSeasonsEndCountsWhenReportedWithinTheLongestAFightLasts) {
    const FDateTime End = EndOfSeason();
    At(End - FTimespan::FromMinutes(3));
    ASSERT_TRUE(Start().IsOk());
    // From 23:57 to 00:02 is exactly five minutes, the longest that still counts.
    At(End + FTimespan::FromMinutes(2));
    Backend.InjectFault({.Path = "/ssc/invoke/complete_arena_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Report(true).Status, -1);
    // By now the fight is thirteen minutes old, over the limit. The resend is accepted all the
    // same because the first report was counted in time and only its reply was lost.
    At(End + FTimespan::FromMinutes(10));
    const FTestReply Counted = Report(true);
    ASSERT_TRUE(Counted.IsOk());
    EXPECT_GT(Counted["participant"]["data"]["arenaRating"].AsInteger(), 1000) << "the win counts";
    EXPECT_EQ(Report(true)["participant"], Counted["participant"]) << "once";

    const FDateTime NextEnd = EndOfSeason();
    At(NextEnd - FTimespan::FromMinutes(3));
    ASSERT_TRUE(Start().IsOk());
    // One second more than the five minutes that counted above, which puts the limit to the
    // second.
    At(NextEnd + FTimespan::FromMinutes(2) + FTimespan::FromSeconds(1));
    EXPECT_FALSE(Report(true).IsOk()) << "too late";
    EXPECT_EQ(Rating(), 1000) << "the new season is untouched";
    // With the energy set to exactly 30, the 29 after the next start proves a new charge. Starting
    // an open fight again costs nothing, so 30 would mean that the refused fight of the old season
    // was still taken as open.
    Arrange([](FCall& Call) {
        Call.Profile()["energyData"] = FJsonObject{{"lastKnownAmount", 30}, {"lastChangeTime", Call.Now.ToIso8601()}};
    });
    ASSERT_TRUE(Start().IsOk());
    EXPECT_EQ(Energy(), 30 - 1) << "a start in the new season is a new fight";
    EXPECT_TRUE(Report(true).IsOk());
    EXPECT_GT(Rating(), 1000);
}

// A fight started again is the one that its report ends, and the season's end is judged from its last start.
TEST_F(Arena, AFightStartedAgainBeforeTheSeasonsEndCountsFromItsLastStart) {
    const FDateTime End = EndOfSeason();
    // The starts are at 22:00 and 23:58 and the report at 00:01. Measured from the first start
    // that is 121 minutes, far over the limit; from the last it is three, so the win counts only
    // if the second start renews the time.
    At(End - FTimespan::FromHours(2));
    ASSERT_TRUE(Start().IsOk());
    At(End - FTimespan::FromMinutes(2));
    ASSERT_TRUE(Start().IsOk());
    At(End + FTimespan::FromMinutes(1));
    const FTestReply Counted = Report(true);
    ASSERT_TRUE(Counted.IsOk()) << WriteJson(Counted.Body);
    EXPECT_GT(Counted["participant"]["data"]["arenaRating"].AsInteger(), 1000);
}

// Goes through the refusals in three rounds, each with stored state arranged so that the named
// rule is broken. Read supplies the visit's body as the state that a refused call must leave as it
// was.
TEST_F(Arena, ACallThatBreaksARuleIsRefusedAndChangesNothing) {
    const FTestReply First = Visit();
    std::set<FString> OnOffer;
    for (const FJsonValue& Team : First["matchedOpponents"].AsArray()) OnOffer.insert(Team["AccountID"].AsString());
    // Picks a team that exists but was not offered, by taking the leaderboard's owners and leaving
    // out the player and the three on offer. Its refusal then rests on the offer, unlike that of
    // the unknown "0123".
    FString NotOffered;
    const FTestReply Board = Leaders("group.arenaSeasonID=" + First["participant"]["data"]["arenaSeasonID"].AsString());
    for (const FJsonValue& Leader : Board["leaders"].AsArray()) {
        const FString Owner = Leader["object"]["owner"]["profile"]["account_id"].AsString();
        if (!OnOffer.contains(Owner) && Owner != Player.GetAccountId()) NotOffered = Owner;
    }
    ASSERT_FALSE(NotOffered.empty());
    const auto Read = [this] { return Visit().Body; };
    const auto Start = [](const FString& Opponent) { return FJsonObject{{"opponentAccountID", Opponent}}; };

    ExpectEachRefused(
        {{"unknown team", "start_arena_battle", Start("0123")},
         {"a team not on offer", "start_arena_battle", Start(NotOffered)},
         {"no opponent named", "start_arena_battle", {}},
         {"never started", "complete_arena_battle", {{"matchSummary", FJsonObject{{"bPlayerWon", true}}}}},
         {"pips full", "recharge_arena_pips", {{"characterID", "Tarnex_A"}}},
         {"not owned", "recharge_arena_pips", {{"characterID", "Morvath_A"}}},
         {"unknown character", "recharge_arena_pips", {{"characterID", "Nobody"}}}},
        Read);

    // The reset time is set to now so that the daily reset does not refill the pips emptied here.
    // Amarael_A keeps one pip while the other fighters have none, since a start needs a pip from
    // each of the three. Nine gems are one short of the price of a recharge, which is 10.
    Arrange([](FCall& Call) {
        Call.Profile()["lastPipResetTime"] = Call.Now;
        Call.Profile()["collection"]["currencies"]["HardCurrency"] = 9;
        for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
            Character["mpPipCount"] = 0;
        }
        Call.Profile()["collection"]["characterArr"]["Amarael_A"]["mpPipCount"] = 1;
        Call.Profile()["collection"]["characterArr"]["Pirouel_A"]["pipRefillsPurchasedToday"] = 3;
    });
    ExpectEachRefused({{"a fighter without pips", "start_arena_battle", Start(*OnOffer.begin())},
                       {"three recharges a day", "recharge_arena_pips", {{"characterID", "Pirouel_A"}}},
                       {"too poor for a recharge", "recharge_arena_pips", {{"characterID", "Tarnex_A"}}}},
                      Read);

    // Gives every character full pips again, so that only the energy stands in the way: 0.5 is
    // less than the 1 that a fight costs.
    Arrange([](FCall& Call) {
        for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
            Character["mpPipCount"] = 5;
        }
        Call.Profile()["energyData"] = FJsonObject{{"lastKnownAmount", 0.5}, {"lastChangeTime", Call.Now.ToIso8601()}};
    });
    ExpectEachRefused({{"too little energy", "start_arena_battle", Start(*OnOffer.begin())}}, Read);
}

// Counts recharges and their price up to the daily limit, then checks to the second when the reset
// falls due.
TEST_F(Arena, PipsAreRechargedForAPriceAFewTimesADayAndAllComeBackADayAfterTheirReset) {
    Visit();
    EXPECT_FALSE(Recharge("Tarnex_A").IsOk()) << "full";
    EXPECT_FALSE(Recharge("Morvath_A").IsOk()) << "not owned";
    EXPECT_FALSE(Recharge("Nobody").IsOk());

    // Puts the last reset at Noon, from which the day at the end of this test is measured.
    Arrange([](FCall& Call) {
        Call.Profile()["lastPipResetTime"] = Noon;
        for (const FDocument& Character : Call.Profile()["collection"]["characterArr"].Children()) {
            Character["mpPipCount"] = 0;
        }
    });
    EXPECT_FALSE(Player.Invoke("start_arena_battle", {{"opponentAccountID", Offered()}}).IsOk()) << "no pips";

    // The lost reply hides a recharge that was carried out, so the resend is refused for full pips
    // and the price of 10 is taken once.
    const int64 Before = Gems();
    Backend.InjectFault({.Path = "/ssc/invoke/recharge_arena_pips", .Kind = EFault::DropReply});
    EXPECT_EQ(Recharge("Tarnex_A").Status, -1);
    EXPECT_FALSE(Recharge("Tarnex_A").IsOk()) << "a resend finds the pips full";
    EXPECT_EQ(Gems(), Before - 10);
    EXPECT_EQ(Pips("Tarnex_A"), 5);

    // The second and third recharge of the day. The pips are lowered to 1 each time because a full
    // character is refused before any limit is reached.
    for (int32 Time = 2; Time <= 3; ++Time) {
        Arrange([](FCall& Call) { Call.Profile()["collection"]["characterArr"]["Tarnex_A"]["mpPipCount"] = 1; });
        EXPECT_TRUE(Recharge("Tarnex_A").IsOk()) << Time;
    }
    Arrange([](FCall& Call) { Call.Profile()["collection"]["characterArr"]["Tarnex_A"]["mpPipCount"] = 1; });
    EXPECT_FALSE(Recharge("Tarnex_A").IsOk()) << "three a day";
    EXPECT_EQ(Gems(), Before - 30);

    // Tarnex_A still has 1 pip here, so the refusal comes from the day's three recharges and not
    // from full pips. One second later the reset is due: it fills the pips of all characters and
    // sets the count of recharges back to 0.
    Backend.AdvanceClock(FTimespan::FromDays(1));
    EXPECT_FALSE(Recharge("Tarnex_A").IsOk()) << "exactly a day is not yet more than a day";
    EXPECT_EQ(Pips("Amarael_A"), 0);
    Backend.AdvanceClock(FTimespan::FromSeconds(1));
    Visit();
    EXPECT_EQ(Pips("Amarael_A"), 5);
    EXPECT_EQ(Character("Tarnex_A")["pipRefillsPurchasedToday"].AsInteger(), 0);
}

// Thirteen rows are the twelve made-up teams and the player. At 1000 the player stands behind the
// nine from 1030 to 1350, which gives rank 10 at index 9, as ranks start at 1.
TEST_F(Arena, TheLeaderboardRanksTheSeasonByRatingWithItsOwners) {
    const FTestReply First = Visit();
    const FString Season = First["participant"]["data"]["arenaSeasonID"].AsString();

    // The fields asked for in owner_profile_fields come back under their full dotted name,
    // "data.displayName", as a single key and not as nested objects.
    const FTestReply Board = Leaders(
        fmt::format("group.arenaSeasonID={}&group.segmentID=&count=200&owner_profile_fields=data.displayName", Season));
    ASSERT_TRUE(Board.IsOk());
    EXPECT_EQ(Board["total_leaders"].AsInteger(), 13);
    const FJsonArray& Rows = Board["leaders"].AsArray();
    ASSERT_EQ(Rows.size(), 13u);
    EXPECT_EQ(Rows.at(0)["rank"].AsInteger(), 1);
    EXPECT_EQ(Rows.at(0)["object"]["owner"]["profile"]["data.displayName"].AsString(), "Gravik");
    EXPECT_EQ(Rows.at(9)["object"]["owner"]["profile"]["account_id"].AsString(), Player.GetAccountId());
    EXPECT_EQ(Rows.at(9)["rank"].AsInteger(), 10);
    EXPECT_EQ(Rows.at(9)["object"]["data"]["arenaRating"].AsInteger(), 1000);

    EXPECT_EQ(Leaders(fmt::format("group.arenaSeasonID={}&count=5", Season))["leaders"].AsArray().size(), 5u);
    EXPECT_EQ(Leaders("group.arenaSeasonID=other")["leaders"].AsArray().size(), 12u) << "only the made-up teams";
    EXPECT_EQ(Player.Send("get", "/objects/types/other/leaderboards/arena_season_leaderboar/show").Status, 404);
}

/// The arena's reward messages in a player's inbox, in the order they fell due.
FJsonArray RewardMessages(FTestPlayer& Someone) {
    FJsonArray Found;
    const FTestReply Inbox = Someone.Invoke("get_player_inbox");
    for (const FJsonValue& Message : Inbox["m_messageObjects"].AsArray()) {
        // The prefix takes in both kinds of reward message, ArenaSeasonDailyRewardMessage and
        // ArenaSeasonEndMessage, and leaves out whatever else the inbox holds.
        if (Message["server_data"]["m_messageType"].AsString().starts_with("ArenaSeason")) Found.push_back(Message);
    }
    return Found;
}

int64 Medals(FTestPlayer& Someone) {
    return Someone.FetchProfile()["collection"]["currencies"]["ArenaCurrency"].AsInteger();
}

/// The amount of each reward that a message lists.
std::vector<int64> Amounts(const FJsonValue& Message, const char* Rewards = "m_unclaimedRewards") {
    // Rewards move from m_unclaimedRewards to m_claimedRewards when a message is accepted, so the
    // caller names the list for a claimed one. The amounts keep the message's order and do not
    // tell their currency.
    std::vector<int64> Listed;
    for (const FJsonValue& Reward : Message["server_data"][Rewards].AsArray())
        Listed.push_back(Reward["CurrencyReward"]["Amount"].AsInteger());
    return Listed;
}

// The clock stands at noon on a Saturday. Made-up teams are rated 910 to 1350, forty apart: a rating of 1300 is third,
// and the tiers pay 200, 150, 100 and 50 medals a day to the ranks 1, 3, 10 and 1000.
TEST_F(Arena, EachDayEndedInTheSeasonSendsTheRewardOfTheTierItEndedInOnceAndItsClaimPaysOnce) {
    const FString Season = Visit()["participant"]["data"]["arenaSeasonID"].AsString();
    // Goes through Transact with an account id, since the rival's standing has to be written as
    // well as the player's.
    const auto SetRating = [&](const FString& AccountId, int64 Rating) {
        Backend.Transact(AccountId, [&](FCall& Call) {
            Call.Document("arena")["participants"][Season]["data"]["arenaRating"] = Rating;
        });
    };
    SetRating(Player.GetAccountId(), 1300);
    FTestPlayer Rival(Backend.GetUrl());
    Rival.SignIn("device-2");
    Rival.Invoke("get_arena_mode_data");
    // At 1295 the rival is fourth, behind 1350, 1310 and the player's 1300. A win brings at least
    // 20, so it lifts them to 1315 or more and past the player.
    SetRating(Rival.GetAccountId(), 1295);
    EXPECT_TRUE(RewardMessages(Player).empty()) << "the day has not ended";

    // After midnight the rival wins before the player calls again, and climbs above them.
    Backend.AdvanceClock(FTimespan::FromHours(12) + LongestFight);
    const FString Opponent =
        Rival.Invoke("get_arena_mode_data")["matchedOpponents"].AsArray().at(0)["AccountID"].AsString();
    ASSERT_TRUE(Rival.Invoke("start_arena_battle", {{"opponentAccountID", Opponent}}).IsOk());
    ASSERT_TRUE(Rival.Invoke("complete_arena_battle", {{"matchSummary", FJsonObject{{"bPlayerWon", true}}}}).IsOk());
    // Without this the next check would prove little: the rival has to be above the player by now,
    // so that a rank taken at the time of the call would be fourth and pay 100 instead of 150.
    ASSERT_GT(Rival.Invoke("get_arena_mode_data")["participant"]["data"]["arenaRating"].AsInteger(), 1300);

    const FJsonArray Sent = RewardMessages(Player);
    ASSERT_EQ(Sent.size(), 1u);
    const FJsonValue& Daily = Sent.at(0)["server_data"];
    EXPECT_EQ(Daily["m_messageType"].AsString(), "ArenaSeasonDailyRewardMessage");
    EXPECT_EQ(Daily["m_arenaSeasonTemplateUniqueKey"].AsString(), "StandardSeason");
    EXPECT_EQ(Daily["m_startAt"].AsString(), "2030-06-16T00:00:00.000Z");
    EXPECT_EQ(Amounts(Sent.at(0)), std::vector<int64>{150}) << "third at the day's end, whatever came after";
    EXPECT_EQ(Amounts(RewardMessages(Rival).at(0)), std::vector<int64>{100}) << "and the rival fourth";

    // Accepting twice must return the same rewards and add the 150 medals once, as a client whose
    // reply was lost would send the claim again.
    const int64 Before = Medals(Player);
    const FString Id = Sent.at(0)["id"].AsString();
    const FTestReply Claimed = Player.Invoke("message_action_accept", {{"messageId", Id}});
    EXPECT_EQ(Player.Invoke("message_action_accept", {{"messageId", Id}})["m_claimedRewards"],
              Claimed["m_claimedRewards"])
        << "a claim sent again";
    EXPECT_EQ(Medals(Player), Before + 150);
    EXPECT_TRUE(Claimed["m_messageObject"]["server_data"]["m_wasAccepted"].AsBool());
    EXPECT_EQ(Amounts(Claimed["m_messageObject"], "m_claimedRewards"), std::vector<int64>{150});

    // However often and in whatever order the days are asked for, each is paid once.
    Backend.AdvanceClock(FTimespan::FromHours(2));
    EXPECT_EQ(RewardMessages(Player).size(), 1u);
    // Four hours back from shortly after 02:00 is shortly after 22:00 on 15 June, before the
    // midnight whose reward was sent and even claimed. The message is hidden for that time and not
    // lost.
    Backend.AdvanceClock(-FTimespan::FromHours(4));
    EXPECT_TRUE(RewardMessages(Player).empty()) << "a clock set back to before the day's end";
    // Twenty-eight hours on it is shortly after 02:00 on 17 June, so a second day has ended. The
    // first message is back and has not been doubled.
    Backend.AdvanceClock(FTimespan::FromDays(1) + FTimespan::FromHours(4));
    const FJsonArray Later = RewardMessages(Player);
    ASSERT_EQ(Later.size(), 2u);
    EXPECT_EQ(Later.at(1)["server_data"]["m_startAt"].AsString(), "2030-06-17T00:00:00.000Z");
    EXPECT_EQ(Amounts(Later.at(1)), std::vector<int64>{100}) << "fourth behind the rival";
    // The second day's message is waiting but not accepted, and an unclaimed reward adds no
    // medals.
    EXPECT_EQ(Medals(Player), Before + 150);
}

// A fight begun in the season and reported in the minutes after its end counts toward the season's reward as it counts
// for the rating, however soon after the end the player or another calls: a last win that lifts them a tier pays it.
TEST_F(Arena, AWinReportedJustAfterTheSeasonsEndCountsTowardItsReward) {
    const FString Season = Visit()["participant"]["data"]["arenaSeasonID"].AsString();
    // Second behind the best of the made-up teams, at 1350: a win takes the player to the top.
    Arrange([&](FCall& Call) { Call.Document("arena")["participants"][Season]["data"]["arenaRating"] = 1345; });
    // Finds a message by its type together with the day it is for, as the season's end and its
    // last day share the same m_startAt. An empty list means that there is no such message.
    const auto Paid = [&](const char* Type, FDateTime For) {
        for (const FJsonValue& Message : RewardMessages(Player)) {
            const FJsonValue& Fields = Message["server_data"];
            if (Fields["m_messageType"].AsString() == Type && Fields["m_startAt"].AsString() == For.ToIso8601())
                return Amounts(Message);
        }
        return std::vector<int64>();
    };
    const FDateTime End = EndOfSeason();
    At(End - FTimespan::FromMinutes(2));
    ASSERT_TRUE(Start().IsOk());
    At(End + FTimespan::FromMinutes(1));
    // Reading the inbox at this point must not settle the standing either: the win reported a
    // minute later still has to lift the player from second to first.
    EXPECT_TRUE(Paid("ArenaSeasonEndMessage", End).empty()) << "a fight of the season may still be reported";
    At(End + FTimespan::FromMinutes(2));
    ASSERT_TRUE(Report(true).IsOk());

    // A fight begun before the end can be reported no later than this, so the standing is final
    // and both messages are due.
    At(End + LongestFight);
    EXPECT_EQ(Paid("ArenaSeasonEndMessage", End), (std::vector<int64>{2000, 500})) << "the top tier's";
    EXPECT_EQ(Paid("ArenaSeasonDailyRewardMessage", End), std::vector<int64>{200}) << "and the last day's";
}

// After an absence the last week's days are paid, and the end of the season the player was in; the next season
// begins when the last ends, and is entered anew.
TEST_F(Arena, AfterAnAbsenceTheLastWeeksDaysAndTheSeasonsEndArePaidAndTheNextSeasonBegins) {
    // Kept as a value of its own, since it is compared with the next season's participant after
    // the clock has moved on by thirty days.
    const FJsonValue First = Visit()["participant"];
    Backend.AdvanceClock(FTimespan::FromDays(20));
    const FJsonArray Week = RewardMessages(Player);
    ASSERT_EQ(Week.size(), 7u);
    // Twenty days after 15 June it is noon on 5 July, and the seven days that ended from 29 June
    // to 5 July are paid. Earlier ones are not made up for. The rating of 1000 stands tenth,
    // within the tier that pays 100.
    EXPECT_EQ(Week.front()["server_data"]["m_startAt"].AsString(), "2030-06-29T00:00:00.000Z");
    EXPECT_EQ(Week.back()["server_data"]["m_startAt"].AsString(), "2030-07-05T00:00:00.000Z");
    for (const FJsonValue& Day : Week) EXPECT_EQ(Amounts(Day), std::vector<int64>{100});

    // The season ends on 8 July, 23 days after the first visit.
    Backend.AdvanceClock(FTimespan::FromDays(10));
    const FJsonArray Sent = RewardMessages(Player);
    // It is noon on 15 July. The message for the last day, due on 8 July, ran out at midnight, and
    // the new season has brought none because the player has not entered it yet.
    ASSERT_EQ(Sent.size(), 1u) << "the days' messages ended a week after each";
    const FJsonValue& End = Sent.at(0)["server_data"];
    EXPECT_EQ(End["m_messageType"].AsString(), "ArenaSeasonEndMessage");
    EXPECT_EQ(End["m_startAt"].AsString(), "2030-07-08T00:00:00.000Z");
    EXPECT_EQ(Amounts(Sent.at(0)), (std::vector<int64>{1000, 150}));
    // The local variable hides the method of the same name, hence this->Gems() below. Of the two
    // amounts of the end message, 150 is the one paid in gems.
    const int64 Gems = this->Gems();
    ASSERT_TRUE(Player.Invoke("message_action_accept", {{"messageId", Sent.at(0)["id"]}}).IsOk());
    EXPECT_EQ(this->Gems(), Gems + 150);

    const FTestReply Next = Visit();
    EXPECT_NE(Next["participant"]["data"]["arenaSeasonID"], First["data"]["arenaSeasonID"]);
    EXPECT_TRUE(Next["firstTimeInArenaMode"].AsBool());
    EXPECT_EQ(Next["participant"]["data"]["arenaRating"].AsInteger(), 1000);
    // Five weeks later the first season's message has ended, and the second's waits.
    Backend.AdvanceClock(FTimespan::FromDays(35));
    const FJsonArray Later = RewardMessages(Player);
    // It is noon on 19 August. The second season ended on 5 August, 28 days after the first, and
    // the message for its last day ran out a week later, so only the message for its end is left.
    ASSERT_EQ(Later.size(), 1u);
    EXPECT_EQ(Later.at(0)["server_data"]["m_startAt"].AsString(), "2030-08-05T00:00:00.000Z");
}

// Every call reads the player's arena records, and every standing reads everyone's: a player who fights season after
// season keeps the standings of the seasons that the calendar lists, and no more.
TEST_F(Arena, APlayerKeepsTheStandingsOfTheListedSeasonsOnlyHoweverManyTheyFought) {
    for (int32 Season = 0; Season < 8; ++Season) {
        // Tops the energy up each round, so that a start is not refused for want of it and the
        // loop does not depend on how fast energy comes back.
        Arrange([](FCall& Call) { Call.Profile()["energyData"]["lastKnownAmount"] = 60.0; });
        ASSERT_TRUE(Fight(true).IsOk());
        Backend.AdvanceClock(FTimespan::FromDays(1));
        ASSERT_TRUE(Fight(false).IsOk());
        // One day and 27 make 28, the length of a season, so each round falls on the same two days
        // of the following season.
        Backend.AdvanceClock(FTimespan::FromDays(27));
    }
    // The clock has moved into a ninth season by now, and this visit enters it, so the records are
    // checked after one more change of season.
    Visit();
    std::set<FString> Listed;
    const FJsonValue GameData = Player.Invoke("get_online_game_data")["m_OnlineDataContainerDiff"];
    for (const FJsonValue& Season : GameData["m_NewOnlineDataContainer"]["m_ArenaSeasons"].AsArray())
        Listed.insert(Season["id"].AsString());

    // Both records are keyed by season id, so their keys can be held against the ids in the
    // calendar. A listed season for which the player has no record is no failure.
    Arrange([&](FCall& Call) {
        for (const char* Kept : {"participants", "closingRatings"}) {
            for (const auto& [SeasonId, Standing] : Call.Document("arena")[Kept].Get().AsObject())
                EXPECT_TRUE(Listed.contains(SeasonId)) << Kept << " of a season off the calendar";
        }
    });
}

}  // namespace
