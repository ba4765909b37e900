#pragma once

#include "Backend/Call.h"

// Arena matchmaking: the teams on offer are those near the player's own strength. A team's strength is weighed as the
// game weighs its threat, from what the back end knows of each fighter: its character, level, stars and skill levels.
// Gear and talents stay out of it, so a well-geared player meets teams a little above the band.

/// A fighter of that character, from a record with its level, starRating and specialLevels.
int64 EstimateFighterThreat(FCall& Call, const FString& Id, const FJsonValue& Record);
/// The fighters' threats weighed together, the strongest counting most.
int64 CombineTeamThreat(FCall& Call, std::vector<int64> Threats);
/// The team of the player's arena team set.
int64 EstimatePlayerTeamThreat(FCall& Call, const FJsonArray& MemberIds);

/// The threats that an opponent of a team of that threat may have: from two thirds of it to half as much again.
struct FThreatBand {
    int64 Low = 0;
    int64 High = 0;

    bool Contains(int64 Threat) const { return Low <= Threat && Threat <= High; }
};
FThreatBand GetMatchmakingBand(int64 Threat);

/// Up to Count places of Candidates (their threats), all different: by the dice among those in the band of Threat,
/// and when too few are, the nearest to it outside the band, so that the offer is never shorter than the pool allows.
std::vector<size_t> PickOpponents(FCall& Call, int64 Threat, const std::vector<int64>& Candidates, size_t Count);
