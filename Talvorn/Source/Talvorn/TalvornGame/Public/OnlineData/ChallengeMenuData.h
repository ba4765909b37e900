/*
 * Carries a challenge to its menu as plain data: one object for the challenge, holding an entry
 * per difficulty with the player's progress and next battle.
 */
#pragma once

#include "Object/Object.h"

class UCharacterCardData;

DECLARE_ENUM(EChallengeDifficultyProgressionState, Locked, Unlocked, Completed);

class UChallengeDifficultyData : public UObject {
    DECLARE_CLASS(UChallengeDifficultyData, UObject)
public:
    uint8 Difficulty = 0;
    int32 NumCompletionsAvailable = 0;
    // A new entry reads as locked until whoever fills it sets another state.
    EChallengeDifficultyProgressionState ProgressionState = EChallengeDifficultyProgressionState::Locked;
    int32 NumBattlesCompleted = 0;
    /// The next battle to play.
    FName BattleName;
    int32 BattleIndex = 0;
    int32 NumCompletionRefillsPurchased = 0;
};

class UChallengeMenuData : public UObject {
    DECLARE_CLASS(UChallengeMenuData, UObject)
public:
    FName ChallengeID;
    // The card's class is only forward-declared here, so code that reads its members must include
    // its header.
    TObjectPtr<UCharacterCardData> ChallengeCharacterCardData;
    FText Title;
    FText Description;
    FDateTime EventExpiration;
    /// By difficulty.
    std::vector<TObjectPtr<UChallengeDifficultyData>> DifficultyData;
};
