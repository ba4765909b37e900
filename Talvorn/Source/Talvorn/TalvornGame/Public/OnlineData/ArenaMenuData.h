#pragma once

#include "Object/Object.h"

class UItemData;
class UTexture2D;

// What the arena hub hands its lists.

class UMPLeaderboardEntryData : public UObject {
    DECLARE_CLASS(UMPLeaderboardEntryData, UObject)
public:
    int32 Rank = 0;
    TAssetPtr<UTexture2D> AvatarTextureAssetPtr;
    FString ProfileName;
    int32 Rating = 0;
};

class UMPRewardsListData : public UObject {
    DECLARE_CLASS(UMPRewardsListData, UObject)
public:
    std::vector<TObjectPtr<UItemData>> SeasonRewards;
    TObjectPtr<UItemData> DailyReward;
};

/// A tier of the season. Its subclasses say what the tier's entry lists.
class UMPTierListData : public UObject {
    DECLARE_CLASS(UMPTierListData, UObject)
public:
    int32 Tier = 0;
};

class UMPTierRewardListData : public UMPTierListData {
    DECLARE_CLASS(UMPTierRewardListData, UMPTierListData)
public:
    TObjectPtr<UMPRewardsListData> Rewards;
};

class UMPTierLeaderListData : public UMPTierListData {
    DECLARE_CLASS(UMPTierLeaderListData, UMPTierListData)
public:
    std::vector<TObjectPtr<UMPLeaderboardEntryData>> Leaders;
};

// A tier is reached by a rank, or by a share of the season's field.

class UMPTierRankLeaderListData : public UMPTierLeaderListData {
    DECLARE_CLASS(UMPTierRankLeaderListData, UMPTierLeaderListData)
public:
    int32 MinRank = 0;
};

class UMPTierPercentileLeaderListData : public UMPTierLeaderListData {
    DECLARE_CLASS(UMPTierPercentileLeaderListData, UMPTierLeaderListData)
public:
    float MinPercentile = 0.0f;
};

class UMPTierRankRewardListData : public UMPTierRewardListData {
    DECLARE_CLASS(UMPTierRankRewardListData, UMPTierRewardListData)
public:
    int32 MinRank = 0;
};

class UMPTierPercentileRewardListData : public UMPTierRewardListData {
    DECLARE_CLASS(UMPTierPercentileRewardListData, UMPTierRewardListData)
public:
    float MinPercentile = 0.0f;
};

/// Everything the arena hub shows. Tier indices count within the rank or the percentile tiers, whichever holds the
/// player, with 0 at the top; -1 when the player is in no tier.
class UMPHubMenuData : public UObject {
    DECLARE_CLASS(UMPHubMenuData, UObject)
public:
    TAssetPtr<UTexture2D> PlayerAvatarTexturePtr;
    std::vector<TObjectPtr<UMPTierLeaderListData>> TierLeaders;
    FDateTime SeasonStart;
    FDateTime SeasonEnd;
    int32 ArenaRating = 0;
    int32 SeasonRank = 0;
    float SeasonPercentile = 0.0f;
    std::vector<TObjectPtr<UMPTierRewardListData>> TierRewards;
    int32 CurrentPlayerTierIndex = -1;
    int32 NextPlayerTierIndex = -1;
    int32 CurrentPlayerTierMinRank = 0;
    int32 NextPlayerTierMinRank = 0;
    float CurrentPlayerTierMinPct = 0.0f;
    float NextPlayerTierMinPct = 0.0f;
    int32 NumOpponents = 0;
    TObjectPtr<UMPRewardsListData> PlayerTierRewards;
};
