#pragma once

#include "GameEnums.h"
#include "Object/Object.h"

#include <array>
#include <vector>

class UCharacterEffectDefinition;
class UCharacterSkill;
class UGearBaseStats;
class UTalent;

/// How an opponent decides to tag out. Default keeps the fighter's own behaviour.
DECLARE_ENUM(EAISwapBehaviorType, Default, Harraser, AlwaysLast, Thug, Coward, MAX);

DECLARE_ENUM(ETeamAffiliation, Player, Opponent, PlayerMercenary, OpponentMercenary, MAX);

/// Health regeneration while in the ring (Active) and on the bench (Inactive).
struct FRegenRate {
    DECLARE_STRUCT(FRegenRate)
    float Active = 0.0f;
    float Inactive = 0.0f;
};

/// One fighter's AI tuning. Delays are seconds, everything else is a fraction.
struct FAIBehaviorDefinition {
    DECLARE_STRUCT(FAIBehaviorDefinition)
    float AIMinAttackDelay = 2.0f;
    float AIMaxAttackDelay = 3.0f;
    float AIComboChance = 1.0f;
    float AIBlockChance = 0.5f;
    float AIBlockChanceSpecialAttack = 0.5f;
    float AIBlockedEnemyCounterAttackChance = 0.2f;
    float AIBlockedEnemyCounterAttackDelay = 0.0f;
    float AIMinMiniGamePerformance = 0.5f;
    float AIMaxMiniGamePerformance = 0.75f;
    float AIStunAttackDelayReduction = 1.0f;
    float AIAttackCounterChance = 0.2f;
    float AIBlockedAttackCounterChance = 0.2f;
    float AIEnemyBackDashCounterChance = 0.2f;
    float AIDashBackDefenseChance = 0.2f;
    float AIProjectileCounterChance = 0.2f;
    float AIPerfectBlockChance = 0.2f;
    FString uniqueKey;
};

/// An equipped piece of gear, as the fight sees it.
struct FGearDefinition {
    DECLARE_STRUCT(FGearDefinition)
    TObjectPtr<UGearBaseStats> baseGear;
    int32 Level = 0;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> randomEffects;
};

struct FActiveTalent {
    DECLARE_STRUCT(FActiveTalent)
    TObjectPtr<UTalent> TalentData;
    ETalentRarity Rarity = ETalentRarity::Common;
};

/// Describes one fighter completely, for one fight. A battle-start reply holds one for each fighter.
struct FCharacterDefinition {
    DECLARE_STRUCT(FCharacterDefinition)
    /// The character's key in the character library.
    FName CharacterType;
    EBaseCharacterType BaseCharacterType{};
    ECharacterCardTiers CharacterTier = ECharacterCardTiers::Gold;
    ECharacterCardClasses CharacterClass{};
    int32 XP = 0;
    int32 Level = 1;
    int32 StarRating = 1;
    /// Indexed by ESpecialAbilities, as is Skills.
    std::array<int32, NumSpecialAbilities> SpecialAbilityLevels{1, 1, 1, 1, 0};
    std::array<TWeakObjectPtr<UCharacterSkill>, NumSpecialAbilities> Skills;
    int32 Health = 200;
    FRegenRate HealthRegenRate{0.0f, 0.005f};
    int32 Attack = 100;
    int32 RemainingHealth = 0;
    float CriticalHitChance = 0.05f;
    float CritMultiplier = 2.0f;
    float CritResistance = 0.0f;
    float LethalAttackChance = 0.03f;
    float LethalAttackMultiplier = 3.0f;
    float LethalAttackResistance = 0.03f;
    float StunResistance = 0.0f;
    float FastAttackChance = 0.05f;
    float NumFastAttackHits = 2.0f;
    float NormalAttackBlockReduction = 0.25f;
    float NormalAttackPerfectBlockReduction = 0.5f;
    float SpecialAttackBlockReduction = 0.5f;
    float SpecialAttackPerfectBlockReduction = 0.75f;
    float Defense = 0.0f;
    /// An opponent's AI, or a player fighter's auto-play.
    FAIBehaviorDefinition AIBehaviorDefinition;
    EAISwapBehaviorType AISwapBehaviorTypeOverride = EAISwapBehaviorType::Default;
    std::vector<FGearDefinition> Gear;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> GearSetEffects;
    std::vector<FActiveTalent> ActiveTalents;
    std::vector<FName> CharacterTags;
    /// Knocking this fighter out ends the fight even when teammates remain.
    bool KOEndsFight = false;
    int32 MaxConsecutiveSwipes = 2;
    int32 MaxNumberOfCombosAfterSwipe = 1;
    ETeamAffiliation TeamAffiliation = ETeamAffiliation::Player;
};

/// One fighter's counters over a fight.
struct FPlayerMatchStats {
    DECLARE_STRUCT(FPlayerMatchStats)
    int32 TotalDamageTaken = 0;
    int32 TotalDamageInflicted = 0;
    /// Seconds spent in the ring.
    float TotalTimeActive = 0.0f;
    int32 TotalKnockOuts = 0;
    int32 TotalKnockedOut = 0;
    int32 TotalSpecial1Performed = 0;
    int32 TotalSpecial2Performed = 0;
    int32 TotalSpecial3Performed = 0;
    int32 TotalSupersPerformed = 0;
    int32 TotalIncomingSpecialsBlocked = 0;
    int32 TotalIncomingAttacksBlocked = 0;
};

/// The result of a fight, as the back end receives it.
struct FMatchSummary {
    DECLARE_STRUCT(FMatchSummary)
    bool bPlayerWon = false;
    /// An arena fight ran out of time and the player's team had dealt at least as much damage.
    bool bPlayedAndWonClash = false;
    bool bUsedAutoPlay = false;
    /// The fighters still on each side's active list, in team order.
    std::vector<FPlayerMatchStats> PlayerStats;
    std::vector<FPlayerMatchStats> OpponentStats;
};
