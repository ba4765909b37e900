#pragma once

#include "Progression/CampaignManager.h"

DECLARE_ENUM(ECampaignProgressionState, Locked, Unlocked, Completed, MAX);

/// One battle on the campaign map.
struct FCampaignNodeData {
    DECLARE_STRUCT(FCampaignNodeData)
    /// The state of a completed battle that can be played again.
    static constexpr ECampaignProgressionState CompletedRepeatable = ECampaignProgressionState::MAX;

    bool IsCompleted() const { return progressionState >= ECampaignProgressionState::Completed; }

    ECampaignProgressionState progressionState = ECampaignProgressionState::Locked;
    EBattleType battleType = EBattleType::Normal;
    FString iconID;
    FName battleID;
    std::array<FName, 3> LootTableIDsPerDifficulty{};
    int32 battleIndex = 0;
    FName bossName;
    int32 playerRating = 0;
    bool repeatable = false;
    int32 retriesRemaining = 0;
    int32 retriesPurchased = 0;
    /// -1 when no more can be bought.
    int32 nextRetryPurchaseCost = 0;
    bool BattleCanBeSimulated = false;
    bool BattleIsUnlockedForSimulation = false;
    /// By difficulty.
    std::array<int32, 3> EnergyCost{};
    std::array<std::vector<TObjectPtr<UFightModifierBase>>, 3> ModifiersPerDifficulty{};
};

struct FCampaignNodeListData {
    DECLARE_STRUCT(FCampaignNodeListData)
    std::vector<FCampaignNodeData> battleList;
};

struct FCampaignTabData {
    DECLARE_STRUCT(FCampaignTabData)
    FString titleText;
    int32 campaignIndex = 0;
    int32 numberOfDifficulties = 0;
    std::vector<FCampaignNodeListData> battleListByDifficulty;
    FName campaignID;
};

struct FCampaignMenuData {
    DECLARE_STRUCT(FCampaignMenuData)
    int32 heroicRetriesMax = 0;
    /// When the player's day ends, on the server's clock (UTC).
    FDateTime heroicRetriesReset;
    /// The last campaign with a completed battle.
    int32 mostRecentlyProgressedChapter = 0;
    int32 numPlayerSimTickets = 0;
    std::vector<FCampaignTabData> campaignList;
    FCampaignBattleInfo LastBattleInfo;
};
