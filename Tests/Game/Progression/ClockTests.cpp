#include "App/ServerTime.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Clock.h"
#include "Core/Containers.h"
#include "Leagues/LeagueManager.h"
#include "ManagerFixture.h"
#include "OnlineData/LeagueMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Progression/ArenaManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/DailyRewardManager.h"
#include "Progression/EnergyManager.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/ResourceMissionManager.h"
#include "Store/Price.h"
#include "UI/Framework/PopupManager.h"
#include "World/Engine.h"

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

/// A game in front of a back end whose clock stands still until the test moves it.
class FRefillingGame : public FOnlineGameFixture {
protected:
    explicit FRefillingGame(FDateTime ServerTime)
        : FOnlineGameFixture({.FixedTime = ServerTime, .bNewPlayersSkipTutorials = true}) {}

    /// Buys a refill of the empty energy as the game does, and gives the gems that the game showed for it; they must
    /// be what it took.
    int32 Refill() {
        SetProgress(fmt::format("{{'energyData': {{'lastKnownAmount': 0, 'lastChangeTime': '{}'}}}}",
                                Backend.Now().ToIso8601()));
        UEnergyManager& Energy = *Profile().GetEnergyManager();
        const UCurrencyPrice* Shown = Energy.GetNextRefillCost();
        const int32 Gems = Profile().GetHardCurrency();
        std::optional<bool> bRefilled;
        Energy.RefillAccountEnergy([&](const FOrvexResponse& Reply) { bRefilled = Reply.IsSuccess(); });
        RunUntil([&] { return bRefilled.has_value(); });
        EXPECT_TRUE(*bRefilled);
        EXPECT_EQ(Shown ? Shown->Amount : -1, Gems - Profile().GetHardCurrency()) << "the price shown is taken";
        return Shown ? Shown->Amount : -1;
    }
};

/// A moment a few minutes from the device's midnight, in a zone of half an hour; or a first call, and then a journey
/// whose end is a few minutes from a midnight of the zone left or of the zone reached.
struct FNearMidnight {
    const char* Name;
    FTimespan UtcOffset;
    FDateTime Utc;
    std::optional<FTimespan> MovedTo = {};
    FDateTime MovedAt = {};
    /// The player's day at the end; by default the one that their first call began.
    FDateTime Day = {};

    FDateTime Today() const { return Day.IsSet() ? Day : (Utc + UtcOffset).GetDate(); }
};
void PrintTo(const FNearMidnight& Moment, std::ostream* Out) {
    *Out << Moment.Name;
}

/// A new player past the tutorials signs in at that moment, on a back end whose clock stands still there.
class PlayersDay : public FRefillingGame, public testing::WithParamInterface<FNearMidnight> {
protected:
    PlayersDay() : FRefillingGame(GetParam().Utc) {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        if (!GetParam().MovedTo) return;
        // The day's first refill is bought, and the league checked into, before the journey.
        EXPECT_EQ(Refill(), 25);
        SyncLeague();
        std::optional<bool> bJoined;
        Game().m_OnlineGameData->JoinLeague("IRNVGD",
                                            {[&](bool bSuccess, const FLeagueJoinedResult&) { bJoined = bSuccess; }});
        RunUntil([&] { return bJoined.has_value(); });
        EXPECT_TRUE(*bJoined);
        EXPECT_TRUE(CheckIn());
        DeviceClock.SetUtcOffset(*GetParam().MovedTo);
        Backend.AdvanceClock(GetParam().MovedAt - Backend.Now());
        std::optional<bool> bMeasured;
        UOrvexIntegration::Get().SyncServerTime([&](const FOrvexResponse& Reply) { bMeasured = Reply.IsSuccess(); });
        RunUntil([&] { return bMeasured.has_value(); });
        EXPECT_TRUE(bMeasured.value_or(false)) << "the server's clock is measured again";
    }
    ~PlayersDay() override { Engine.reset(); }

    void SyncLeague() {
        std::optional<bool> bSynced;
        Profile().GetLeagueManager()->RequestSync({[&](const FOrvexResponse& Reply) { bSynced = Reply.IsSuccess(); }});
        RunUntil([&] { return bSynced.has_value(); });
        EXPECT_TRUE(*bSynced);
    }
    /// Whether the roster shows that the player has checked in: they may not again that day.
    bool ShownCheckedIn() {
        Profile().GetLeagueManager()->SyncState = ELeagueManagerSyncState::LeagueProfileNeeded;
        SyncLeague();
        std::optional<bool> bShown;
        Game().m_OnlineGameData->GetLeagueRosterMenuData(
            {[&](bool, const FLeagueRosterMenuData& Roster) { bShown = Roster.UserCheckedIn; }});
        RunUntil([&] { return bShown.has_value(); });
        return *bShown;
    }
    bool CheckIn() {
        std::optional<bool> bCheckedIn;
        Game().m_OnlineGameData->CheckIntoLeague(
            {[&](bool bSuccess, const FLeagueCheckInResults&) { bCheckedIn = bSuccess; }});
        RunUntil([&] { return bCheckedIn.has_value(); });
        return *bCheckedIn;
    }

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
    // The day that the first call began: a later one has seen no login yet, nor any refill.
    const bool bFirstDay = Day == (GetParam().Utc + GetParam().UtcOffset).GetDate();
    EXPECT_EQ(Profile().GetDailyMissionManager()->GetMissionRecord(EDailyMission::Login).State,
              bFirstDay ? EObjectiveState::Complete : EObjectiveState::Incomplete)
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

    EXPECT_EQ(Refill(), bFirstDay && GetParam().MovedTo ? 50 : 25) << "the day's refills";
    if (GetParam().MovedTo) {
        const bool bShown = ShownCheckedIn();
        EXPECT_EQ(bShown, bFirstDay) << "the day's check-in is shown as it is";
        EXPECT_EQ(CheckIn(), !bShown) << "the check-in shown as open is taken";
    }
}

// A restart signs the player out and in again, and their day stays what it was.
TEST_P(PlayersDay, IsNoNewDayAfterARestart) {
    Game().RestartGame();
    RunUntil([] { return Game().IsOnlineReady(); });
    for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    EXPECT_EQ(Game().GetPopupMgr()->GetHighPriorityPopup(), nullptr) << "no new day";
    EXPECT_EQ(Profile().GetTodaysDailyRecord().date, GetParam().Today());
}

// Kolkata is 5:30 ahead of UTC; St. John's 3:30 behind it, and 2:30 in summer. The journey west begins 1 July an
// hour east of UTC, and half an hour later comes to UTC, where it is still 30 June: the player's day stays 1 July.
// The journeys between UTC and Tokyo, nine hours east, begin ten minutes into a day at home. That day lasts until its
// end at home, and after a journey west until the calendar there has passed it too.
const FTimespan Home = FTimespan::Zero(), Tokyo = FTimespan::FromHours(9);
const FDateTime FirstInJune{2030, 6, 30, 0, 10}, FirstInJuly{2030, 6, 30, 15, 10};
INSTANTIATE_TEST_SUITE_P(
    Zones, PlayersDay,
    testing::Values(
        FNearMidnight{"KolkataJustAfter", {5, 30, 0}, {2030, 6, 12, 18, 35}},
        FNearMidnight{"KolkataJustBefore", {5, 30, 0}, {2030, 6, 13, 18, 25}},
        FNearMidnight{"StJohnsSummerJustAfter", {-2, -30, 0}, {2030, 6, 14, 2, 35}},
        FNearMidnight{"StJohnsSummerJustBefore", {-2, -30, 0}, {2030, 6, 15, 2, 25}},
        FNearMidnight{"StJohnsWinterJustAfter", {-3, -30, 0}, {2030, 1, 14, 3, 35}},
        FNearMidnight{"StJohnsWinterJustBefore", {-3, -30, 0}, {2030, 1, 15, 3, 25}},
        FNearMidnight{"WestAfterTheMonthsFirstCall",
                      FTimespan::FromHours(1),
                      {2030, 6, 30, 23, 10},
                      FTimespan::Zero(),
                      {2030, 6, 30, 23, 30}},
        FNearMidnight{"EastJustBeforeTheMidnightThere", Home, FirstInJune, Tokyo, {2030, 6, 30, 14, 59}, {2030, 6, 30}},
        FNearMidnight{"EastJustAfterTheMidnightThere", Home, FirstInJune, Tokyo, {2030, 6, 30, 15, 1}, {2030, 6, 30}},
        FNearMidnight{
            "EastJustBeforeTheMidnightAtHome", Home, FirstInJune, Tokyo, {2030, 6, 30, 23, 59}, {2030, 6, 30}},
        FNearMidnight{"EastJustAfterTheMidnightAtHome", Home, FirstInJune, Tokyo, {2030, 7, 1, 0, 1}, {2030, 7, 1}},
        FNearMidnight{"WestJustBeforeTheMidnightThere", Tokyo, FirstInJuly, Home, {2030, 6, 30, 23, 59}, {2030, 7, 1}},
        FNearMidnight{"WestJustAfterTheMidnightAtHome", Tokyo, FirstInJuly, Home, {2030, 7, 1, 15, 1}, {2030, 7, 1}},
        FNearMidnight{
            "WestJustBeforeTheNextMidnightThere", Tokyo, FirstInJuly, Home, {2030, 7, 1, 23, 59}, {2030, 7, 1}},
        FNearMidnight{"WestJustAfterTheNextMidnightThere", Tokyo, FirstInJuly, Home, {2030, 7, 2, 0, 1}, {2030, 7, 2}}),
    [](const testing::TestParamInfo<FNearMidnight>& Info) { return Info.param.Name; });

/// A player in UTC has claimed 30 June's calendar at 10:00 and bought the day's first refill. At 20:00 the device's
/// clock alone is set five hours on or back, while the back end's keeps the real time.
class SetDeviceClock : public FRefillingGame, public testing::WithParamInterface<int32> {
protected:
    SetDeviceClock() : FRefillingGame(FDateTime(2030, 6, 30, 10)) {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        std::optional<bool> bClaimed;
        Game().m_DailyRewardManager->ClaimDailyRewards(
            [&](const FOrvexResponse& Reply) { bClaimed = Reply.IsSuccess(); });
        RunUntil([&] { return bClaimed.has_value(); });
        EXPECT_TRUE(*bClaimed);
        EXPECT_EQ(Refill(), 25);
        GEngine->LoadMap("Frontend");
        Pass(FTimespan::FromHours(10));
        EXPECT_FALSE(NewDayShown());
    }
    ~SetDeviceClock() override { Engine.reset(); }

    /// Real time passes, on both clocks.
    void Pass(FTimespan Span) {
        Backend.AdvanceClock(Span);
        DeviceClock.Advance(Span);
        Settle();
    }
    /// A few frames, whatever the game measures meanwhile, and the frame that acts on the measure: a reply that comes
    /// in late on a loaded machine is taken after the game's own tick of that frame.
    void Settle() {
        Step();
        RunUntil([] { return IsClockKnown(); });
        Engine->Step();
    }
    void Step() {
        for (int32 Frame = 0; Frame < 10; ++Frame) Engine->Step();
    }
    static bool IsClockKnown() {
        bool bKnown = false;
        GetOrvexServerTime(&bKnown);
        return bKnown;
    }
    static bool NewDayShown() { return Game().GetPopupMgr()->GetHighPriorityPopup() != nullptr; }
    static bool ClaimOffered() { return UDailyRewardManager::HasDailyRewardsToClaim(&Profile()); }
    /// What a talent's reroll shows for a fighter who has rerolled one on 30 June.
    static int32 RerollPrice() {
        FCharacterRecord Rerolled;
        Rerolled.ID = "Tarnex_A";
        Rerolled.lastTwoTalentRerollUTCDays[0] = FDateTime(2030, 6, 30);
        return Game().m_CharacterLibrary->GetTalentRerollPrice(Rerolled)->Amount;
    }

    /// Wrong by years, which must not matter.
    FManualClock DeviceClock;
    TServiceOverride<IClock> ClockOverride{DeviceClock};
};

TEST_P(SetDeviceClock, ShowsTheBackEndsDayAndItsPrices) {
    DeviceClock.SetUtc(DeviceClock.Read().Utc + FTimespan::FromHours(GetParam()));
    EXPECT_FALSE(IsClockKnown()) << "a clock that has been set is not trusted until it is measured again";
    Settle();
    EXPECT_FALSE(NewDayShown()) << "the back end's day goes on";
    EXPECT_FALSE(ClaimOffered()) << "its calendar is claimed";
    EXPECT_EQ(Refill(), 50) << "its second refill";
    EXPECT_GT(RerollPrice(), 0) << "its reroll is used";

    // A minute past the back end's midnight.
    Pass(FTimespan::FromMinutes(4 * 60 + 1));
    EXPECT_TRUE(NewDayShown()) << "the back end's day has ended";
    EXPECT_TRUE(ClaimOffered()) << "the new day's calendar";
    EXPECT_EQ(Refill(), 25) << "the new day's first refill";
    EXPECT_EQ(RerollPrice(), 0) << "the new day's free reroll";
}

// The back end refuses to tell its time: the real seconds that have passed since it last did tell the day.
TEST_P(SetDeviceClock, ShowsTheBackEndsDayWhileItsClockCannotBeMeasured) {
    Backend.InjectFault({.Path = "/health/time", .Count = FFault::Always});
    DeviceClock.SetUtc(DeviceClock.Read().Utc + FTimespan::FromHours(GetParam()));
    Step();
    EXPECT_FALSE(NewDayShown()) << "the back end's day goes on";
    EXPECT_FALSE(ClaimOffered()) << "its calendar is claimed";
    EXPECT_EQ(Refill(), 50) << "its second refill";

    // A minute past the back end's midnight, and the device's clock is still as it was set.
    Backend.AdvanceClock(FTimespan::FromMinutes(4 * 60 + 1));
    DeviceClock.Advance(FTimespan::FromMinutes(4 * 60 + 1));
    Step();
    EXPECT_FALSE(IsClockKnown());
    EXPECT_TRUE(ClaimOffered()) << "the new day's calendar";
    EXPECT_EQ(Refill(), 25) << "the new day's first refill";
    EXPECT_EQ(RerollPrice(), 0) << "the new day's free reroll";
    EXPECT_FALSE(NewDayShown()) << "the popup waits for the measure";

    Backend.ClearFaults();
    DeviceClock.Advance(FTimespan::FromSeconds(10));
    Settle();
    EXPECT_TRUE(NewDayShown()) << "the back end's day has ended";
}

INSTANTIATE_TEST_SUITE_P(OnAndBack, SetDeviceClock, testing::Values(5, -5));

}  // namespace
