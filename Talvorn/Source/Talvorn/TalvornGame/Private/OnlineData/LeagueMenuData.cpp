#include "OnlineData/LeagueMenuData.h"

REFLECT(FLeagueMenuBaseData) {
    FIELDS(CurrentUserRank);
}

REFLECT(FLeagueCreateResult) {}

REFLECT(FLeagueJoinedResult) {}

REFLECT(FLeagueSearchResult) {}

REFLECT(FLeagueCheckInResults) {}

REFLECT(FLeagueIconPopupData) {
    FIELDS(IconNames, selectedIconName);
}
