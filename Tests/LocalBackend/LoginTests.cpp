#include "Support/Backend/BackendFixture.h"

namespace {

using OnLogin = FBackendFixture;

TEST_F(OnLogin, OpensEachDayOnceAndCountsTheMonthsClaims) {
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

}  // namespace
