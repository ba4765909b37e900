#pragma once

#include "Profile/Records/EconomyRecords.h"
#include "Profile/Records/ModeRecords.h"
#include "Progression/ProgressionManager.h"

struct FMatchSummary;

struct FChallengeProgressionDataPerDifficulty {
    DECLARE_STRUCT(FChallengeProgressionDataPerDifficulty)
    int32 completionCount = 0;
    int32 completionsAvailable = 0;
    int32 resetsPurchased = 0;
    /// The next battle to play, in the template's list.
    int32 currentBattleIndex = 0;
    FDateTime lastCompletionTime;
};

struct FChallengeProgressionData {
    DECLARE_STRUCT(FChallengeProgressionData)
    FName challengeID;
    FName challengeTemplateID;
    FDateTime lastRetryUpdateTime;
    /// By EDifficulty.
    std::vector<FChallengeProgressionDataPerDifficulty> perDifficultyProgressionDatas;
};

/// The battle last started.
struct FChallengeBattleInfo {
    DECLARE_STRUCT(FChallengeBattleInfo)
    FName ChallengeID;
    FName ChallengeTemplateID;
    EDifficulty Difficulty = EDifficulty::Normal;
    FName BattleName;
    /// -1 once it has been reported.
    int32 BattleIndex = 0;
};

struct FPurchaseChallengeResetRequest {
    DECLARE_STRUCT(FPurchaseChallengeResetRequest)
    FName ChallengeID;
    EDifficulty Difficulty = EDifficulty::Normal;
};

using FOnChallengesRead = TDelegate<void(bool bSuccess, const std::vector<FChallenge>*)>;
using FOnChallengeTemplatesRead = TDelegate<void(bool bSuccess, const std::vector<FChallengeTemplate>*)>;
using FOnChallengeFound = TDelegate<void(bool bTemplateFound, const FChallenge*, const FChallengeTemplate*)>;
using FOnChallengeProgressionDatas = TDelegate<void(bool bSuccess, const std::vector<FChallengeProgressionData>*)>;
using FOnChallengeProgressionData = TDelegate<void(bool bSuccess, const FChallengeProgressionData*)>;

/// The player's progress in the timed challenges. The back end makes a record when the player first enters one.
class UChallengeManager : public UProgressionManager {
    DECLARE_CLASS(UChallengeManager, UProgressionManager)
public:
    // These answer at once, from the game data.
    void GetChallenges(const FOnChallengesRead& OnComplete) const;
    void GetChallengeTemplates(const FOnChallengeTemplatesRead& OnComplete) const;
    void FindChallengeAndTemplate(FName ChallengeID, const FOnChallengeFound& OnComplete) const;
    int32 GetCompletionResetsPerDay() const;
    /// The index is the number of resets already bought. Nothing outside the price list.
    FCurrencyAmount GetCompletionResetCost(int32 Index) const;

    void GetActiveChallengeProgressionDatas(FOnChallengeProgressionDatas OnComplete);
    void CreateChallengeProgressionData(FName ChallengeID, FName TemplateID, FOnChallengeProgressionData OnComplete);
    void GetOrCreateChallengeProgressionData(FName ChallengeID, FName TemplateID,
                                             FOnChallengeProgressionData OnComplete);

    /// Starts the player's next battle on that difficulty.
    void StartChallengeBattle(FName ChallengeID, EDifficulty Difficulty, UCharacterLibrary* Characters,
                              FOnBattleStarted OnComplete);
    /// The profile and the rewards in the reply are left to the caller.
    void CompleteChallengeBattle(const FMatchSummary& Summary, FOnServerCallComplete OnComplete);
    void PurchaseChallengeReset(FName ChallengeID, EDifficulty Difficulty, FOnServerCallComplete OnComplete);

    bool CachedActiveChallengeProgressionData = false;
    std::vector<FChallengeProgressionData> ActiveChallengeProgressionDatas;
    FChallengeBattleInfo CachedCurrentChallengeBattleInfo;

private:
    const FChallenge* FindChallenge(FName ChallengeID) const;
    const FChallengeTemplate* FindTemplateOf(FName ChallengeID) const;
    const FChallengeProgressionData* FindProgression(FName ChallengeID, FName TemplateID) const;
    /// Nothing when the progression names no battle of the template.
    std::optional<FChallengeBattleInfo> FindNextBattle(const FChallengeProgressionData& Progression,
                                                       EDifficulty Difficulty) const;
    void RequestBattle(const FChallengeBattleInfo& Battle, UCharacterLibrary* Characters, FOnBattleStarted OnComplete);

    void StoreProgressionDatas(const FOrvexResponse& Response);
    void ReadProgressionData(const FOrvexResponse& Response, FName ChallengeID, FName TemplateID);
    FString ApplyBattleStartReply(const FOrvexResponse& Response, const FChallengeBattleInfo& Battle,
                                  const UCharacterLibrary& Characters);
};
