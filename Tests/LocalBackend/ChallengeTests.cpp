/*
 * Checks timed challenge events against a local back end: entering one, fighting its battles in
 * order, completing runs and buying resets. The fixture finds the current event and the next in
 * the game data, and its helpers address whichever id stands in Running. A run goes from Create
 * through a start and a report for each battle, with progress read back through Run. Several tests
 * move the clock around an event's end or drop a reply, to see that late or repeated calls count
 * once. Energy, completions and gems carry over from step to step within a test.
 */
#include "Rules/Player.h"
#include "Support/Backend/BackendFixture.h"

namespace {

class Challenge : public FBackendPastTutorialsFixture {
protected:
    // The list is read by place: the first event is the one running at the fixture's start time
    // and the second is the one after it. Both ids are read once and do not follow the clock.
    Challenge() {
        SetBalances(2500, 100);
        const FTestReply Data = Player.Invoke("get_online_game_data");
        const FJsonValue& Challenges = Data["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Challenges"];
        Running = Challenges.AsArray().at(0)["id"].AsString();
        Next = Challenges.AsArray().at(1)["id"].AsString();
    }

    // Without an Id this enters the event in Running, so a test that sets Running to the next
    // event also redirects this call.
    FTestReply Create(const FString& Id = {}, const char* Template = "MorvathTrial") {
        return Player.Invoke("create_challenge_progression_data",
                             {{"challengeID", Id.empty() ? Running : Id}, {"challengeTemplateID", Template}});
    }

    // The index counts from 0 but the names count from 1, so Battle(0) asks for MorvathTrial1.
    // Both are sent, and a start is refused when they disagree.
    FJsonObject Battle(int32 Index, int32 Difficulty = 0) const {
        return {{"challengeID", Running},
                {"difficulty", Difficulty},
                {"battleName", fmt::format("MorvathTrial{}", Index + 1)},
                {"battleIndex", Index}};
    }

    // Unlike a campaign report, this one carries no token from the start; the event, difficulty
    // and battle identify the fight.
    FTestReply Complete(FJsonObject Which, bool bWon) {
        Which.Set("matchSummary", FJsonObject{{"bPlayerWon", bWon}});
        return Player.Invoke("complete_challenge_battle", Which);
    }

    // A refused start is returned in place of a report, so tests can use Play to check either
    // refusal.
    FTestReply Play(int32 Index, int32 Difficulty = 0, bool bWon = true) {
        const FTestReply Started = Player.Invoke("start_challenge_battle", Battle(Index, Difficulty));
        return Started.IsOk() ? Complete(Battle(Index, Difficulty), bWon) : Started;
    }

    /// Plays a whole run of the difficulty.
    void Finish(int32 Difficulty = 0) {
        // A run is three battles, and winning the last uses one completion. A failed assertion
        // here ends this helper but not the test that called it.
        for (int32 Index = 0; Index < 3; ++Index) ASSERT_TRUE(Play(Index, Difficulty).IsOk()) << Index;
    }

    // This call spells its keys with capitals and takes the difficulty by name, unlike the battle
    // calls, which send a number.
    FTestReply Reset() {
        return Player.Invoke("purchase_challenge_reset", {{"ChallengeID", Running}, {"Difficulty", "Normal"}});
    }

    // Needs an event that has been entered, as it takes the first record. It asks the back end
    // each time, so a day's renewal shows in the result.
    FJsonValue Run(int32 Difficulty = 0) {
        return Player.Invoke("get_active_challenge_progression_datas")["challengeProgressionDatas"]
            .AsArray()
            .at(0)["perDifficultyProgressionDatas"]
            .AsArray()
            .at(Difficulty);
    }

    int64 Held(const char* Currency) { return Player.FetchProfile()["collection"]["currencies"][Currency].AsInteger(); }
    double Energy() { return Player.FetchProfile()["energyData"]["lastKnownAmount"].AsNumber(); }

    // Searches by id and not by place, so it works for Running and Next alike. The value() call
    // fails loudly if the date cannot be read.
    FDateTime EndOf(const FString& Id) {
        const FTestReply Data = Player.Invoke("get_online_game_data");
        const FJsonValue& Event =
            FindRecord(Data["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Challenges"], "id", Id);
        return FDateTime::ParseIso8601(Event["server_data"]["end_date"].AsString()).value();
    }
    // Takes a moment and turns it into the distance from the back end's present time, since the
    // clock is moved by a span.
    void At(FDateTime When) { Backend.AdvanceClock(When - Backend.Now()); }
    // Reads the normal difficulty's place in the run from a report's reply: the index of the
    // battle to be fought next.
    static int64 IndexIn(const FTestReply& Reply) {
        return Reply["challengeProgressionData"]["perDifficultyProgressionDatas"]
            .AsArray()
            .at(0)["currentBattleIndex"]
            .AsInteger();
    }
    /// The count of the achievement for completed challenge battles.
    int64 Completed() {
        // The profile is kept in a local while the record is looked up in it.
        const FJsonValue Profile = Player.FetchProfile();
        return FindRecord(Profile["achievements"], "Achievement", "CompleteChallengeBattle")["Count"].AsInteger();
    }

    /// The event that runs now, and the one after it.
    FString Running, Next;
};

// Nothing is listed and no battle can start until the event is entered. Entering needs an event
// that has begun, a known id and the right template.
TEST_F(Challenge, IsEnteredOnceAndOnlyWhileItRuns) {
    EXPECT_TRUE(Player.Invoke("get_active_challenge_progression_datas")["challengeProgressionDatas"].AsArray().empty());
    EXPECT_FALSE(Player.Invoke("start_challenge_battle", Battle(0)).IsOk()) << "not entered";

    const struct {
        const char* What;
        FString Id;
        const char* Template;
    } Refused[] = {
        {"not begun", Next, "MorvathTrial"}, {"unknown", "0123", "MorvathTrial"}, {"other template", "", "X"}};
    for (const auto& Case : Refused) EXPECT_FALSE(Create(Case.Id, Case.Template).IsOk()) << Case.What;

    const FTestReply Created = Create();
    EXPECT_EQ(Created["challengeProgressionDatas"].AsArray().size(), 1u);
    // Entering again answers with the same list, so a resend neither adds a second record nor
    // resets the first.
    EXPECT_EQ(Create()["challengeProgressionDatas"], Created["challengeProgressionDatas"]);
    const FJsonValue& Runs = Created["challengeProgressionDatas"].AsArray().at(0)["perDifficultyProgressionDatas"];
    EXPECT_EQ(Runs.AsArray().size(), 3u);
    EXPECT_EQ(Runs.AsArray().at(2)["completionsAvailable"].AsInteger(), 2);
}

// An event ends on the date that the game counts down to; the next one begins then, and is entered anew.
TEST_F(Challenge, EndsOnItsDateAndTheNextIsEnteredAnew) {
    Create();
    ASSERT_TRUE(Play(0).IsOk());
    const FJsonValue Events =
        Player.Invoke("get_online_game_data")["m_OnlineDataContainerDiff"]["m_NewOnlineDataContainer"]["m_Challenges"];
    const auto DateOf = [&](size_t Place, const char* Key) {
        return FDateTime::ParseIso8601(Events.AsArray().at(Place)["server_data"][Key].AsString()).value();
    };
    const FDateTime End = DateOf(0, "end_date");
    // The two dates must be equal: a gap would leave a time without an event, and an overlap would
    // let two run at once.
    EXPECT_EQ(DateOf(1, "start_date"), End);

    // The clock stops one minute before the end, and the next step of two minutes puts it one
    // minute after.
    Backend.AdvanceClock(End - Backend.Now() - FTimespan::FromMinutes(1));
    EXPECT_EQ(Run()["currentBattleIndex"].AsInteger(), 1) << "the event runs to its end";
    Backend.AdvanceClock(FTimespan::FromMinutes(2));
    EXPECT_FALSE(Play(1).IsOk()) << "it is over";
    // Next was read at the start, and by now that event has begun, so the entry that would have
    // been refused earlier is accepted.
    const FTestReply Entered = Create(Next);
    ASSERT_TRUE(Entered.IsOk());
    const FJsonArray& Records = Entered["challengeProgressionDatas"].AsArray();
    ASSERT_EQ(Records.size(), 1u) << "the past event's record is gone";
    EXPECT_EQ(Records.at(0)["challengeID"].AsString(), Next);
    EXPECT_EQ(Records.at(0)["perDifficultyProgressionDatas"].AsArray().at(0)["currentBattleIndex"].AsInteger(), 0);
}

// A fight begun while its event ran counts when it is reported after the event's end, within the longest that a fight
// lasts from its start, and its resend is answered as the first report was however late; a report later than that is
// refused, as is a start once the event is over.
TEST_F(Challenge, AFightBegunBeforeTheEventsEndCountsWhenReportedWithinTheLongestAFightLasts) {
    // Begun at 23:57 on the event's last day, reported at 00:02 and sent again at 00:10.
    Create();
    const FDateTime End = EndOf(Running);
    // Three minutes before the end and two after it make a fight of exactly five minutes, the
    // longest that still counts.
    At(End - FTimespan::FromMinutes(3));
    ASSERT_TRUE(Player.Invoke("start_challenge_battle", Battle(0)).IsOk());
    const int64 Coins = Held("SoftCurrency");
    At(End + FTimespan::FromMinutes(2));
    Backend.InjectFault({.Path = "/ssc/invoke/complete_challenge_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Complete(Battle(0), true).Status, -1);
    // This is 13 minutes after the start, far past the five allowed. It is still answered, because
    // the first report was counted in time and only its reply was lost.
    At(End + FTimespan::FromMinutes(10));
    const FTestReply Counted = Complete(Battle(0), true);
    ASSERT_TRUE(Counted.IsOk());
    EXPECT_EQ(IndexIn(Counted), 1) << "the win counts";
    EXPECT_EQ(Held("SoftCurrency"), Coins + 600) << "and pays once";
    EXPECT_EQ(Player.Invoke("start_challenge_battle", Battle(1)).Status, 404) << "no fight begins after the end";

    // The next event: begun at 23:57, reported a second past the longest that a fight lasts.
    Running = Next;
    // Running now names the second event, so Create, Battle and Complete all work on that one. The
    // clock already stands past the first event's end, which is when the second begins.
    ASSERT_TRUE(Create().IsOk());
    const FDateTime NextEnd = EndOf(Next);
    At(NextEnd - FTimespan::FromMinutes(3));
    ASSERT_TRUE(Player.Invoke("start_challenge_battle", Battle(0)).IsOk());
    // One second more than the five minutes that were accepted above, which pins the limit from
    // both sides.
    At(NextEnd + FTimespan::FromMinutes(2) + FTimespan::FromSeconds(1));
    EXPECT_EQ(Complete(Battle(0), true).Status, 404) << "too late";
}

// A fight started again is the one that its report ends, and the season's or event's end is judged from its last start.
TEST_F(Challenge, AFightStartedAgainBeforeTheEventsEndCountsFromItsLastStart) {
    // Counted from the first start, the report comes after 121 minutes and would be too late.
    // Counted from the second it comes after three, within the five allowed.
    Create();
    const FDateTime End = EndOf(Running);
    At(End - FTimespan::FromHours(2));
    ASSERT_TRUE(Player.Invoke("start_challenge_battle", Battle(0)).IsOk());
    At(End - FTimespan::FromMinutes(2));
    ASSERT_TRUE(Player.Invoke("start_challenge_battle", Battle(0)).IsOk());
    At(End + FTimespan::FromMinutes(1));
    const FTestReply Counted = Complete(Battle(0), true);
    ASSERT_TRUE(Counted.IsOk()) << WriteJson(Counted.Body);
    EXPECT_EQ(IndexIn(Counted), 1);
}

TEST_F(Challenge, BattlesGoInOrderAndTheLastCompletesTheRun) {
    Create();
    const FTestReply Started = Player.Invoke("start_challenge_battle", Battle(0));
    EXPECT_EQ(Started["battleData"]["MapName"].AsString(), "Sunspire");
    EXPECT_EQ(Started["aiPlayerClientCharacters"].AsArray().size(), 2u);
    EXPECT_EQ(Started["playerClientCharacters"].AsArray().size(), 3u);
    EXPECT_EQ(Energy(), 61 - 5);

    // A loss leaves the battle index at 0 and the achievement count unchanged, so the same battle
    // has to be fought again.
    const FTestReply Lost = Complete(Battle(0), false);
    EXPECT_EQ(Lost["server_data"]["accountLevel"].AsInteger(), 1) << "the profile stands at the top";
    EXPECT_EQ(Lost["challengeProgressionData"]["perDifficultyProgressionDatas"]
                  .AsArray()
                  .at(0)["currentBattleIndex"]
                  .AsInteger(),
              0);
    EXPECT_EQ(Completed(), 0) << "a lost battle is not completed";

    // The second try costs another 5 energy. The win then moves the index to 1, which the cases
    // below rely on.
    const FTestReply Won = Play(0);
    EXPECT_EQ(Completed(), 1);
    EXPECT_EQ(Won["playerProfile"]["server_data"]["collection"]["characterArr"]["Morvath_A"]["shards"].AsInteger(), 2);
    EXPECT_EQ(Won["challengeProgressionData"]["perDifficultyProgressionDatas"]
                  .AsArray()
                  .at(0)["currentBattleIndex"]
                  .AsInteger(),
              1);

    // The next battle is now index 1 of the normal difficulty. The wrong name case sends that
    // index with the third battle's name, so the name alone is at fault.
    const struct {
        const char* What;
        FJsonObject Which;
    } OutOfTurn[] = {
        {"done already", Battle(0)},
        {"ahead", Battle(2)},
        {"wrong name",
         {{"challengeID", Running}, {"difficulty", 0}, {"battleName", "MorvathTrial3"}, {"battleIndex", 1}}},
        {"locked difficulty", Battle(0, 1)},
        {"no such difficulty", Battle(0, 3)}};
    for (const auto& Case : OutOfTurn) {
        EXPECT_FALSE(Player.Invoke("start_challenge_battle", Case.Which).IsOk()) << Case.What;
    }
    EXPECT_FALSE(Complete(Battle(1), true).IsOk()) << "never started";
    // Two accepted starts cost 10, and the refused ones cost nothing.
    EXPECT_EQ(Energy(), 61 - 10);

    Play(1);
    const int64 Gems = Held("HardCurrency");
    // Winning the third battle closes the run: one of the two completions is used, the index
    // returns to 0 and 30 gems are paid. It also opens the next difficulty, which was refused as
    // locked before.
    const FJsonValue Done = Play(2)["challengeProgressionData"]["perDifficultyProgressionDatas"].AsArray().at(0);
    EXPECT_EQ(Done["completionCount"].AsInteger(), 1);
    EXPECT_EQ(Done["completionsAvailable"].AsInteger(), 1);
    EXPECT_EQ(Done["currentBattleIndex"].AsInteger(), 0);
    EXPECT_EQ(Held("HardCurrency"), Gems + 30);
    EXPECT_TRUE(Play(0, 1).IsOk()) << "heroic opens";
    EXPECT_EQ(Play(0)["rewardsReceipt"]["rewards"].AsArray().at(0)["__type"].AsString(), "Reward_FixedCurrency")
        << "a second run pays the repeat table";
}

TEST_F(Challenge, ACallThatBreaksARuleIsRefusedAndChangesNothing) {
    Create();
    // Fetches the player's challenge progress, which the refused calls must leave as it was.
    const auto Read = [this] { return Player.Invoke("get_active_challenge_progression_datas").Body; };
    // Changes one field of an otherwise proper request, so that a case breaks just the rule it is
    // named after.
    const auto With = [this](FJsonObject Which, const char* Key, FJsonValue Value) {
        Which.Set(Key, std::move(Value));
        return Which;
    };
    const FJsonObject Summary{{"bPlayerWon", true}};
    ExpectEachRefused(
        {
            {"challenge not begun", "start_challenge_battle", With(Battle(0), "challengeID", Next)},
            {"unknown challenge", "start_challenge_battle", With(Battle(0), "challengeID", "0123")},
            {"no such difficulty", "start_challenge_battle", Battle(0, 3)},
            {"heroic locked", "start_challenge_battle", Battle(0, 1)},
            {"not the next battle", "start_challenge_battle", Battle(1)},
            {"another battle's name", "start_challenge_battle", With(Battle(0), "battleName", "MorvathTrial2")},
            {"no difficulty", "start_challenge_battle", {{"challengeID", Running}}},
            {"never started", "complete_challenge_battle", With(Battle(0), "matchSummary", Summary)},
            {"completions left", "purchase_challenge_reset", {{"ChallengeID", Running}, {"Difficulty", "Normal"}}},
            {"unknown difficulty", "purchase_challenge_reset", {{"ChallengeID", Running}, {"Difficulty", "Easy"}}},
            {"another template",
             "create_challenge_progression_data",
             {{"challengeID", Running}, {"challengeTemplateID", "X"}}},
        },
        Read);

    // A start costs 5, so 4 is one too few. The change time is set to the present so that no
    // energy regained since an earlier time is added.
    Arrange([](FCall& Call) {
        Call.Profile()["energyData"] = FJsonObject{{"lastKnownAmount", 4}, {"lastChangeTime", Call.Now.ToIso8601()}};
    });
    ExpectEachRefused({{"too little energy", "start_challenge_battle", Battle(0)}}, Read);

    // A reset costs 20 gems, so 19 is one short.
    SetBalances(2500, 19);
    // Energy is raised again so that the start fails for want of completions alone. With none
    // left, a reset is otherwise allowed, so only the gems stand in its way.
    Arrange([](FCall& Call) {
        Call.Profile()["energyData"]["lastKnownAmount"] = 60;
        Call.Document("challenges")["challengeProgressionDatas"].Children().at(
            0)["perDifficultyProgressionDatas"][size_t{0}]["completionsAvailable"] = 0;
    });
    ExpectEachRefused(
        {{"no completions left", "start_challenge_battle", Battle(0)},
         {"too poor for a reset", "purchase_challenge_reset", {{"ChallengeID", Running}, {"Difficulty", "Normal"}}}},
        Read);
}

// In both halves the first call takes effect but its reply is lost, and the same call is then sent
// again. The energy must fall by 5 once and the coins rise by 600 once.
TEST_F(Challenge, AStartOrAReportSentAgainPaysOnce) {
    Create();
    Backend.InjectFault({.Path = "/ssc/invoke/start_challenge_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Player.Invoke("start_challenge_battle", Battle(0)).Status, -1);
    EXPECT_TRUE(Player.Invoke("start_challenge_battle", Battle(0)).IsOk());
    EXPECT_EQ(Energy(), 61 - 5);

    Backend.InjectFault({.Path = "/ssc/invoke/complete_challenge_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Complete(Battle(0), true).Status, -1);
    const FTestReply Again = Complete(Battle(0), true);
    EXPECT_TRUE(Again.IsOk());
    EXPECT_EQ(Held("SoftCurrency"), 2500 + 600);
    EXPECT_EQ(Again["challengeProgressionData"]["perDifficultyProgressionDatas"]
                  .AsArray()
                  .at(0)["currentBattleIndex"]
                  .AsInteger(),
              1);
}

TEST_F(Challenge, ResetsAreSoldOnlyWhenTheDaysCompletionsAreUsedAndRenewEachDay) {
    Create();
    EXPECT_FALSE(Reset().IsOk()) << "completions left";
    // Two runs use up both of the day's completions. Until then a reset is refused, as there is
    // nothing to bring back.
    Finish();
    Finish();
    EXPECT_FALSE(Player.Invoke("start_challenge_battle", Battle(0)).IsOk()) << "none left";

    const int64 Gems = Held("HardCurrency");
    Backend.InjectFault({.Path = "/ssc/invoke/purchase_challenge_reset", .Kind = EFault::DropReply});
    EXPECT_EQ(Reset().Status, -1);
    // A resend needs no memory of the first purchase: completions are available again, so the
    // ordinary rule refuses it and 20 gems are taken once.
    EXPECT_FALSE(Reset().IsOk()) << "a resend finds the completions back";
    EXPECT_EQ(Held("HardCurrency"), Gems - 20);
    EXPECT_EQ(Run()["completionsAvailable"].AsInteger(), 2);
    EXPECT_EQ(Run()["resetsPurchased"].AsInteger(), 1);

    // The next six battles cost 30 energy, so the store is filled to keep the runs from stopping
    // early.
    Arrange([](FCall& Call) { Call.Profile()["energyData"]["lastKnownAmount"] = 200; });
    Finish();
    Finish();
    // The day's second reset costs 40, twice the first. One gem less is refused, and exactly 40 is
    // accepted and leaves none.
    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 39; });
    EXPECT_FALSE(Reset().IsOk()) << "40 is too dear";
    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["HardCurrency"] = 40; });
    EXPECT_TRUE(Reset().IsOk());
    EXPECT_EQ(Held("HardCurrency"), 0);

    // Eleven hours on it is still the same day, so the two purchases stay on record. Two more
    // hours pass the day's end and clear them.
    Backend.AdvanceClock(FTimespan::FromHours(11));
    EXPECT_EQ(Run()["completionsAvailable"].AsInteger(), 2) << "not yet a new day";
    EXPECT_EQ(Run()["resetsPurchased"].AsInteger(), 2);
    Backend.AdvanceClock(FTimespan::FromHours(2));
    EXPECT_EQ(Run()["resetsPurchased"].AsInteger(), 0);
    // One run takes the renewed two completions down to one. If each read or start of the new day
    // renewed them again, two would be left.
    Finish();
    EXPECT_EQ(Run()["completionsAvailable"].AsInteger(), 1) << "renewed once only";
}

}  // namespace
