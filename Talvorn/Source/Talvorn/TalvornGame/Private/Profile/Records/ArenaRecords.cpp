/*
 * Lists the fields of the arena's settings, season and reward types for reflection and holds no
 * logic of its own.
 */
#include "Profile/Records/ArenaRecords.h"

#include "Catalogue/Rewards.h"
#include "Store/Price.h"

REFLECT(FThreatLevelBucket) {
    FIELDS(minBound, maxBound, lowerSearchDifference, upperSearchDifference, ArenaRatingAward, XPAward, AIDifficulty);
}

REFLECT(FArenaGlobalData) {
    FIELDS(MaxPips, PipRechargeCostPerCharacter, AllowedPipRechargesPerDay, ThreatLevelBuckets, PossibleMaps,
           RefreshOpponentsCooldown, MatchTimeInSeconds);
}

REFLECT(FArenaSeasonServerData) {
    FIELDS(start_date, end_date, arena_season_template_unique_key, arena_season_end_broadcast_message_id,
           arena_season_end_broadcast_channel_slug);
}

REFLECT(FArenaSeason) {
    FIELDS(server_data);
}

REFLECT(FArenaSeasonRewardRankTier) {
    FIELDS(dailyRewards, seasonRewards, minRank);
}

// Carries the same two reward fields as FArenaSeasonRewardRankTier but is bounded by percentile
// instead of minRank, and FArenaSeasonTemplateData has a list for each kind.
REFLECT(FArenaSeasonRewardPercentileTier) {
    FIELDS(dailyRewards, seasonRewards, percentile);
}

REFLECT(FArenaSeasonTemplateData) {
    FIELDS(rankTiers, percentileTiers);
}

REFLECT(FArenaSeasonTemplate) {
    FIELDS(unique_key, data);
}
