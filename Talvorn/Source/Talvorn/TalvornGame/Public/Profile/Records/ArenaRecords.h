/*
 * Holds the arena's rules and seasons as plain structs that reflection fills from the back end's
 * records. A season carries its dates and the key of a template, and the template holds the reward
 * tiers. Member names double as JSON keys, so a renamed one silently stays at its default.
 */
#pragma once

#include "OrvexBaseObjectData.h"
#include "Profile/Records/BattleRecords.h"

class UCurrencyPrice;
class UReward;

/// Whom a team within these threat bounds is matched with, and what a win pays.
struct FThreatLevelBucket {
    DECLARE_STRUCT(FThreatLevelBucket)
    int32 minBound = 0;
    int32 maxBound = 0;
    int32 lowerSearchDifference = 0;
    int32 upperSearchDifference = 0;
    int32 ArenaRatingAward = 0;
    int32 XPAward = 0;
    EAIDifficulty AIDifficulty = EAIDifficulty::VeryEasy;
};

struct FArenaGlobalData {
    DECLARE_STRUCT(FArenaGlobalData)
    int32 MaxPips = 0;
    // Null, not zero, when the data gives no price, so test it before reading.
    TObjectPtr<UCurrencyPrice> PipRechargeCostPerCharacter;
    int32 AllowedPipRechargesPerDay = 0;
    std::vector<FThreatLevelBucket> ThreatLevelBuckets;
    std::vector<FString> PossibleMaps;
    int32 RefreshOpponentsCooldown = 0;
    int32 MatchTimeInSeconds = 0;
};

struct FArenaSeasonServerData {
    DECLARE_STRUCT(FArenaSeasonServerData)
    FDateTime start_date;
    FDateTime end_date;
    // Matches the unique_key of an FArenaSeasonTemplate; the season itself carries no reward
    // tiers.
    FString arena_season_template_unique_key;
    FString arena_season_end_broadcast_message_id;
    FString arena_season_end_broadcast_channel_slug;
};

/// One scheduled run of a season template.
struct FArenaSeason : FOrvexBaseObjectData {
    DECLARE_STRUCT(FArenaSeason, FOrvexBaseObjectData)
    FArenaSeasonServerData server_data;
};

struct FArenaSeasonRewardRankTier {
    DECLARE_STRUCT(FArenaSeasonRewardRankTier)
    std::vector<TObjectPtr<UReward>> dailyRewards;
    std::vector<TObjectPtr<UReward>> seasonRewards;
    int32 minRank = 0;
};

struct FArenaSeasonRewardPercentileTier {
    DECLARE_STRUCT(FArenaSeasonRewardPercentileTier)
    std::vector<TObjectPtr<UReward>> dailyRewards;
    std::vector<TObjectPtr<UReward>> seasonRewards;
    float percentile = 0.0f;
};

struct FArenaSeasonTemplateData {
    DECLARE_STRUCT(FArenaSeasonTemplateData)
    std::vector<FArenaSeasonRewardRankTier> rankTiers;
    std::vector<FArenaSeasonRewardPercentileTier> percentileTiers;
};

// Shaped like the whole record, with `data` nested inside, so it fits a conversion from
// EDataSource::root; the default source would start one level too deep.
struct FArenaSeasonTemplate {
    DECLARE_STRUCT(FArenaSeasonTemplate)
    FString unique_key;
    FArenaSeasonTemplateData data;
};
