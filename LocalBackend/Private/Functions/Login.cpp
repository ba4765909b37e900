#include "ServerFunction.h"

namespace {

/// The first login of each of the player's days counts towards the month, and opens a record for the day.
/// The profile keeps the records of the last two such days, so that a change of time zone cannot repeat one.
void CountLoginDay(FCall& Call) {
    const FDateTime Today = Call.Today();
    const FDocument Records = Call.Profile()["dailyRecords"]["records"];
    const FDateTime LastDay = Records[0]["date"].Date();
    if (Today <= LastDay) return;

    const bool bSameMonth = LastDay.GetYear() == Today.GetYear() && LastDay.GetMonth() == Today.GetMonth();
    FDocument Logins = Call.Profile()["loginCountForMonth"];
    Logins = bSameMonth ? Logins.Int() + 1 : 1;

    Records[1] = Records[0];
    Records[0] = FJsonObject{{"date", Today.ToIso8601()},
                             {"calendarRewardsClaimed", false},
                             {"timedCurrencyPacksClaimed", false},
                             {"numTimesEnergyRefilled", 0}};
}

}  // namespace

SERVER_FUNCTION(on_login) {
    CountLoginDay(Call);
    // The access token is what this back end checks; the session token only names the session.
    return {{"SessionToken", NewId()}, {"PlayerProfile", Call.ProfileRecord()}};
}
