#pragma once

#include "Combat/CharacterDefinition.h"
#include "GameEnums.h"
#include "Object/Object.h"

class UCharacterEffectDefinition;
class UCurrencyPrice;

/// Picks the table of shards that a character needs for each star.
DECLARE_ENUM(EShardGrowth, Fast, Normal, Slow, VerySlow, Extreme);

/// One of a character's five skills: three specials, the passive and the super move.
class UCharacterSkill : public UObject {
    DECLARE_CLASS(UCharacterSkill, UObject)
public:
    /// Path of the skill's USkillAssetLegend.
    FStringAssetReference AssetLegend;
    FName uniqueKey;
    int32 PowerCost = 1;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> Effects;
};

/// A talent that a slot can roll; its effects depend on the rarity rolled with it.
class UTalent : public UObject {
    DECLARE_CLASS(UTalent, UObject)
public:
    /// The effect list of that rarity; empty for a value that is no rarity.
    const std::vector<TObjectPtr<UCharacterEffectDefinition>>& GetEffects(ETalentRarity Rarity) const;

    FName uniqueKey;
    int32 MinSlotIndex = 0;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> CommonEffects;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> RareEffects;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> EpicEffects;
    std::vector<TObjectPtr<UCharacterEffectDefinition>> LegendaryEffects;
};

/// How one star rating scales the base stats.
struct FStarRatingStatScalars {
    DECLARE_STRUCT(FStarRatingStatScalars)
    float baseAttackScalar = 0.0f;
    float baseHealthScalar = 0.0f;
    float critScalar = 0.0f;
    float lethalScalar = 0.0f;
    float defenseScalar = 0.0f;
    float attackScalarScalar = 0.0f;
    float healthScalarScalar = 0.0f;
};

/// The bonuses for wearing two, three and five pieces of gear.
struct FGearSet {
    DECLARE_STRUCT(FGearSet)
    TObjectPtr<UCharacterEffectDefinition> TwoPieceEffect;
    TObjectPtr<UCharacterEffectDefinition> ThreePieceEffect;
    TObjectPtr<UCharacterEffectDefinition> FivePieceEffect;
};

/// One character of the roster, before levels, stars, gear and talents.
struct FCharacterBaseStats {
    DECLARE_STRUCT(FCharacterBaseStats)
    FName uniqueKey;
    bool Enabled = true;
    EBaseCharacterType BaseCharacterType = EBaseCharacterType::Morvath;
    ECharacterCardTiers CharacterTier = ECharacterCardTiers::Silver;
    int32 Attack = 0;
    int32 Health = 0;
    FRegenRate HealthRegenRate = {.Active = 0.0f, .Inactive = 0.005f};
    int32 StartingStarLevel = 1;
    float AttackScalar = 1.0f;
    float HealthScalar = 1.0f;
    float Defense = 0.0f;
    ECharacterCardClasses Class = ECharacterCardClasses::Agility;
    EShardGrowth ShardGrowth = EShardGrowth::Fast;
    float FastAttackPct = 0.0f;
    float NumFastAttackHits = 2.0f;
    float CriticalHitPct = 0.0f;
    float CritMultiplier = 2.0f;
    float CritResistance = 0.0f;
    float LethalAttackPct = 0.0f;
    float LethalAttackMultiplier = 3.0f;
    float LethalAttackResistance = 0.0f;
    float StunResistance = 0.0f;
    float NormalAttackBlockReduction = 0.25f;
    float NormalAttackPerfectBlockReduction = 0.5f;
    float SpecialAttackBlockReduction = 0.5f;
    float SpecialAttackPerfectBlockReduction = 0.75f;
    std::array<FName, 5> SkillNames{};
    std::array<TObjectPtr<UCharacterSkill>, 5> Skills{};
    std::array<FName, 6> AIDefNames{};
    float ThreatValueTraitsMultiplier = 1.0f;
    bool OverrideGlobalStarRatingStats = false;
    std::vector<FStarRatingStatScalars> StarRatingStatTable;
    std::vector<FName> CharacterTags;
    int32 MaxConsecutiveSwipes = 2;
    int32 MaxNumberOfCombosAfterSwipe = 1;
    FGearSet GearSet;

    /// Whether a player can own this character: enabled, of a playable type and no boss.
    bool IsCollectable() const;
};

/// The chances of the talent rarities, and the prices by card tier.
struct FTalentData {
    DECLARE_STRUCT(FTalentData)
    std::array<float, 4> Rarity{};
    std::array<TObjectPtr<UCurrencyPrice>, 7> PurchasePrice{};
    std::array<TObjectPtr<UCurrencyPrice>, 7> RerollPrice{};
};

struct FSkillUpgradeData {
    DECLARE_STRUCT(FSkillUpgradeData)
    TObjectPtr<UCurrencyPrice> UpgradePrice;
    float DamageScale = 0.0f;
    float AdditionalEffect = 0.0f;
};

/// When skills unlock, and what each of their levels costs and gives.
struct FSkillData {
    DECLARE_STRUCT(FSkillData)
    std::array<int32, 5> SkillUnlockLevels{};
    std::array<FSkillUpgradeData, 60> Special1UpgradeData{};
    std::array<FSkillUpgradeData, 60> Special2UpgradeData{};
    std::array<FSkillUpgradeData, 60> Special3UpgradeData{};
    std::array<FSkillUpgradeData, 1> SuperUpgradeData{};
    std::array<FSkillUpgradeData, 5> PassiveUpgradeData{};
};

/// The numbers behind the damage and power-damage amounts that attacks name.
struct FDamageData {
    DECLARE_STRUCT(FDamageData)
    std::array<float, 14> DamageValues = {1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 10, 999999, 0};
    std::array<float, 6> PowerDamageValues = {0, 1, 2, 4, 6, 8};
};

/// One attacking class against each defending class.
struct FClassBonusesAndPenalties {
    DECLARE_STRUCT(FClassBonusesAndPenalties)
    std::array<float, 8> BonusesAndPenalties{};
};

/// The shards for each star, by EShardGrowth.
struct FShardGrowthData {
    DECLARE_STRUCT(FShardGrowthData)
    std::vector<int32> Fast;
    std::vector<int32> Normal;
    std::vector<int32> Slow;
    std::vector<int32> VerySlow;
    std::vector<int32> Extreme;
};

/// The price of reaching each star, by card tier.
struct FPromotionPriceData {
    DECLARE_STRUCT(FPromotionPriceData)
    std::vector<TObjectPtr<UCurrencyPrice>> SilverPromotionPrices;
    std::vector<TObjectPtr<UCurrencyPrice>> GoldPromotionPrices;
    TObjectPtr<UCurrencyPrice> CurrencyPrice;
    std::vector<TObjectPtr<UCurrencyPrice>> LegendaryPromotionPrices;
};

struct FXPConsumableAmount {
    DECLARE_STRUCT(FXPConsumableAmount)
    int32 NormalAmount = 0;
    int32 AmountWhenClassMatches = 0;
};

struct FGlobalThreatCalculationVariables {
    DECLARE_STRUCT(FGlobalThreatCalculationVariables)
    float AttackWeight = 1.0f;
    float HealthWeight = 1.0f;
    float Special1Weight = 1.0f;
    float Special2Weight = 1.0f;
    float Special3Weight = 1.0f;
    float SuperMoveWeight = 1.0f;
    float PassiveWeight = 1.0f;
    float TwoPersonTeamHighThreatWeight = 1.25f;
    float TwoPersonTeamLowThreatWeight = 0.75f;
    float TeamHighestThreatWeight = 1.5f;
    float TeamSecondHighestThreatWeight = 0.85f;
    float TeamThirdAndLowerThreatWeight = 0.65f;
};

/// One phase of a fight, with its own power generation.
struct FPowerEscalation {
    DECLARE_STRUCT(FPowerEscalation)
    float PhaseDuration = 0.0f;
    float PlayerPowerGenScale = 0.0f;
    float AIPowerGenScale = 0.0f;
};

/// The caps and tables that hold for every character.
struct FCharacterGlobalData {
    DECLARE_STRUCT(FCharacterGlobalData)
    float AttackToPercentDamageIncrease = 0.01f;
    float AttackToPercentHealIncrease = 0.01f;
    std::array<int32, 5> MaxSkillLevel = {60, 60, 60, 5, 1};
    int32 MaxCharacterCardLevel = 60;
    int32 MaxCharacterCardStarRating = 5;
    int32 MaxNumberOfSupersPerMatch = 1;
    float DefenseMinCap = 0.0f;
    float DefenseMaxCap = 0.9f;
    FRegenRate HealthRegenRateCap = {.Active = 1.0f, .Inactive = 1.0f};
    float CriticalHitChanceCap = 200.0f;
    float CritMultiplierCap = 200.0f;
    float CritResistanceCap = 200.0f;
    float LethalAttackChanceCap = 200.0f;
    float LethalAttackMultiplierCap = 200.0f;
    float LethalAttackResistanceCap = 200.0f;
    float StunResistanceCap = 200.0f;
    float FastAttackChanceCap = 200.0f;
    float NumFastAttackHitsCap = 20.0f;
    float BlockReductionMinCap = 0.9f;
    float BlockReductionMaxCap = 0.9f;
    float TagInPowerBonus = 1.0f;
    float ComboCounterMultiplier = 0.1f;
    std::array<FClassBonusesAndPenalties, 8> ClassesBonusesAndPenalties{};
    std::vector<int32> RequiredXpToNextCharacterLevel;
    std::vector<FStarRatingStatScalars> StarRatingStatTable;
    FShardGrowthData ShardGrowthTables;
    FPromotionPriceData PromotionPriceTables;
    std::array<FXPConsumableAmount, 6> XPConsumableAmounts = {
        {{100, 200}, {300, 600}, {750, 1500}, {1500, 3000}, {4000, 8000}, {10000, 20000}}};
    FGlobalThreatCalculationVariables ThreatCalculation;
    float DefaultPowerRegenRate = 0.25f;
    float SpecialUniversalCooldown = 2.0f;
    float StunUniversalCooldownFactor = 1.5f;
    std::vector<FPowerEscalation> PowerEscalations;
};
