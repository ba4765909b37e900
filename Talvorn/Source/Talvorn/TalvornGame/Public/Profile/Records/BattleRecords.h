#pragma once

#include "Combat/CharacterDefinition.h"
#include "GameEnums.h"
#include "Object/Object.h"

class UCharacterLibrary;
class UFightModifierBase;
class UReward_MultipleCharacterXPConsumables;
class UTexture2D;

/// Selects one entry of a battle's per-difficulty tables.
DECLARE_ENUM(EDifficulty, Normal, Heroic, SuperHeroic, MAX);
DECLARE_ENUM(EAIDifficulty, VeryEasy, Easy, Medium, Hard, VeryHard, Expert, MAX);
DECLARE_ENUM(EBattleType, Normal, MiniBoss, Boss, RaidBoss, Tutorial, MAX);
DECLARE_ENUM(ERequirementType, None, OnlyOne, OnlyTwo, AtLeastOne, AtLeastTwo, All);

/// How many members of the player's team must meet a condition.
struct FBaseRequirement {
    DECLARE_STRUCT(FBaseRequirement)
    ERequirementType RequirementType = ERequirementType::None;
};

struct FCharacterTypeRequirement : FBaseRequirement {
    DECLARE_STRUCT(FCharacterTypeRequirement, FBaseRequirement)
    FName CharacterType;
};

struct FBaseCharacterRequirement : FBaseRequirement {
    DECLARE_STRUCT(FBaseCharacterRequirement, FBaseRequirement)
    FName BaseCharacterType;
};

struct FCardTierRequirement : FBaseRequirement {
    DECLARE_STRUCT(FCardTierRequirement, FBaseRequirement)
    ECharacterCardTiers CardTier = ECharacterCardTiers::Silver;
};

struct FCardClassRequirement : FBaseRequirement {
    DECLARE_STRUCT(FCardClassRequirement, FBaseRequirement)
    ECharacterCardClasses CardClass = ECharacterCardClasses::Agility;
};

struct FCharacterTagRequirement : FBaseRequirement {
    DECLARE_STRUCT(FCharacterTagRequirement, FBaseRequirement)
    FName CharacterTag;
};

/// Everything that a team must meet to enter a battle.
struct FBattleRequirementData {
    DECLARE_STRUCT(FBattleRequirementData)
    std::vector<FCharacterTypeRequirement> CharacterTypeRequirements;
    std::vector<FBaseCharacterRequirement> BaseCharacterRequirements;
    std::vector<FCardTierRequirement> CardTierRequirements;
    std::vector<FCardClassRequirement> CardClassRequirements;
    std::vector<FCharacterTagRequirement> CharacterTagRequirements;
};

struct FBattleAILevelsDefinition {
    DECLARE_STRUCT(FBattleAILevelsDefinition)
    int32 CharacterLevel = 1;
    int32 StarRating = 1;
    int32 Special1Level = 1;
    int32 Special2Level = 1;
    int32 Special3Level = 1;
    int32 SuperMoveLevel = 1;
    int32 PassiveLevel = 1;
    int32 AdditionalAttack = 0;
    int32 AdditionalHealth = 0;
    EAIDifficulty AIDifficulty = EAIDifficulty::VeryEasy;
};

/// One opponent of a battle, on every difficulty.
struct FBattleAIDefinition {
    DECLARE_STRUCT(FBattleAIDefinition)
    FName AICharacterID;
    FName GearSetID;
    int32 NumberToSpawn = 1;
    bool IsBoss = false;
    bool OnlyHeroic = false;
    std::array<FBattleAILevelsDefinition, 3> AILevelsPerDifficulty{};
    EAISwapBehaviorType SwapBehaviorOverride = EAISwapBehaviorType::Default;
};

struct FBattleDataPerDifficultyDefinition {
    DECLARE_STRUCT(FBattleDataPerDifficultyDefinition)
    std::vector<TObjectPtr<UReward_MultipleCharacterXPConsumables>> SimOnlyXpConsumables;
    FName FirstTimeRewardTableID;
    FName RepeatRewardTableID;
    std::vector<TObjectPtr<UFightModifierBase>> Modifiers;
};

struct FBattleDataDefinition {
    DECLARE_STRUCT(FBattleDataDefinition)
    FString MapName;
    EBattleType BattleType = EBattleType::Normal;
    FString TitleTextKey;
    FString DescTextKey;
    TAssetPtr<UTexture2D> MenuIcon;
    bool AcceptsSimTickets = false;
    bool Repeatable = true;
    std::array<FBattleDataPerDifficultyDefinition, 3> BattleDataPerDifficulty{};
};

/// A battle of the game data, on every difficulty.
struct FBattleDefinition {
    DECLARE_STRUCT(FBattleDefinition)
    FName BattleName;
    std::vector<FBattleAIDefinition> AI;
    FBattleDataDefinition BattleData;
    std::array<int32, 3> CharacterXP{};
    std::array<int32, 3> AccountXP{};
    std::array<int32, 3> EnergyCost{};
    FName PrefightMovie;
    FName PostfightMovie;
    std::array<FBattleRequirementData, 3> BattleRequirements{};
};

struct FAIDataBase {
    DECLARE_STRUCT(FAIDataBase)
    float AdditionalAttack = 0.0f;
    float AdditionalHealth = 0.0f;
    int32 StarRating = 0;
    int32 Special1Level = 0;
    int32 Special2Level = 0;
    int32 Special3Level = 0;
    int32 SuperMoveLevel = 0;
    int32 PassiveLevel = 0;
    int32 CharacterLevel = 0;
    bool IsBoss = false;
};

/// One opponent of a battle, on one difficulty.
struct FAIData : FAIDataBase {
    DECLARE_STRUCT(FAIData, FAIDataBase)
    FName AICharacterID;
    FName AIDefName;
    /// Known only from the game data; replies never fill it.
    FName GearSetID;
};

/// A battle on one difficulty, as the menus show it and as a battle-start reply carries it.
struct FBattleData {
    DECLARE_STRUCT(FBattleData)
    FName BattleName;
    FString MapName;
    EBattleType BattleType = EBattleType::Normal;
    FString TitleTextKey;
    FString DescTextKey;
    TAssetPtr<UTexture2D> MenuIcon;
    bool AcceptsSimTickets = false;
    bool Repeatable = false;
    FBattleRequirementData BattleRequirements;
    int32 CharacterXP = 0;
    int32 AccountXP = 0;
    int32 EnergyCost = 0;
    std::vector<FAIData> AI;
    FName FirstTimeRewardTableID;
    FName RepeatRewardTableID;
    std::vector<TObjectPtr<UFightModifierBase>> Modifiers;
};

/// An index that names no difficulty is taken as the nearest that does.
FAIData MakeBattleAIOpponent(const FBattleAIDefinition& Definition, int32 DifficultyIndex,
                             const UCharacterLibrary* Library);

/// An index that names no difficulty leaves the per-difficulty members at their defaults.
FBattleData MakeBattleData(const FBattleDefinition& Definition, int32 DifficultyIndex,
                           const UCharacterLibrary* Library);
