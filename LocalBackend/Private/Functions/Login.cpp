#include "Rules/Inbox.h"
#include "Rules/League.h"
#include "Rules/LeagueLeaders.h"
#include "Rules/MissionSlots.h"
#include "Rules/Objectives.h"
#include "Rules/Player.h"
#include "Rules/Store.h"
#include "ServerFunction.h"

SERVER_FUNCTION(on_login) {
    TodaysRecord(Call);
    TodaysMissions(Call);
    MissionSlots(Call);
    CountHoldings(Call);
    FJsonObject Stores = ListStores(Call);
    Stores.Set("TimedCurrencyCardRewards", ListTimedPackPayouts(Call));
    SettleApplications(Call);
    const FDocument League = LeagueOfPlayer(Call);
    StartRaidByOfficers(Call, League);
    // A player who was put out of their league learns it here.
    Call.Profile()["leagueID"] = League.Exists() ? League["id"].Get() : FJsonValue("");
    FJsonObject JoinedLeague = League.Exists() ? LeagueProfileRecord(Call, League) : FJsonObject();
    // The access token is what this back end checks; the session token only names the session.
    return {{"SessionToken", NewId()},
            {"StoreResponse", std::move(Stores)},
            {"LeagueResponse", FJsonObject{{"JoinedLeague", std::move(JoinedLeague)}}},
            {"InboxResponse", FJsonObject{{"MessageObjects", ListInbox(Call)}}},
            {"PlayerProfile", Call.ProfileRecord()}};
}

// After a link to an account elsewhere the game signs in again this way; here there is nothing to carry over.
SERVER_FUNCTION(mobile_login) {
    return {};
}
