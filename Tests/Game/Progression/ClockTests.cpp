#include "Core/Clock.h"
#include "Core/Containers.h"
#include "ManagerFixture.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Progression/ArenaManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/DailyRewardManager.h"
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
    EXPECT_EQ(Profile().GetResourceMissionManager()->GetCurrentDayOfWeek(),
              bEast ? EWeekday::Saturday : EWeekday::Friday);
    Pass(2);
    EXPECT_EQ(Profile().GetDailyMissionManager()->GetNumClaimableMissions(), 0);
    EXPECT_EQ(Profile().GetResourceMissionManager()->GetCurrentDayOfWeek(),
              bEast ? EWeekday::Sunday : EWeekday::Saturday);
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

/// A moment a few minutes from the device's midnight, in a zone of half an hour; or a first call just after it, and
/// then a journey to a zone whose calendar still shows the day before.
struct FNearMidnight {
    const char* Name;
    FTimespan UtcOffset;
    FDateTime Utc;
    std::optional<FTimespan> MovedTo = {};
    FDateTime MovedAt = {};

    /// The player's day, which their first call began.
    FDateTime Today() const { return (Utc + UtcOffset).GetDate(); }
};
void PrintTo(const FNearMidnight& Moment, std::ostream* Out) {
    *Out << Moment.Name;
}

/// A new player past the tutorials signs in at that moment, on a back end whose clock stands still there.
class PlayersDay : public FOnlineGameFixture, public testing::WithParamInterface<FNearMidnight> {
protected:
    PlayersDay() : FOnlineGameFixture({.FixedTime = GetParam().Utc, .bNewPlayersSkipTutorials = true}) {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        if (!GetParam().MovedTo) return;
        DeviceClock.SetUtcOffset(*GetParam().MovedTo);
        Backend.AdvanceClock(GetParam().MovedAt - Backend.Now());
        std::optional<bool> bMeasured;
        UOrvexIntegration::Get().SyncServerTime([&](const FOrvexResponse& Reply) { bMeasured = Reply.IsSuccess(); });
        RunUntil([&] { return bMeasured.has_value(); });
        EXPECT_TRUE(bMeasured.value_or(false)) << "the server's clock is measured again";
    }
    ~PlayersDay() override { Engine.reset(); }

    /// Wrong by years, which must not matter.
    FManualClock DeviceClock{FDateTime(2024, 1, 1, 12), GetParam().UtcOffset};
    TServiceOverride<IClock> ClockOverride{DeviceClock};
};

TEST_P(PlayersDay, IsTheDayThatTheGameShows) {
    const FDateTime Day = GetParam().Today();
    EXPECT_EQ(Profile().GetTodaysDailyRecord().date, Day);
    const std::string Month = fmt::format("dailybonus-{}-{}", Day.GetMonth(), Day.GetYear());
    const FDailyBonusCalendar* Calendar =
        FindBy(GameData().GetDailyBonusCalendars(), &FDailyBonusCalendar::uniqueKey, FString(Month));
    ASSERT_TRUE(Calendar) << Month;
    EXPECT_EQ(&Game().m_DailyRewardManager->GetCurrentMonthCalendar(), &Calendar->CalendarEntryRewards)
        << "the calendar of the day's month";
    EXPECT_EQ(Profile().GetDailyMissionManager()->GetMissionRecord(EDailyMission::Login).State,
              EObjectiveState::Complete)
        << "the login is done";

    std::optional<bool> bClaimed;
    Game().m_DailyRewardManager->ClaimDailyRewards([&](const FOrvexResponse& Reply) { bClaimed = Reply.IsSuccess(); });
    RunUntil([&] { return bClaimed.has_value(); });
    EXPECT_TRUE(*bClaimed);
    EXPECT_TRUE(Profile().GetTodaysDailyRecord().calendarRewardsClaimed) << "the calendar's claim is today's";

    UResourceMissionManager& Missions = *Profile().GetResourceMissionManager();
    const EWeekday Today = Profile().GetResourceMissionManager()->GetCurrentDayOfWeek();
    const FResourceMissionData& Mission =
        GameData().m_PrivateImp->ResourceMissionsData.ResourceMissionDatas.at(size_t(Today));
    std::optional<bool> bStarted;
    Missions.StartResourceMissionBattle(
        Today, EResourceMissionDifficulty::VeryEasy, Mission.ResourceMissionName, Mission.BattleList[0].BattleName,
        Game().m_CharacterLibrary, [&](bool bSuccess, const FOrvexResponse*, const FString&) { bStarted = bSuccess; });
    RunUntil([&] { return bStarted.has_value(); });
    EXPECT_EQ(Today, EWeekday(Day.GetDayOfWeek()));
    EXPECT_TRUE(*bStarted) << "today's resource mission starts";
}

// Kolkata is 5:30 ahead of UTC; St. John's 3:30 behind it, and 2:30 in summer. The journey west begins 1 July an
// hour east of UTC, and half an hour later comes to UTC, where it is still 30 June: the player's day stays 1 July.
INSTANTIATE_TEST_SUITE_P(Zones, PlayersDay,
                         testing::Values(FNearMidnight{"KolkataJustAfter", {5, 30, 0}, {2030, 6, 12, 18, 35}},
                                         FNearMidnight{"KolkataJustBefore", {5, 30, 0}, {2030, 6, 13, 18, 25}},
                                         FNearMidnight{"StJohnsSummerJustAfter", {-2, -30, 0}, {2030, 6, 14, 2, 35}},
                                         FNearMidnight{"StJohnsSummerJustBefore", {-2, -30, 0}, {2030, 6, 15, 2, 25}},
                                         FNearMidnight{"StJohnsWinterJustAfter", {-3, -30, 0}, {2030, 1, 14, 3, 35}},
                                         FNearMidnight{"StJohnsWinterJustBefore", {-3, -30, 0}, {2030, 1, 15, 3, 25}},
                                         FNearMidnight{"WestAfterTheMonthsFirstCall",
                                                       FTimespan::FromHours(1),
                                                       {2030, 6, 30, 23, 10},
                                                       FTimespan::Zero(),
                                                       {2030, 6, 30, 23, 30}}),
                         [](const testing::TestParamInfo<FNearMidnight>& Info) { return Info.param.Name; });

}  // namespace
