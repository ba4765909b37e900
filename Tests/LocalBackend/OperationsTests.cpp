/*
 * Sends characters on timed operations through the local server and checks the rules for starting,
 * collecting, ending early and upgrading them. A start fills a slot with a character, a mission
 * and an end time; an end pays the rewards and empties the slot. The server's clock decides
 * whether an operation is over, so the tests advance it or write a slot with a chosen end time
 * into the profile. Refused calls are checked by comparing the whole profile before and after, and
 * paid ones by the change in balance, corrected for gems won by chance. The last part runs a
 * shared table of cases for an operation's length.
 */
#include "Support/Backend/BackendFixture.h"
#include "Support/Common/MissionLengthCases.h"

namespace {

class Operations : public FBackendPastTutorialsFixture {
protected:
    Operations() {
        // Tarnex leaves the teams, so that he is free to go.
        Arrange([](FCall& Call) {
            // Pirouel stands alone in this team, which the tests use for the rule that a team's
            // only member cannot be sent away.
            Call.Profile()["teamSets"]["Singleplayer"] = FJsonArray{"Pirouel_A"};
            Call.Profile()["teamSets"]["Multiplayer"] = FJsonArray{"Amarael_A", "Pirouel_A"};
            Call.Profile()["teamSets"]["LeagueRaid"] = FJsonArray{"Amarael_A", "Pirouel_A"};
        });
        // Coins first, then gems: enough for the upgrades and the early ends below, unless a test
        // sets less to be refused.
        SetBalances(100000, 1000);
    }

    // The slot is a JSON value so that tests can also send text. By default Tarnex, who is in no
    // team, goes on Patrol, which lasts 15 minutes without upgrades.
    FTestReply Start(FJsonValue Slot, const char* Mission = "Patrol", const char* Character = "Tarnex_A") {
        return Player.Invoke("start_remote_mission",
                             {{"slotIndex", std::move(Slot)}, {"missionID", Mission}, {"characterID", Character}});
    }
    FTestReply End(const char* Function, int32 Slot = 0) { return Player.Invoke(Function, {{"slotIndex", Slot}}); }

    FJsonArray Slots() { return Player.FetchProfile()["remoteMissionData"]["MissionSlots"].AsArray(); }
    int64 Held(const char* Currency) { return Player.FetchProfile()["collection"]["currencies"][Currency].AsInteger(); }
    FString Tarnex() { return WriteJson(Player.FetchProfile()["collection"]["characterArr"]["Tarnex_A"]); }
    /// What an end paid in gems by chance.
    static int64 GemsWon(const FTestReply& Ended) {
        int64 Won = 0;
        for (const FJsonValue& Reward : Ended["missionResults"]["AdditionalRewards"].AsArray()) {
            if (Reward["CurrencyReward"]["CurrencyType"].AsString() == "HardCurrency") {
                Won += Reward["CurrencyReward"]["Amount"].AsInteger();
            }
        }
        return Won;
    }
    FString Snapshot() { return WriteJson(Player.FetchProfile()); }
    // Writes the level straight into the profile: no coins are spent and no purchase is recorded.
    void SetUpgradeLevel(int64 Level) {
        Arrange([&](FCall& Call) { Call.Profile()["remoteMissionData"]["UpgradeLevel"] = Level; });
    }
};

TEST_F(Operations, ASignedInPlayerHasThreeSlotsTheLastOpeningAtLevelFive) {
    ASSERT_TRUE(Player.Invoke("on_login").IsOk());
    const FJsonArray Slots = this->Slots();
    ASSERT_EQ(Slots.size(), 3u);
    EXPECT_FALSE(Slots[1]["Locked"].AsBool());
    EXPECT_TRUE(Slots[2]["Locked"].AsBool());
    EXPECT_EQ(Slots[0]["CharacterID"].AsString(), "");

    Arrange([](FCall& Call) { Call.Profile()["accountLevel"] = 5; });
    // No sign-in follows the change of level, so the start itself has to open the slot.
    ASSERT_TRUE(Start(2).IsOk());
    EXPECT_FALSE(this->Slots().at(2)["Locked"].AsBool());
}

TEST_F(Operations, AStartThatBreaksARuleIsRefusedAndChangesNothing) {
    // Takes slot 1 and sends Tarnex away, which the cases of a taken slot and of a character
    // already away rely on.
    ASSERT_TRUE(Start(1, "Escort").IsOk());
    const struct {
        const char* What;
        FJsonValue Slot;
        const char* Mission;
        const char* Character;
    } Cases[] = {
        {"locked slot", 2, "Patrol", "Tarnex_A"},           {"slot past the last", 3, "Patrol", "Tarnex_A"},
        {"negative slot", -1, "Patrol", "Tarnex_A"},        {"slot taken", 1, "Patrol", "Tarnex_A"},
        {"unknown operation", 0, "Picnic", "Tarnex_A"},     {"character away already", 0, "Patrol", "Tarnex_A"},
        {"a team's only member", 0, "Patrol", "Pirouel_A"}, {"character not owned", 0, "Patrol", "Morvath_A"},
    };
    const FString Before = Snapshot();
    for (const auto& Case : Cases) {
        const FTestReply Reply = Start(Case.Slot, Case.Mission, Case.Character);
        // A lost reply has status -1 and would fail here, so a case passes only when the server
        // has answered with a refusal.
        EXPECT_GE(Reply.Status, 400) << Case.What;
        EXPECT_TRUE(Reply.Status < 470 || Reply.Status > 475) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.What;
    }
}

TEST_F(Operations, AMemberOfATeamLeavesItsTeamsAndCannotJoinOneWhileAway) {
    const FTestReply Started = Start(0, "Patrol", "Amarael_A");
    ASSERT_TRUE(Started.IsOk()) << WriteJson(Started.Body);
    const FJsonValue Teams = Player.FetchProfile()["teamSets"];
    EXPECT_EQ(WriteJson(Teams["Multiplayer"]), R"(["Pirouel_A"])");
    EXPECT_EQ(WriteJson(Teams["LeagueRaid"]), R"(["Pirouel_A"])");
    EXPECT_EQ(WriteJson(Teams["Singleplayer"]), R"(["Pirouel_A"])") << "a team she was not on";

    const auto SetTeam = [&] {
        return Player.Invoke("set_team",
                             {{"TeamType", "Singleplayer"}, {"TeamMembers", FJsonArray{"Pirouel_A", "Amarael_A"}}});
    };
    EXPECT_EQ(SetTeam().Status, 400) << "away";
    // Patrol's 15 minutes are over, and that alone makes her free for a team. Her slot stays
    // filled until the end is called below.
    Backend.AdvanceClock(FTimespan::FromMinutes(16));
    EXPECT_TRUE(SetTeam().IsOk()) << "back, though not yet collected";
    EXPECT_TRUE(End("end_remote_mission").IsOk());
}

TEST_F(Operations, ACharacterBackFromAnOperationMayGoOnTheNextBeforeTheFirstIsCollected) {
    ASSERT_TRUE(Start(0).IsOk());
    // Exactly the length of a Patrol: an operation is over at its end time, not only after it.
    Backend.AdvanceClock(FTimespan::FromMinutes(15));
    const FTestReply Again = Start(1, "Escort");
    ASSERT_TRUE(Again.IsOk()) << WriteJson(Again.Body);
    const FJsonArray Slots = this->Slots();
    EXPECT_EQ(Slots.at(0)["CharacterID"].AsString(), "Tarnex_A") << "the first still waits to be collected";
    EXPECT_EQ(Slots.at(1)["CharacterID"].AsString(), "Tarnex_A");
    // Opens the third slot, so that the refusal comes from Tarnex being away and not from the
    // lock.
    Arrange([](FCall& Call) { Call.Profile()["accountLevel"] = 5; });
    EXPECT_EQ(Start(2, "Patrol").Status, 400) << "but not while the second runs";

    const FTestReply Collected = End("end_remote_mission");
    ASSERT_TRUE(Collected.IsOk());
    EXPECT_TRUE(Collected["missionResults"]["CompletedMission"].AsBool());
    EXPECT_EQ(this->Slots().at(1)["MissionID"].AsString(), "Escort") << "collecting the first leaves the second";
}

TEST_F(Operations, AnUpgradedSpeedShortensTheOperationAsTheGameComputesIt) {
    SetUpgradeLevel(1);  // the first upgrade is a tenth faster
    // Sent as text and in lower case on purpose: the server accepts both, and the slot must hold
    // the mission's own spelling.
    const FTestReply Started = Start(FJsonValue("0"), "patrol");
    ASSERT_TRUE(Started.IsOk()) << WriteJson(Started.Body);
    const FJsonValue Slot = Started["server_data"]["remoteMissionData"]["MissionSlots"].AsArray().at(0);
    EXPECT_EQ(Slot["MissionID"].AsString(), "Patrol");
    const FDateTime End = *FDateTime::ParseIso8601(Slot["EndTime"].AsString());
    // A speed bonus divides the time: 900 s / 1.1 is about 818.18 s, where taking a tenth off
    // would give 810 s. The tolerance leaves room for an end time rounded to milliseconds.
    EXPECT_NEAR((End - Noon).GetTotalSeconds(), 15 * 60 / 1.1, 0.01);
}

TEST_F(Operations, AnEndThatBreaksARuleIsRefusedAndChangesNothing) {
    ASSERT_TRUE(Start(0, "Escort").IsOk());
    // Without gems, the early end of the running Escort has to fail on its price.
    SetBalances(100000, 0);
    const struct {
        const char* What;
        const char* Function;
        FJsonValue Slot;
    } Cases[] = {
        {"still under way", "end_remote_mission", 0},
        {"an empty slot", "end_remote_mission", 1},
        {"a locked slot", "end_remote_mission", 2},
        {"a slot past the last", "end_remote_mission", 3},
        {"a negative slot", "end_remote_mission_early", -1},
        {"no slot", "end_remote_mission_early", FJsonValue()},
        {"not a number", "end_remote_mission_early", "first"},
        {"too few gems", "end_remote_mission_early", 0},
        {"an empty slot", "end_remote_mission_early", 1},
    };
    const FString Before = Snapshot();
    for (const auto& Case : Cases) {
        FJsonObject Arguments;
        // A null slot stands for leaving the argument out altogether, which differs from sending a
        // null.
        if (!Case.Slot.IsNull()) Arguments.Set("slotIndex", Case.Slot);
        const FTestReply Reply = Player.Invoke(Case.Function, Arguments);
        EXPECT_GE(Reply.Status, 400) << Case.Function << ": " << Case.What;
        EXPECT_TRUE(Reply.Status < 470 || Reply.Status > 475) << Case.What;
        EXPECT_EQ(Snapshot(), Before) << Case.Function << ": " << Case.What;
    }
}

TEST_F(Operations, AnEndedOperationPaysOnceAndFreesTheSlot) {
    ASSERT_TRUE(Start(0).IsOk());
    const FString Before = Snapshot();
    EXPECT_FALSE(End("end_remote_mission").IsOk()) << "still under way";
    EXPECT_EQ(Snapshot(), Before);

    // Set after the start, so the speed upgrade that comes with level 2 does not shorten this
    // Patrol, and it still takes the full 15 minutes. The experience bonus is read at the end: 60
    // × 1.1 = 66.
    SetUpgradeLevel(2);  // experience a tenth higher
    Backend.AdvanceClock(FTimespan::FromMinutes(15));
    const int64 Coins = Held("SoftCurrency");
    const FString Character = Tarnex();
    Backend.InjectFault({.Path = "/ssc/invoke/end_remote_mission", .Kind = EFault::DropReply});
    EXPECT_EQ(End("end_remote_mission").Status, -1);
    const FTestReply Ended = End("end_remote_mission");
    ASSERT_TRUE(Ended.IsOk()) << WriteJson(Ended.Body);
    const FJsonValue& Results = Ended["missionResults"];
    EXPECT_TRUE(Results["CompletedMission"].AsBool());
    EXPECT_EQ(Results["XPReward"].AsInteger(), 66);
    EXPECT_EQ(Results["SoftCurrencyReward"].AsInteger(), 150);
    EXPECT_EQ(Held("SoftCurrency"), Coins + 150);
    EXPECT_NE(Tarnex(), Character) << "the character gains the experience";
    EXPECT_EQ(Slots().at(0)["CharacterID"].AsString(), "");
    EXPECT_FALSE(End("end_remote_mission", 1).IsOk()) << "an empty slot";

    const FJsonValue Profile = Player.FetchProfile();
    // The fourth mission of the day's list counts operations. It stands at 1 although the end was
    // sent twice.
    EXPECT_EQ(Profile["dailyMissions"].AsArray().at(0)["missions"].AsArray().at(3)["Count"].AsInteger(), 1);
    bool bCounted = false;
    for (const FJsonValue& Record : Profile["achievements"].AsArray()) {
        // The flag is gathered over all the records because their order is not relied on. Both the
        // name and a count of exactly 1 must match in the same record.
        bCounted |= Record["Achievement"].AsString() == "CompleteRemoteMissions" && Record["Count"].AsInteger() == 1;
    }
    EXPECT_TRUE(bCounted);
    ASSERT_TRUE(Start(0).IsOk()) << "the character is free again";
}

TEST_F(Operations, EndingEarlyCostsTheWholeMinutesLeft) {
    ASSERT_TRUE(Start(0, "Escort").IsOk());
    Backend.AdvanceClock(FTimespan::FromSeconds(30));
    const int64 Gems = Held("HardCurrency");

    // Escort lasts 60 minutes, so 59.5 are left, and the minute already begun is charged in full.
    // 59 gems are one too few.
    SetBalances(100000, 59);
    const FString Before = Snapshot();
    EXPECT_FALSE(End("end_remote_mission_early").IsOk()) << "60 minutes at 1 a minute";
    EXPECT_EQ(Snapshot(), Before);

    // Gives back the balance noted above, so that the next call can pay.
    SetBalances(100000, Gems);
    Backend.InjectFault({.Path = "/ssc/invoke/end_remote_mission_early", .Kind = EFault::DropReply});
    EXPECT_EQ(End("end_remote_mission_early").Status, -1);
    const FTestReply Resent = End("end_remote_mission_early");
    ASSERT_TRUE(Resent.IsOk());
    EXPECT_EQ(Held("HardCurrency"), Gems - 60 + GemsWon(Resent)) << "a resend pays once";
    EXPECT_EQ(Slots().at(0)["CharacterID"].AsString(), "");

    ASSERT_TRUE(Start(0).IsOk());
    // Five minutes past the end of the Patrol, so no minutes are left to charge for.
    Backend.AdvanceClock(FTimespan::FromMinutes(20));
    const int64 After = Held("HardCurrency");
    const FTestReply Ended = End("end_remote_mission_early");
    ASSERT_TRUE(Ended.IsOk());
    EXPECT_EQ(Held("HardCurrency"), After + GemsWon(Ended)) << "an ended operation costs nothing to end early";
}

TEST_F(Operations, EndingEarlyCountsTheMinutesOfTheWholeSecondsLeft) {
    // Fractions of a second are dropped first, and then the minutes are rounded up. 3600.4 s
    // becomes 3600 s and costs 60, 61 s costs 2, 60.9 s becomes 60 s and costs 1, and 0.5 s
    // becomes nothing and is free.
    const struct {
        double SecondsLeft;
        int64 Price;
    } Cases[] = {{3600.4, 60}, {3570, 60}, {61, 2}, {60.9, 1}, {0.5, 0}};
    for (const auto& Case : Cases) {
        Arrange([&](FCall& Call) {
            // Written into the slot directly, since a real start could not leave such exact
            // remainders. Each round fills the slot again after the last one emptied it.
            Call.Profile()["remoteMissionData"]["MissionSlots"][0] =
                FJsonObject{{"CharacterID", "Tarnex_A"},
                            {"MissionID", "Escort"},
                            {"EndTime", (Backend.Now() + FTimespan::FromSeconds(Case.SecondsLeft)).ToIso8601()},
                            {"Locked", false}};
        });
        const int64 Gems = Held("HardCurrency");
        const FTestReply Ended = End("end_remote_mission_early");
        ASSERT_TRUE(Ended.IsOk()) << Case.SecondsLeft;
        EXPECT_EQ(Gems - Held("HardCurrency") + GemsWon(Ended), Case.Price) << Case.SecondsLeft << " s left";
    }
}

TEST_F(Operations, EndingEarlyNeverCostsMoreThanTheTapAgreedTo) {
    // 241 s left is five minutes here; a game whose estimate of this clock runs a second ahead showed four.
    const struct {
        FJsonValue Agreed;
        int64 Paid;
    } Cases[] = {{4, -1}, {"4", -1}, {5, 5}, {6, 5}, {FJsonValue(), 5}};
    for (const auto& Case : Cases) {
        Arrange([&](FCall& Call) {
            Call.Profile()["remoteMissionData"]["MissionSlots"][0] =
                FJsonObject{{"CharacterID", "Tarnex_A"},
                            {"MissionID", "Escort"},
                            {"EndTime", (Backend.Now() + FTimespan::FromSeconds(241)).ToIso8601()},
                            {"Locked", false}};
        });
        const FString Before = Snapshot();
        const int64 Gems = Held("HardCurrency");
        FJsonObject Arguments{{"slotIndex", 0}};
        if (!Case.Agreed.IsNull()) Arguments.Set("price", Case.Agreed);
        const FTestReply Ended = Player.Invoke("end_remote_mission_early", Arguments);
        if (Case.Paid < 0) {
            EXPECT_EQ(Ended.Status, 400) << WriteJson(Case.Agreed);
            EXPECT_EQ(Snapshot(), Before) << WriteJson(Case.Agreed);
            continue;
        }
        ASSERT_TRUE(Ended.IsOk()) << WriteJson(Case.Agreed);
        EXPECT_EQ(Gems - Held("HardCurrency") + GemsWon(Ended), Case.Paid) << WriteJson(Case.Agreed);
    }
}

TEST_F(Operations, UpgradesAreBoughtInOrderUpToTheTwentieth) {
    // A missing level and a negative one count as none bought, so each of them leads to the first
    // upgrade. The price grows by 500 with each upgrade: the first costs 500 and the twentieth 20
    // × 500 = 10000.
    const struct {
        FJsonValue Level;
        int64 Price, After;
    } Cases[] = {{FJsonValue(), 500, 1}, {-1, 500, 1}, {0, 500, 1}, {19, 10000, 20}};
    for (const auto& Case : Cases) {
        Arrange([&](FCall& Call) { Call.Profile()["remoteMissionData"]["UpgradeLevel"] = Case.Level; });
        const int64 Coins = Held("SoftCurrency");
        Backend.InjectFault({.Path = "/ssc/invoke/purchase_remote_mission_upgrade", .Kind = EFault::DropReply});
        EXPECT_EQ(Player.Invoke("purchase_remote_mission_upgrade").Status, -1);
        const FTestReply Bought = Player.Invoke("purchase_remote_mission_upgrade");
        ASSERT_TRUE(Bought.IsOk()) << WriteJson(Bought.Body);
        EXPECT_EQ(Bought["server_data"]["remoteMissionData"]["UpgradeLevel"].AsInteger(), Case.After);
        EXPECT_EQ(Held("SoftCurrency"), Coins - Case.Price) << "a resend pays once";
        // These requests carry no name, so time has to set them apart: two minutes on, the same
        // call is a new purchase and not a resend of the last.
        Backend.AdvanceClock(FTimespan::FromMinutes(2));
    }
    const FString Before = Snapshot();
    EXPECT_FALSE(Player.Invoke("purchase_remote_mission_upgrade").IsOk()) << "all twenty are bought";
    EXPECT_EQ(Snapshot(), Before);
    SetUpgradeLevel(3);
    // One coin short of the price, to test the limit itself.
    SetBalances(1999, 0);
    const FString Poor = Snapshot();
    EXPECT_FALSE(Player.Invoke("purchase_remote_mission_upgrade").IsOk()) << "the fourth costs 2000";
    EXPECT_EQ(Snapshot(), Poor);

    // The game names each request, so two of its purchases in a row are two purchases.
    SetBalances(100000, 0);
    // The clock stands still between these two, so only the differing request-id keeps the second
    // from being taken for a resend. From level 3 they buy the fourth and fifth upgrades, for 2000
    // and 2500.
    for (const char* Request : {"first", "second"}) {
        Player.Headers["request-id"] = Request;
        ASSERT_TRUE(Player.Invoke("purchase_remote_mission_upgrade").IsOk()) << Request;
    }
    EXPECT_EQ(Player.FetchProfile()["remoteMissionData"]["UpgradeLevel"].AsInteger(), 5);
    EXPECT_EQ(Held("SoftCurrency"), 100000 - 2000 - 2500);
}

// Operations is already a test fixture, so only the parameter interface is added to it. Every case
// thus starts from the same teams and balances as the tests above.
class MissionLength : public Operations, public testing::WithParamInterface<FMissionLengthCase> {};

TEST_P(MissionLength, FollowsTheGamesRules) {
    const FMissionLengthCase& Case = GetParam();
    Backend.EditData("GameData.Global", [&](FJsonValue& Global) {
        FJsonArray& Upgrades =
            Global.EditObject().Find("RemoteMissionData")->EditObject().Find("Upgrades")->EditArray();
        // The case's speed bonuses fill the first upgrades in order. The rest become experience
        // upgrades, which have no effect on the length.
        for (size_t At = 0; At < Upgrades.size(); ++At) {
            const bool bSpeed = At < Case.SpeedBonuses.size();
            Upgrades[At].EditObject().Set("Type", bSpeed ? "CompletionSpeed" : "XPAmount");
            Upgrades[At].EditObject().Set("Bonus", bSpeed ? Case.SpeedBonuses[At] : 0.5);
        }
    });
    Backend.EditData("GameData.RemoteMissions", [&](FJsonValue& Missions) {
        Missions.EditArray().at(0).EditObject().Set("DurationMinutes", Case.DurationMinutes);
    });
    // Buys just as many upgrades as the case has speed bonuses, so all of them count and none of
    // the fillers do.
    SetUpgradeLevel(int64(Case.SpeedBonuses.size()));
    const FTestReply Started = Start(0, "Patrol");
    ASSERT_TRUE(Started.IsOk()) << WriteJson(Started.Body);
    const FJsonValue Slot = Started["server_data"]["remoteMissionData"]["MissionSlots"].AsArray().at(0);
    const FDateTime End = *FDateTime::ParseIso8601(Slot["EndTime"].AsString());
    // The end goes out in whole milliseconds.
    constexpr int64 TicksPerMillisecond = 10'000;
    // Integer division drops the part below a millisecond: 8,181,818,181 ticks become
    // 8,181,810,000. The comparison is exact, so nothing may advance the clock from Noon before
    // the start.
    EXPECT_EQ((End - Noon).GetTicks(), Case.Ticks / TicksPerMillisecond * TicksPerMillisecond);
}

// Each case runs as a test of its own under its Name, so the names in the table must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MissionLength, testing::ValuesIn(MissionLengthCases),
                         [](const auto& Case) { return std::string(Case.param.Name); });

}  // namespace
