/*
 * Checks the daily resource missions of the backend by invoking its calls as a player and
 * comparing progression, currencies and refusals. Battle builds the request for one day and
 * difficulty, Play sends it as a start and then a report, and Buy asks for more attempts. Results
 * are read back through Record and Held, which query the backend again at each call. Tests that
 * need a special state write it with Arrange, and lost replies are staged with InjectFault.
 * Today's weekday picks the mission in nearly every step.
 */
#include "Support/Backend/BackendFixture.h"

namespace {

// The position in this table is the weekday number sent as dayOfTheWeek, and the progression list
// is indexed the same way, so the order must not change.
const char* const Missions[] = {"CoinVault", "GearForge", "ShardShrine", "KeyCache",
                                "ModWorks",  "GemMine",   "ArenaPurse"};

class ResourceMission : public FBackendFixture {
protected:
    const int32 Today = int32(Noon.GetDayOfWeek());

    // Difficulty counts from 0 while battle names count from 1: day 2 with difficulty 0 gives
    // "ShardShrine1". An explicit Day changes the name and the weekday together, so the request
    // stays consistent within itself.
    FJsonObject Battle(int32 Difficulty, std::optional<int32> Day = {}) const {
        const int32 Which = Day.value_or(Today);
        return {{"resourceMissionName", Missions[Which]},
                {"battleName", fmt::format("{}{}", Missions[Which], Difficulty + 1)},
                {"difficulty", Difficulty},
                {"dayOfTheWeek", Which}};
    }

    FTestReply Complete(FJsonObject Which, bool bWon) {
        Which.Set("matchSummary", FJsonObject{{"bPlayerWon", bWon}});
        return Player.Invoke("complete_resource_mission_battle", Which);
    }

    // A refused start is returned as it is and no report is sent, so a failed IsOk can come from
    // either call. A lost battle is still reported, with bWon false.
    FTestReply Play(int32 Difficulty, bool bWon = true) {
        const FTestReply Started = Player.Invoke("start_resource_mission_battle", Battle(Difficulty));
        return Started.IsOk() ? Complete(Battle(Difficulty), bWon) : Started;
    }

    FTestReply Buy(std::optional<int32> Day = {}) {
        return Player.Invoke("purchase_resource_mission_retries", {{"dayOfTheWeek", Day.value_or(Today)}});
    }

    // Reading is itself a backend call, which matters where a resend must directly follow the lost
    // call.
    FJsonValue Record(std::optional<int32> Day = {}) {
        const FTestReply Reply = Player.Invoke("get_resource_missions_progression_data");
        return Reply["resourceMissionProgressionDatas"].AsArray().at(Day.value_or(Today));
    }

    int64 Held(const char* Currency) { return Player.FetchProfile()["collection"]["currencies"][Currency].AsInteger(); }
    // Sets the energy high enough that a run of battles isn't refused for lack of it, leaving
    // attempts or price as the reason under test.
    void Refuel() {
        Arrange([](FCall& Call) { Call.Profile()["energyData"]["lastKnownAmount"] = 200; });
    }
};

TEST_F(ResourceMission, ListsSevenDaysAndRenewsTodaysAttemptsOnItsFirstUse) {
    const FTestReply Progression = Player.Invoke("get_resource_missions_progression_data");
    const FJsonArray& Days = Progression["resourceMissionProgressionDatas"].AsArray();
    ASSERT_EQ(Days.size(), 7u);
    EXPECT_EQ(Days.at(2)["resourceMissionName"].AsString(), "ShardShrine");
    EXPECT_EQ(Days.at(Today)["numRetries"].AsInteger(), 3);
    // A day that isn't today starts with no attempts; the modulo wraps day 6 to day 0.
    EXPECT_EQ(Days.at((Today + 1) % 7)["numRetries"].AsInteger(), 0);

    Play(0, false);
    Backend.AdvanceClock(FTimespan::FromHours(11));
    EXPECT_EQ(Record()["numRetries"].AsInteger(), 2) << "the same day";

    // The clock has moved 11 hours, and the two-hour offset would already put the player in the
    // next day, yet tomorrow stays closed. One more hour opens it.
    Player.Headers["local-utc-offset"] = "2";
    EXPECT_EQ(Record((Today + 1) % 7)["numRetries"].AsInteger(), 0) << "today lasts until its end where it began";
    Backend.AdvanceClock(FTimespan::FromHours(1));
    EXPECT_EQ(Record((Today + 1) % 7)["numRetries"].AsInteger(), 3) << "tomorrow has come in the east";
    EXPECT_EQ(Record()["numRetries"].AsInteger(), 2);
    Player.Headers.erase("local-utc-offset");
    // The steps add up to 11 + 1 + 167 = 179 hours, or 7 days and 11 hours, so the weekday is the
    // same again and its attempts are back at 3.
    Backend.AdvanceClock(FTimespan::FromDays(7) - FTimespan::FromHours(1));
    EXPECT_EQ(Record()["numRetries"].AsInteger(), 3) << "a week on";
}

TEST_F(ResourceMission, DifficultiesOpenInTurnAndTheFirstWinPaysTheFirstTimeTable) {
    const int64 Gems = Held("HardCurrency");
    const FTestReply Started = Player.Invoke("start_resource_mission_battle", Battle(0));
    EXPECT_EQ(Started["battleData"]["MapName"].AsString(), "Moonwell");
    EXPECT_EQ(Started["aiPlayerClientCharacters"].AsArray().size(), 1u);
    EXPECT_EQ(Started["resourceMissionsProgressionData"]["resourceMissionProgressionDatas"]
                  .AsArray()
                  .at(Today)["numRetries"]
                  .AsInteger(),
              2);
    const FTestReply Won = Complete(Battle(0), true);
    EXPECT_EQ(Held("HardCurrency"), Gems + 2 + 2);
    EXPECT_EQ(Won["playerProfile"]["server_data"]["collection"]["currencies"]["HardCurrency"].AsInteger(), Gems + 4);

    // Winning difficulty 0 opened difficulty 1, so 2 is the lowest one still locked. The CoinVault
    // case is a mismatch only while Today isn't 0, since that is CoinVault's own day.
    const struct {
        const char* What;
        FJsonObject Which;
    } Refused[] = {{"locked", Battle(2)},
                   {"another day", Battle(0, (Today + 1) % 7)},
                   {"a name of another day",
                    {{"resourceMissionName", "CoinVault"},
                     {"battleName", "CoinVault1"},
                     {"difficulty", 0},
                     {"dayOfTheWeek", Today}}},
                   {"no such difficulty", Battle(8)}};
    for (const auto& Case : Refused) {
        EXPECT_FALSE(Player.Invoke("start_resource_mission_battle", Case.Which).IsOk()) << Case.What;
        EXPECT_FALSE(Player.Invoke("simulate_resource_mission_battle", Case.Which).IsOk()) << Case.What;
    }
    // Difficulty 1 is open here, so the missing win is what stops the simulation.
    EXPECT_FALSE(Player.Invoke("simulate_resource_mission_battle", Battle(1)).IsOk()) << "never won";
    EXPECT_EQ(Record()["numRetries"].AsInteger(), 2);

    Play(1);
    Play(0);
    // Each won difficulty sets its own bit: 1 for difficulty 0 plus 2 for difficulty 1 gives 3.
    EXPECT_EQ(Record()["completedBitField"].AsInteger(), 3);
    // The first win at difficulty 0 paid 4, the first at difficulty 1 pays 8, and repeating
    // difficulty 0 pays 2.
    EXPECT_EQ(Held("HardCurrency"), Gems + 4 + 8 + 2) << "a repeat pays once over";
}

TEST_F(ResourceMission, ACallThatBreaksARuleIsRefusedAndChangesNothing) {
    // This win opens difficulty 1 and allows simulating difficulty 0, so the later cases are
    // refused for their named reason and not for a lock.
    Play(0);
    const auto Read = [this] { return Player.Invoke("get_resource_missions_progression_data").Body; };
    const auto Reported = [this](int32 Difficulty) {
        FJsonObject Which = Battle(Difficulty);
        Which.Set("matchSummary", FJsonObject{{"bPlayerWon", true}});
        return Which;
    };
    ExpectEachRefused(
        {{"locked", "start_resource_mission_battle", Battle(2)},
         {"another day", "start_resource_mission_battle", Battle(0, (Today + 1) % 7)},
         {"no such difficulty", "start_resource_mission_battle", Battle(8)},
         {"no day named", "start_resource_mission_battle", {{"difficulty", 0}}},
         {"never won", "simulate_resource_mission_battle", Battle(1)},
         {"never started", "complete_resource_mission_battle", Reported(1)},
         {"attempts left", "purchase_resource_mission_retries", {{"dayOfTheWeek", Today}}},
         {"another day's attempts", "purchase_resource_mission_retries", {{"dayOfTheWeek", (Today + 1) % 7}}}},
        Read);

    // The change time is set to now, so no time has passed in which energy could have grown back.
    Arrange([](FCall& Call) {
        Call.Profile()["energyData"] = FJsonObject{{"lastKnownAmount", 1}, {"lastChangeTime", Call.Now.ToIso8601()}};
    });
    ExpectEachRefused({{"too little energy", "start_resource_mission_battle", Battle(1)}}, Read);

    Refuel();
    Arrange([](FCall& Call) { Call.Profile()["collection"]["currencies"]["SimKey"] = 0; });
    ExpectEachRefused({{"no sim key", "simulate_resource_mission_battle", Battle(0)}}, Read);

    // The first purchase costs 10, so 9 is one short. Attempts must also be 0, because a purchase
    // is refused while some are left.
    SetBalances(0, 9);
    Arrange([this](FCall& Call) {
        Call.Document("resource_missions")["resourceMissionProgressionDatas"][size_t(Today)]["numRetries"] = 0;
    });
    ExpectEachRefused({{"no attempts left", "start_resource_mission_battle", Battle(0)},
                       {"too poor for attempts", "purchase_resource_mission_retries", {{"dayOfTheWeek", Today}}}},
                      Read);

    // Energy, keys and attempts are all restored, which leaves the battle's own AcceptsSimTickets
    // flag as the reason for refusal.
    Refuel();
    Arrange([this](FCall& Call) {
        Call.Profile()["collection"]["currencies"]["SimKey"] = 5;
        Call.Document("resource_missions")["resourceMissionProgressionDatas"][size_t(Today)]["numRetries"] = 3;
    });
    // The lambda's Missions parameter hides the name table of the same name.
    Backend.EditData("GameData.ResourceMissions", [this](FJsonValue& Missions) {
        const FDocument Easiest = FDocument(Missions)["ResourceMissionDatas"][size_t(Today)]["BattleList"][size_t{0}];
        Easiest["BattleData"]["AcceptsSimTickets"] = false;
    });
    ExpectEachRefused({{"won, but a battle that takes no keys", "simulate_resource_mission_battle", Battle(0)}}, Read);
}

TEST_F(ResourceMission, UsedUpAttemptsAreBoughtBackAtRisingPrices) {
    // The three attempts go to a win, a simulation and a loss, so a simulation and a defeat each
    // use one up.
    Play(0);
    EXPECT_FALSE(Buy().IsOk()) << "attempts left";
    EXPECT_TRUE(Player.Invoke("simulate_resource_mission_battle", Battle(0)).IsOk());
    EXPECT_EQ(Held("SimKey"), 4);
    Play(0, false);
    EXPECT_FALSE(Play(0).IsOk()) << "none left";
    EXPECT_FALSE(Buy((Today + 1) % 7).IsOk()) << "not today";

    const int64 Gems = Held("HardCurrency");
    // The purchase takes effect although its reply is lost. The resend then meets 3 attempts and
    // is refused, so 10 is charged once.
    Backend.InjectFault({.Path = "/ssc/invoke/purchase_resource_mission_retries", .Kind = EFault::DropReply});
    EXPECT_EQ(Buy().Status, -1);
    EXPECT_FALSE(Buy().IsOk()) << "a resend finds the attempts back";
    EXPECT_EQ(Held("HardCurrency"), Gems - 10);
    EXPECT_EQ(Record()["numRetries"].AsInteger(), 3);

    // Each price doubles the one before: 10 above, then 20 and 40. The attempts must be used up
    // before each purchase.
    for (const int64 Price : {20, 40}) {
        Refuel();
        for (int32 Attempt = 0; Attempt < 3; ++Attempt) ASSERT_TRUE(Play(0, false).IsOk());
        const int64 Before = Held("HardCurrency");
        EXPECT_TRUE(Buy().IsOk());
        EXPECT_EQ(Held("HardCurrency"), Before - Price);
    }
    // With energy refilled the three losses empty the attempts, so the refusal comes from the
    // limit of three purchases.
    Refuel();
    for (int32 Attempt = 0; Attempt < 3; ++Attempt) Play(0, false);
    EXPECT_FALSE(Buy().IsOk()) << "three bought";
}

TEST_F(ResourceMission, AStartAReportOrASimulationSentAgainPaysOnce) {
    Backend.InjectFault({.Path = "/ssc/invoke/start_resource_mission_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Player.Invoke("start_resource_mission_battle", Battle(0)).Status, -1);
    // The repeated start succeeds but continues the battle already begun, so attempts go from 3 to
    // 2 and not to 1.
    EXPECT_TRUE(Player.Invoke("start_resource_mission_battle", Battle(0)).IsOk());
    EXPECT_EQ(Record()["numRetries"].AsInteger(), 2);

    const int64 Gems = Held("HardCurrency");
    Backend.InjectFault({.Path = "/ssc/invoke/complete_resource_mission_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Complete(Battle(0), true).Status, -1);
    // The repeated report still returns the full receipt, while the balance below rises by 4 just
    // once.
    EXPECT_EQ(Complete(Battle(0), true)["rewardsReceipt"]["rewards"].AsArray().size(), 3u);
    EXPECT_EQ(Held("HardCurrency"), Gems + 4);
    EXPECT_FALSE(Complete(Battle(1), true).IsOk()) << "never started";

    const auto Spent = [this] { return std::pair(Held("SimKey"), Record()["numRetries"].AsInteger()); };
    const auto Simulate = [this] { return Player.Invoke("simulate_resource_mission_battle", Battle(0)); };
    Backend.InjectFault({.Path = "/ssc/invoke/simulate_resource_mission_battle", .Kind = EFault::DropReply});
    EXPECT_EQ(Simulate().Status, -1);
    // Nothing may read the missions between the lost call and this one, or it would count as a new
    // simulation.
    const FTestReply Resent = Simulate();
    ASSERT_TRUE(Resent.IsOk()) << WriteJson(Resent.Body);
    EXPECT_FALSE(Resent["rewardsReceipt"].IsNull());
    // Keys go from 5 to 4 and attempts from 2 to 1. Spent reads the progression through Record, so
    // the next Simulate is charged again.
    EXPECT_EQ(Spent(), std::pair(int64{4}, int64{1})) << "a key and an attempt, once";
    ASSERT_TRUE(Simulate().IsOk());
    EXPECT_EQ(Spent(), std::pair(int64{3}, int64{0})) << "one looked at the missions in between, so this one is new";
}

}  // namespace
