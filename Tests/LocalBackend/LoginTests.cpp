/*
 * Signs a player in and claims daily rewards while the test moves the server's clock and the
 * player's time zone, to pin down which day and month a claim belongs to. Each test sets the time
 * first, then calls on_login, then claim_daily_rewards, since the claim is judged by the day that
 * the login opened.
 */
#include "Support/Backend/BackendFixture.h"

namespace {

using OnLogin = FBackendFixture;

TEST_F(OnLogin, OpensEachDayOnceAndCountsTheMonthsClaims) {
    // Each row goes on from the one before, so the days add up: 15 June, 15 June again, 18 June, 1
    // July. The repeated day leaves the count at 1, the later one makes it 2, and the new month
    // starts again at 1.
    const struct {
        int32 DaysLater, Logins;
        const char *Latest, *Before;
    } Cases[] = {
        {0, 1, "2030-06-15", ""},
        {0, 1, "2030-06-15", ""},
        {3, 2, "2030-06-18", "2030-06-15"},
        {13, 1, "2030-07-01", "2030-06-18"},
    };
    for (const auto& Case : Cases) {
        Backend.AdvanceClock(FTimespan::FromDays(Case.DaysLater));
        Player.SignIn("device-1");
        Player.Invoke("on_login");
        const FJsonValue Progress = Player.Invoke("claim_daily_rewards")["server_data"];
        const FJsonArray& Days = Progress["dailyRecords"]["records"].AsArray();
        EXPECT_EQ(Progress["loginCountForMonth"].AsInteger(), Case.Logins) << Case.Latest;
        EXPECT_EQ(Days.at(0)["date"].AsString().substr(0, 10), Case.Latest);
        EXPECT_EQ(Days.at(1)["date"].AsString().substr(0, 10), Case.Before);
    }
}

TEST_F(OnLogin, TheCalendarIsOfThePlayersMonthWhateverZoneTheClaimComesFrom) {
    // Here June's first reward is its second day's, 600 coins, and July's is 500.
    Backend.EditData("GameData.Calendars", [](FJsonValue& Calendars) {
        for (FJsonValue& Calendar : Calendars.EditArray()) {
            if (Calendar["uniqueKey"].AsString() != "dailybonus-6-2030") continue;
            FJsonArray& Days = Calendar.EditObject().Find("CalendarEntryRewards")->EditArray();
            Days.erase(Days.begin());
        }
    });
    const auto Coins = [this] { return Player.FetchProfile()["collection"]["currencies"]["SoftCurrency"].AsInteger(); };
    // The player's 1 July begins an hour east of UTC; half an hour later they claim from UTC, where it is 30 June.
    Backend.AdvanceClock(FDateTime(2030, 6, 30, 23, 10) - Backend.Now());
    Player.SetUtcOffset(FTimespan::FromHours(1));
    ASSERT_TRUE(Player.Invoke("on_login").IsOk());
    // This makes it 23:30 UTC on 30 June. Were the claim judged by its own zone, it would pay
    // June's 600.
    Backend.AdvanceClock(FTimespan::FromMinutes(20));
    Player.SetUtcOffset(FTimespan::Zero());
    const int64 Before = Coins();
    ASSERT_TRUE(Player.Invoke("claim_daily_rewards").IsOk());
    EXPECT_EQ(Coins() - Before, 500) << "July's first day";
}

}  // namespace
