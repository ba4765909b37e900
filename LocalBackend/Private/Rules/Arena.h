#pragma once

#include <optional>

#include "Backend/Call.h"

// The arena's seasons and standings, which its fights, its leaderboard and its rewards share. A player's standing in
// a season is made at their first visit, and the rating that it held at the end of each UTC day is kept, so that a
// day's tier is known however late it is asked for.

/// A season of the sample data's calendar. Seasons begin and end at midnight UTC.
struct FCalendarSeason {
    /// The id that the game knows it by.
    FString Id;
    FString TemplateKey;
    FDateTime Start;
    FDateTime End;
};

/// Every season of the sample data, in its order.
std::vector<FCalendarSeason> ListArenaSeasons(FCall& Call);
/// The season running now; none between seasons.
std::optional<FCalendarSeason> FindCurrentArenaSeason(FCall& Call);
/// The reward tiers of a season, by its template; null when it has none.
const FJsonValue& FindSeasonTemplate(FCall& Call, const FCalendarSeason& Season);

/// The made-up teams that stand in every season, of the segment without a name.
const FJsonValue& ArenaBots(FCall& Call);

/// The player's arena records, which the game does not see.
FDocument ArenaRecords(FCall& Call);
/// The player's standing in the season, made at their first visit.
FDocument EnterSeason(FCall& Call, const FString& SeasonId);
/// Moves the player's rating in a season they have entered, by a fight begun at `FoughtFrom`, and keeps what it was at
/// the end of each earlier day: a fight begun before a day's end counts for it.
void SetArenaRating(FCall& Call, const FString& SeasonId, int64 Rating, FDateTime FoughtFrom);
/// Forgets the player's standings in the seasons that the calendar no longer lists, which ended more than a season
/// ago: their rewards were sent or are past sending, and nothing reads them again.
void ForgetSeasonsOffTheCalendar(FCall& Call, const std::vector<FCalendarSeason>& Listed);

/// A row of a season's standings: a made-up team or a player.
struct FStanding {
    FJsonObject Participant;
    FJsonObject OwnerProfile;
    int64 Rating = 0;
};
/// Everybody in a season and segment as they stand now, the best first.
std::vector<FStanding> GetStandings(FCall& Call, const FString& SeasonId, const FString& SegmentId);
/// 1 for the best; those of the same rating share a rank.
int64 RankOf(const std::vector<FStanding>& Rows, int64 Rating);

/// Where the player stood in a season at a moment that has passed: their rank, and how many stood in their segment.
/// None when they had not entered it yet.
struct FPastStanding {
    int64 Rank = 0;
    int64 Participants = 0;
};
std::optional<FPastStanding> GetPastStanding(FCall& Call, const FString& SeasonId, FDateTime At);

/// The tier of a season's template that a rank among so many earns, as the arena hub shows it: the first rank tier
/// that reaches down to it, the best first, and below them all the first percentile tier that it reaches. Null for
/// none.
const FJsonValue& FindTier(const FJsonValue& Template, int64 Rank, int64 Participants);
