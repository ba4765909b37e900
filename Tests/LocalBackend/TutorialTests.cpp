/*
 * Plays the tutorial sequence against a backend on this machine and checks what each server call
 * answers and what the profile keeps. The normal path is to start the fight, report its result and
 * move on, which takes the index from 0 to 1 and from 1 to 2; indexes 2 to 6 are menus that move
 * on without a fight, and the step after 6 completes the sequence. The tests share that state
 * through the player's profile, so each call depends on those before it. Further tests cover the
 * developer's shortcut and a backend that lets new players skip the sequence.
 */
#include "Core/TemporaryDirectory.h"
#include "Support/Backend/BackendFixture.h"

namespace {

class Tutorial : public FBackendFixture {
protected:
    explicit Tutorial(FLocalBackendSettings Settings = {}) : FBackendFixture(std::move(Settings)) {}

    // Fetches the profile anew on each call, so a test must take the balance before the fight and
    // compare it with a second call afterwards.
    int64 Coins() { return Player.FetchProfile()["collection"]["currencies"]["SoftCurrency"].AsInteger(); }
    FJsonValue Progress() { return Player.FetchProfile()["playerFTUEProgress"]; }

    // Hands back the reply unchecked, because some tests expect the report to be refused.
    FTestReply Report(bool bWon) {
        return Player.Invoke("complete_tutorial_battle", {{"matchSummary", FJsonObject{{"bPlayerWon", bWon}}}});
    }

    /// Starts the current fight and reports it won; the name of its map.
    FString Play() {
        // The map name comes from the reply to the start, not from the report. A refused report
        // fails the test but does not stop it, so the caller still compares a name.
        const FTestReply Started = Player.Invoke("start_tutorial_battle");
        EXPECT_TRUE(Report(true).IsOk());
        return Started["Battle"]["BattleData"]["MapName"].AsString();
    }
};

TEST_F(Tutorial, ANewPlayerBeginsWithTheFirstFightAndALentTeam) {
    EXPECT_EQ(Progress()["tutorialIndex"].AsInteger(), 0);
    EXPECT_FALSE(Progress()["bCompleted"].AsBool());

    const FTestReply Started = Player.Invoke("start_tutorial_battle");
    ASSERT_TRUE(Started.IsOk());
    EXPECT_EQ(Started["Battle"]["BattleData"]["MapName"].AsString(), "TutorialFirstFight");
    const FJsonArray& Team = Started["PlayerCharacters"].AsArray();
    // Stops the test on a wrong size, since the lines below index into the team.
    ASSERT_EQ(Team.size(), 2u);
    EXPECT_EQ(Team.at(1)["CharacterType"].AsString(), "Pirouel_A") << "the tag lesson needs her second";
    EXPECT_GT(Team.at(0)["Health"].AsInteger(), 0);
    EXPECT_EQ(Started["AICharacters"].AsArray().at(0)["TeamAffiliation"].AsString(), "Opponent");
}

TEST_F(Tutorial, AFightIsPaidOnceAndMustBeReportedBeforeTheSequenceMovesOn) {
    // Both calls come before any start: there is no fight to report and none to move on from.
    EXPECT_FALSE(Report(true).IsOk()) << "never started";
    EXPECT_FALSE(Player.Invoke("go_to_next_tutorial").IsOk()) << "never played";

    const int64 Before = Coins();
    Player.Invoke("start_tutorial_battle");
    const FTestReply Won = Report(true);
    // Sends the same win a second time. It must be answered with the first receipt again, and the
    // balance checked below rises by 250 once, not by 500.
    EXPECT_EQ(Report(true)["rewardsReceipt"], Won["rewardsReceipt"]);
    EXPECT_EQ(Won["rewardsReceipt"]["rewards"].AsArray().size(), 1u);
    EXPECT_EQ(Coins(), Before + 250);

    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 1);
    // The index stays at 1 because the fight at index 1 has not been played yet, so repeating the
    // call cannot jump over it.
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 1) << "a repeat skips nothing";

    EXPECT_EQ(Play(), "TutorialSecondFight");
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 2);
    EXPECT_FALSE(Player.Invoke("start_tutorial_battle").IsOk()) << "the menus come next";
    // The steps of a menu tutorial are the game's to judge.
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 3);
    // No start or report is needed between these calls, unlike at indexes 0 and 1: the index goes
    // 3, 4, 5, 6 and the next call ends the sequence.
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 4);
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 5);
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 6);
    const FTestReply Over = Player.Invoke("go_to_next_tutorial");
    EXPECT_TRUE(Over["bCompleted"].AsBool());
    // The reply to a move is the whole progress record, the same one that the profile then shows.
    EXPECT_EQ(Progress(), Over.Body);
    // Moving on past the end is harmless: the sequence stays completed.
    EXPECT_TRUE(Player.Invoke("go_to_next_tutorial")["bCompleted"].AsBool());

    // Taken after both fights were won. The restart puts the index back to 0 and the first fight
    // can be won again, but the balance must not move from here.
    const int64 Paid = Coins();
    const FTestReply Restarted = Player.Invoke("restart_ftue");
    EXPECT_EQ(Restarted["tutorialIndex"].AsInteger(), 0);
    EXPECT_FALSE(Restarted["bCompleted"].AsBool());
    EXPECT_EQ(Play(), "TutorialFirstFight");
    EXPECT_EQ(Coins(), Paid) << "a restart pays nothing again";
}

TEST_F(Tutorial, ALostFightPaysNothingAndIsFoughtAgain) {
    const int64 Before = Coins();
    Player.Invoke("start_tutorial_battle");
    const FTestReply Lost = Report(false);
    ASSERT_TRUE(Lost.IsOk());
    EXPECT_TRUE(Lost["rewardsReceipt"]["rewards"].AsArray().empty());
    // The first report decides the fight. Sending a win for the same fight is answered with the
    // loss's empty receipt, so the player has to start again to win.
    EXPECT_TRUE(Report(true)["rewardsReceipt"]["rewards"].AsArray().empty()) << "a resend does not turn the loss";
    EXPECT_EQ(Coins(), Before);
    EXPECT_FALSE(Player.Invoke("go_to_next_tutorial").IsOk()) << "a lost fight is not passed";
    EXPECT_EQ(Progress()["tutorialIndex"].AsInteger(), 0);

    // A new start opens the fight for a new report. The loss did not use up the reward, so this
    // win brings the 250 coins.
    EXPECT_EQ(Play(), "TutorialFirstFight") << "the same fight again";
    EXPECT_EQ(Coins(), Before + 250) << "its first win is paid";
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 1);
}

// A fight reported before results carried a winner, by a game that reported only wins, was won.
TEST_F(Tutorial, AFightReportedBeforeReportsSaidWhoWonIsPassed) {
    // Starts a fight but never reports it through the server call; the result is written into the
    // stored match below, with a receipt and no word on who won.
    Player.Invoke("start_tutorial_battle");
    Backend.Transact(Player.GetAccountId(), [](FCall& Call) {
        Call.Document("tutorial_match")["result"] = FJsonObject{{"rewardsReceipt", FJsonObject{}}};
    });
    EXPECT_EQ(Player.Invoke("go_to_next_tutorial")["tutorialIndex"].AsInteger(), 1);
}

/// Where a developer may skip the sequence.
class TutorialCheat : public Tutorial {
protected:
    TutorialCheat() : Tutorial({.bDevelopment = true}) {}
};

// The sequence is ended by the developer's shortcut here.
TEST_F(TutorialCheat, ADynamicTutorialIsRecordedOnceAfterTheSequence) {
    // Sends the tutorial as a number; the profile records it by name, so 9 comes back as
    // "EquipGear" below.
    const auto Complete = [this](int32 Type) {
        return Player.Invoke("complete_dynamic_tutorial", {{"tutorialType", Type}});
    };
    EXPECT_FALSE(Complete(3).IsOk()) << "not during the sequence";
    Player.Invoke("set_ftue_completed", {{"bSetDynamicCompleted", false}});
    // The sequence is over by now, so 12 and -1 are refused for the number itself, and not for the
    // time as 3 was above.
    EXPECT_FALSE(Complete(12).IsOk());
    EXPECT_FALSE(Complete(-1).IsOk());
    EXPECT_TRUE(Complete(9).IsOk());
    // This is the second completion of 9 in a row. It succeeds again, but the list still holds a
    // single entry.
    EXPECT_EQ(WriteJson(Complete(9)["completedTutorials"]), R"(["EquipGear"])");
    EXPECT_EQ(WriteJson(Progress()["completedTutorials"]), R"(["EquipGear"])");

    // Only the sequence starts over; the dynamic tutorials already recorded survive it.
    Player.Invoke("restart_ftue");
    EXPECT_EQ(WriteJson(Progress()["completedTutorials"]), R"(["EquipGear"])") << "a restart keeps them";
}

TEST_F(TutorialCheat, SettingTheSequenceCompletedEndsItWithOrWithoutTheDynamicTutorials) {
    // Cuts the dynamic tutorials in the game data down to two, in an order that differs from the
    // one in which they get completed below.
    Backend.EditData("GameData.Global", [](FJsonValue& Global) {
        Global.EditObject()
            .Find("TutorialData")
            ->EditObject()
            .Set("DynamicTutorials", *ParseJson(R"([{"Type": "ViewDailyLoginMenu"}, {"Type": "EquipGear"}])"));
    });
    // The same call without its argument is refused, rather than taking a default.
    EXPECT_FALSE(Player.Invoke("set_ftue_completed").IsOk()) << "the flag is needed";

    const FTestReply Ordered = Player.Invoke("set_ftue_completed", {{"bSetDynamicCompleted", false}});
    ASSERT_TRUE(Ordered.IsOk());
    EXPECT_EQ(Ordered["account_id"].AsString(), Player.GetAccountId()) << "the whole profile record";
    // Compares the record as text, so the order of the keys counts too. The index 7 is one past
    // the last step, 6.
    EXPECT_EQ(WriteJson(Ordered["server_data"]["playerFTUEProgress"]),
              R"({"bCompleted":true,"completedTutorials":[],"tutorialIndex":7})");
    EXPECT_FALSE(Player.Invoke("start_tutorial_battle").IsOk());

    Player.Invoke("complete_dynamic_tutorial", {{"tutorialType", 9}});  // EquipGear
    // EquipGear is already recorded and keeps its place at the front. Only ViewDailyLoginMenu is
    // added behind it, although the game data lists that one first.
    const FTestReply All = Player.Invoke("set_ftue_completed", {{"bSetDynamicCompleted", true}});
    EXPECT_EQ(WriteJson(All["server_data"]["playerFTUEProgress"]["completedTutorials"]),
              R"(["EquipGear","ViewDailyLoginMenu"])")
        << "each once";
    EXPECT_EQ(Progress(), All["server_data"]["playerFTUEProgress"]);
}

TEST(TutorialsSkipped, NewPlayersStartWithTheSequenceAndItsTeamDoneButOlderProfilesKeepTheirPlace) {
    const FTemporaryDirectory Folder;
    FJsonValue Older;
    {
        // Lives in a scope of its own so that this backend is gone before the second one opens the
        // same folder.
        FTestBackend Backend({.DataDirectory = Folder.Path()});
        FTestPlayer Player(Backend.GetUrl());
        Player.SignIn("older");
        Older = Player.FetchProfile();
    }
    FTestBackend Backend({.DataDirectory = Folder.Path(), .bNewPlayersSkipTutorials = true});
    FTestPlayer Player(Backend.GetUrl());

    Player.SignIn("older");
    // The skip setting touches new players only: the profile saved by the first backend must come
    // back equal in every field.
    EXPECT_EQ(Player.FetchProfile(), Older);

    Player.SignIn("newer");
    const FJsonValue Profile = Player.FetchProfile();
    // A new player gets the finished sequence, index 7, together with all five dynamic tutorials,
    // with no call made to complete them.
    EXPECT_EQ(WriteJson(Profile["playerFTUEProgress"]),
              R"({"bCompleted":true,"completedTutorials":["ViewDailyLoginMenu","UnlockCharacterFromShards",)"
              R"("PromoteCharacterStarRating","EquipGear","ViewUpgradeMenu"],"tutorialIndex":7})");
    // The team is set in each of these modes, since the fights that would have led there are
    // skipped.
    for (const char* Team : {"Singleplayer", "Multiplayer", "LeagueRaid"})
        EXPECT_EQ(WriteJson(Profile["teamSets"][Team]), R"(["Amarael_A","Pirouel_A","Tarnex_A"])") << Team;
    EXPECT_EQ(Profile["collection"]["characterArr"]["Amarael_A"]["starRating"].AsInteger(), 1) << "the chest's";
    EXPECT_FALSE(Player.Invoke("start_tutorial_battle").IsOk());
}

}  // namespace
