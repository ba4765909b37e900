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
