#pragma once

#include "Profile/Records/ModeRecords.h"
#include "Progression/ProgressionManager.h"

struct FMatchSummary;

struct FCampaignRepeatableBattleProgression {
    DECLARE_STRUCT(FCampaignRepeatableBattleProgression)
    FName battleName;
    int32 completionCount = 0;
    FDateTime lastCompletionTime;
    int32 starRating = 0;
    FDateTime lastRetryUpdateTime;
    int32 retriesAvailable = 0;
    int32 retriesPurchased = 0;
};

struct FCampaignProgressionDataPerDifficulty {
    DECLARE_STRUCT(FCampaignProgressionDataPerDifficulty)
    /// The next battle to play, in the campaign's list.
    int32 currentBattleIndex = 0;
    bool completed = false;
    bool completionRewardsGiven = false;
    FDateTime completionTime;
    std::vector<FCampaignRepeatableBattleProgression> repeatableBattleProgressionDatas;
};

struct FCampaignProgressionData {
    DECLARE_STRUCT(FCampaignProgressionData)
    FName campaignName;
    /// By EDifficulty.
    std::vector<FCampaignProgressionDataPerDifficulty> perDifficultyProgressionDatas;
};

struct FCampaignModeProgressionData {
    DECLARE_STRUCT(FCampaignModeProgressionData)
    std::vector<FCampaignProgressionData> campaignProgressionDatas;
};

/// The battle last started or simulated, and how it ended.
struct FCampaignBattleInfo {
    DECLARE_STRUCT(FCampaignBattleInfo)
    FName CampaignName;
    FName BattleName;
    EDifficulty Difficulty = EDifficulty::Normal;
    /// Ties the completion to its start. 0 after a simulation.
    int32 MatchID = 0;
    bool Repeatable = false;
    bool Completed = false;
    bool PlayerVictory = false;
    bool CausedProgression = false;
};

struct FSimulateCampaignBattleResponse {
    DECLARE_STRUCT(FSimulateCampaignBattleResponse)
    EOrvexResult Result = EOrvexResult::Unspecified;
    FRewardsReceipt rewardsReceipt;
};

struct FCompleteCompaignBattleResponse {
    DECLARE_STRUCT(FCompleteCompaignBattleResponse)
    FRewardsReceipt rewardsReceipt;
    FCampaignModeProgressionData campaignModeProgressionData;
    bool causedProgression = false;
};

// The pointers are null after a failure, and otherwise last until the manager's next update.
using FOnCampaignProgressionData = TDelegate<void(bool bSuccess, const FCampaignModeProgressionData*)>;
using FOnCampaigns = TDelegate<void(bool bSuccess, const std::vector<FCampaign>*)>;
using FOnCampaignProgressionAndCampaigns =
    TDelegate<void(bool bSuccess, const FCampaignModeProgressionData*, const std::vector<FCampaign>*)>;
using FOnSimulateCampaignBattle = TDelegate<void(const FSimulateCampaignBattleResponse&)>;
using FOnCompleteCampaignBattle = TDelegate<void(bool bSuccess, const FCompleteCompaignBattleResponse&)>;

/// What the player has done in the campaigns, and the calls that play their battles.
/// After any failed call the progression is in doubt, so the next read fetches it again.
class UCampaignManager : public UProgressionManager {
    DECLARE_CLASS(UCampaignManager, UProgressionManager)
public:
    void GetCampaignModeProgressionData(FOnCampaignProgressionData OnComplete);
    /// The same, together with the game data's campaigns.
    void RefreshProgressionData(FOnCampaignProgressionAndCampaigns OnComplete);
    void GetCampaignModeData(const FOnCampaigns& OnComplete) const;

    void StartCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty, bool bRepeatable,
                             UCharacterLibrary* Characters, FOnBattleStarted OnComplete);
    /// Wins the battle without a fight.
    void SimulateCampaignBattle(FName CampaignName, FName BattleName, EDifficulty Difficulty, bool bRepeatable,
                                FOnSimulateCampaignBattle OnComplete);
    /// Reports the battle that was started last.
    void CompleteCampaignBattle(const FMatchSummary& Summary, int32 StarRating, FOnCompleteCampaignBattle OnComplete);
    void PurchaseCampaignBattleRetries(FName CampaignName, FName BattleName, EDifficulty Difficulty,
                                       FOnServerCallComplete OnComplete);

    /// Whether some campaign is completed on Normal with full stars, going by the progression last received.
    bool IsHeroicModeUnlocked() const;
    bool IsCurrentBattleRepeatable() const { return CachedCurrentCampaignBattleInfo.Repeatable; }

    void UnlockAllCampaignProgressionCheat();
    void ClearAllCampaignProgressionCheat();
    void UnlockCampaignProgressionToBattleCheat(const FString& BattleName, EDifficulty Difficulty, int32 StarRating);
    void SimulateCampaignProgressionToBattleCheat(const FString& BattleName, EDifficulty Difficulty, int32 StarRating,
                                                  int32 NumTimesToRepeat);
    void ResetCampaignBattleRetriesCheat();

    bool CachedProgressionData = false;
    FCampaignModeProgressionData CampaignModeProgressionData;
    FCampaignBattleInfo CachedCurrentCampaignBattleInfo;

private:
    void StoreProgressionData(const FOrvexResponse& Response);
    /// A member that is no object empties the progression, and has the next read fetch it.
    void ReadProgressionData(const FOrvexResponse& Response, std::string_view Member);
    /// Takes the profile and the progression from the reply to an action. False for a failed one.
    bool ApplyActionReply(const FOrvexResponse& Response);
    FString ApplyBattleStartReply(const FOrvexResponse& Response, const FCampaignBattleInfo& Battle,
                                  const UCharacterLibrary& Characters);
    void SendCheat(const FString& Function, FJsonObject Body = {});
};
