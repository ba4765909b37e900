/*
 * Registers the league menus' data and the results of league actions with the reflection system,
 * and holds no logic of its own.
 */
#include "OnlineData/LeagueMenuData.h"

#include "Catalogue/CharacterCardData.h"
#include "Store/Price.h"

REFLECT(FLeagueMenuBaseData) {
    FIELDS(CurrentUserRank);
}

// An empty body registers the type itself but lists no field, so a member added to such a type has
// to be named in FIELDS before reflection lists it.
REFLECT(FLeagueCreateResult) {}

REFLECT(FLeagueJoinedResult) {}

REFLECT(FLeagueSearchResult) {}

REFLECT(FLeagueCheckInResults) {}

REFLECT(FLeagueUpgradeResult) {}

REFLECT(FPerksMenuData) {
    FIELDS(UsedPoints, AvailablePoints);
}

REFLECT(FLeagueIntroMenuData) {}

REFLECT(FLeagueHubMenuData) {}

REFLECT(FLeagueRosterMenuData) {
    FIELDS(UserCheckedIn);
}

REFLECT(FLeagueEditMenuData) {
    FIELDS(State, LeagueCreationCost);
}

REFLECT(FLeagueRaidManagementMenuData) {
    FIELDS(IsRaidActive, CurrentDifficulty);
}

REFLECT(FLeagueRaidLogMenuData) {}

REFLECT(FLeagueRaidMenuData) {
    FIELDS(IsAvailable, Difficulty, Team);
}

REFLECT(FLeagueUpgradeMenuData) {}

REFLECT(FMercenaryMenuData) {
    FIELDS(CharacterCollection, LeagueMercenaries);
}

REFLECT(FLeagueIconPopupData) {
    FIELDS(IconNames, selectedIconName);
}

REFLECT(FMercenarySelectionMenuData) {
    FIELDS(LeagueMercenaries);
}
