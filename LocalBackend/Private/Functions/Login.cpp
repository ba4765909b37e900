#include "Rules/Player.h"
#include "ServerFunction.h"

SERVER_FUNCTION(on_login) {
    TodaysRecord(Call);
    // The access token is what this back end checks; the session token only names the session.
    return {{"SessionToken", NewId()}, {"PlayerProfile", Call.ProfileRecord()}};
}
