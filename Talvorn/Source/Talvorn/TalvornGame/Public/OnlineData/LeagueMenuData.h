#pragma once

#include "Leagues/LeagueRecords.h"

// What the league actions hand back to the league menus.

/// The base of every league menu's data.
struct FLeagueMenuBaseData {
    DECLARE_STRUCT(FLeagueMenuBaseData)
    ELeagueRank CurrentUserRank = ELeagueRank::ELR_None;
};

struct FLeagueCreateResult {
    DECLARE_STRUCT(FLeagueCreateResult)
    /// Null after a failure.
    std::shared_ptr<FLeaguePublicData> PublicData;
};

struct FLeagueJoinedResult {
    DECLARE_STRUCT(FLeagueJoinedResult)
    /// Null after a failure; after an application, a league with nothing in it.
    std::shared_ptr<FLeaguePublicData> PublicData;
};

struct FLeagueSearchResult {
    DECLARE_STRUCT(FLeagueSearchResult)
    std::vector<std::shared_ptr<FLeaguePublicData>> Leagues;
};

struct FLeagueCheckInResults {
    DECLARE_STRUCT(FLeagueCheckInResults)
};

/// The icons that the league icon popup offers.
struct FLeagueIconPopupData {
    DECLARE_STRUCT(FLeagueIconPopupData)
    std::vector<FName> IconNames;
    FName selectedIconName;
};
