#include "Core/Clock.h"
#include "ManagerFixture.h"
#include "Progression/ArenaManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/ResourceMissionManager.h"

namespace {

/// Saturday, 11:00 UTC: an hour before the player's midnight, twelve hours east or west.
class MovedClock : public FManagerFixture, public testing::WithParamInterface<int32> {
protected:
    MovedClock() {
        DeviceClock.SetUtcOffset(FTimespan::FromHours(GetParam()));
        Backend.AdvanceClock(FDateTime(2030, 6, 15, 11) - Backend.Now());
        Launch();
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }
    ~MovedClock() override { Engine.reset(); }

    void Pass(double Minutes) {
        DeviceClock.Advance(FTimespan::FromMinutes(Minutes));
        Engine->Step();
    }

    FManualClock DeviceClock;
    TServiceOverride<IClock> ClockOverride{DeviceClock};
};

TEST_P(MovedClock, PipsComeBackADayAfterTheirResetAndThatIsAnnouncedOnce) {
    UArenaManager& Arena = *Profile().GetArenaManager();
    Data().GlobalGameData.ArenaData.MaxPips = 5;
    SetProgress(fmt::format("{{'lastPipResetTime': '{}'}}", In(FTimespan::FromHours(-20))));
    int32 Announcements = 0;
    Arena.OnArenaPipsReset.Add([&] { ++Announcements; });
    FCharacterRecord Tired;
    Tired.mpPipCount = 1;
    Pass(239);
    EXPECT_EQ(Arena.GetCharacterPipCount(Tired), 1);
    EXPECT_EQ(Announcements, 0);
    Pass(2);
    EXPECT_EQ(Arena.GetCharacterPipCount(Tired), 5);
    EXPECT_EQ(Announcements, 1);
    Pass(60 * 30);
    EXPECT_EQ(Announcements, 1) << "once for each reset";
}

TEST_P(MovedClock, DailyMissionsAndTheWeekdayTurnAtThePlayersMidnight) {
    const bool bEast = GetParam() > 0;
    SetProgress(
        fmt::format("{{'dailyMissions': [{{}}, {{'UTCDay': '2030-06-{}T00:00:00Z', 'missions': "
                    "[{{'DailyMission': 'Login', 'State': 'Complete'}}]}}]}}",
                    bEast ? 15 : 14));
    Data().GlobalGameData.DailyMissionData.DailyMissions[0].Enabled = true;
    Pass(59);
    EXPECT_EQ(Profile().GetDailyMissionManager()->GetNumClaimableMissions(), 1);
    EXPECT_EQ(UResourceMissionManager::GetCurrentDayOfWeek(), bEast ? EWeekday::Saturday : EWeekday::Friday);
    Pass(2);
    EXPECT_EQ(Profile().GetDailyMissionManager()->GetNumClaimableMissions(), 0);
    EXPECT_EQ(UResourceMissionManager::GetCurrentDayOfWeek(), bEast ? EWeekday::Sunday : EWeekday::Saturday);
}

TEST_P(MovedClock, ARemoteMissionEndsOnTheServersClockAndIsAnnouncedOnce) {
    URemoteMissionManager& Missions = *Profile().GetRemoteMissionManager();
    Data().GlobalGameData.RemoteMissionData.EndEarlyPricePerMinute.Amount = 5;
    int32 Announcements = 0;
    Missions.OnRemoteMissionCompleted.Add([&](const FRemoteMissionSlot&) { ++Announcements; });
    SetProgress(
        fmt::format("{{'remoteMissionData': {{'MissionSlots': [{{'CharacterID': 'Tarnex_A', 'MissionID': "
                    "'Scout', 'EndTime': '{}'}}, {{'CharacterID': 'Amarael_A', 'Locked': true}}]}}}}",
                    In(FTimespan::FromSeconds(90))));
    EXPECT_EQ(Missions.GetCostToEndMissionEarly(Missions.GetSlots().at(0)).Amount, 10);
    EXPECT_TRUE(Missions.IsCharacterOnMission("Tarnex_A"));
    Pass(1);
    EXPECT_EQ(Announcements, 0);

    Pass(1);
    EXPECT_EQ(Missions.GetCostToEndMissionEarly(Missions.GetSlots().at(0)).Amount, 0);
    EXPECT_FALSE(Missions.IsCharacterOnMission("Tarnex_A"));
    EXPECT_EQ(Missions.GetNumCompletedMissionsPending(), 1);
    Backend.InjectFault({.Path = "/ssc/invoke/end_remote_mission", .Status = 400});
    Missions.EndMission(0, {});
    Settle();
    EXPECT_EQ(Announcements, 1) << "a refused end does not bring the announcement back";

    WillReply("end_remote_mission", "{'missionResults': {'XPReward': 40}}");
    int32 XP = 0;
    Missions.EndMission(0, [&](const FEndRemoteMissionResponse& Results) { XP = Results.XPReward; });
    Settle();
    Pass(1);
    EXPECT_EQ(XP, 40);
    EXPECT_EQ(Announcements, 2) << "the slot can be announced again";
}

INSTANTIATE_TEST_SUITE_P(Zones, MovedClock, testing::Values(12, -12));

}  // namespace
