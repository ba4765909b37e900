/*
 * Lists for reflection the fields of the character, skill, talent and balancing records, and
 * answers two questions about them: which effects a talent has at a rarity, and whether a
 * character can be collected. Both answers are computed from the record's own fields on each call,
 * with nothing cached.
 */
#include "Profile/Records/CharacterData.h"

#include "Core/Containers.h"
#include "Effects/CharacterEffectDefinition.h"
#include "GameConstants.h"
#include "Store/Price.h"

REFLECT(UCharacterSkill) {
    FIELDS(AssetLegend, uniqueKey, PowerCost, Effects);
}

REFLECT(UTalent) {
    // The four effect lists run parallel to the rarities; GetEffects picks one of them, so a
    // further rarity needs a list here and an entry there.
    FIELDS(uniqueKey, MinSlotIndex, CommonEffects, RareEffects, EpicEffects, LegendaryEffects);
}

REFLECT(FStarRatingStatScalars) {
    FIELDS(baseAttackScalar, baseHealthScalar, critScalar, lethalScalar, defenseScalar, attackScalarScalar,
           healthScalarScalar);
}

REFLECT(FGearSet) {
    FIELDS(TwoPieceEffect, ThreePieceEffect, FivePieceEffect);
}

REFLECT(FCharacterBaseStats) {
    // SkillNames and Skills belong together slot by slot: the names come with the record, and
    // LinkSkills sets the matching pointers once the skills have been converted too.
    FIELDS(uniqueKey, Enabled, BaseCharacterType, CharacterTier, Attack, Health, HealthRegenRate, StartingStarLevel,
           AttackScalar, HealthScalar, Defense, Class, ShardGrowth, FastAttackPct, NumFastAttackHits, CriticalHitPct,
           CritMultiplier, CritResistance, LethalAttackPct, LethalAttackMultiplier, LethalAttackResistance,
           StunResistance, NormalAttackBlockReduction, NormalAttackPerfectBlockReduction, SpecialAttackBlockReduction,
           SpecialAttackPerfectBlockReduction, SkillNames, Skills, AIDefNames, ThreatValueTraitsMultiplier,
           OverrideGlobalStarRatingStats, StarRatingStatTable, CharacterTags, MaxConsecutiveSwipes,
           MaxNumberOfCombosAfterSwipe, GearSet);
}

REFLECT(FTalentData) {
    FIELDS(Rarity, PurchasePrice, RerollPrice);
}

REFLECT(FSkillUpgradeData) {
    FIELDS(UpgradePrice, DamageScale, AdditionalEffect);
}

REFLECT(FSkillData) {
    FIELDS(SkillUnlockLevels, Special1UpgradeData, Special2UpgradeData, Special3UpgradeData, SuperUpgradeData,
           PassiveUpgradeData);
}

REFLECT(FDamageData) {
    FIELDS(DamageValues, PowerDamageValues);
}

REFLECT(FClassBonusesAndPenalties) {
    FIELDS(BonusesAndPenalties);
}

REFLECT(FShardGrowthData) {
    FIELDS(Fast, Normal, Slow, VerySlow, Extreme);
}

REFLECT(FPromotionPriceData) {
    FIELDS(SilverPromotionPrices, GoldPromotionPrices, CurrencyPrice, LegendaryPromotionPrices);
}

REFLECT(FXPConsumableAmount) {
    FIELDS(NormalAmount, AmountWhenClassMatches);
}

REFLECT(FGlobalThreatCalculationVariables) {
    FIELDS(AttackWeight, HealthWeight, Special1Weight, Special2Weight, Special3Weight, SuperMoveWeight, PassiveWeight,
           TwoPersonTeamHighThreatWeight, TwoPersonTeamLowThreatWeight, TeamHighestThreatWeight,
           TeamSecondHighestThreatWeight, TeamThirdAndLowerThreatWeight);
}

REFLECT(FPowerEscalation) {
    FIELDS(PhaseDuration, PlayerPowerGenScale, AIPowerGenScale);
}

REFLECT(FCharacterGlobalData) {
    FIELDS(AttackToPercentDamageIncrease, AttackToPercentHealIncrease, MaxSkillLevel, MaxCharacterCardLevel,
           MaxCharacterCardStarRating, MaxNumberOfSupersPerMatch, DefenseMinCap, DefenseMaxCap, HealthRegenRateCap,
           CriticalHitChanceCap, CritMultiplierCap, CritResistanceCap, LethalAttackChanceCap, LethalAttackMultiplierCap,
           LethalAttackResistanceCap, StunResistanceCap, FastAttackChanceCap, NumFastAttackHitsCap,
           BlockReductionMinCap, BlockReductionMaxCap, TagInPowerBonus, ComboCounterMultiplier,
           ClassesBonusesAndPenalties, RequiredXpToNextCharacterLevel, StarRatingStatTable, ShardGrowthTables,
           PromotionPriceTables, XPConsumableAmounts, ThreatCalculation, DefaultPowerRegenRate,
           SpecialUniversalCooldown, StunUniversalCooldownFactor, PowerEscalations);
}

// Rarity serves as the index into the array of lists, so the order there has to follow the values
// of ETalentRarity. The array holds pointers, which spares copying the four vectors.
const std::vector<TObjectPtr<UCharacterEffectDefinition>>& UTalent::GetEffects(ETalentRarity Rarity) const {
    // Static because the method returns a reference: a local empty list would be gone by the time
    // the caller reads it. It is the fallback for a rarity without a list.
    static const std::vector<TObjectPtr<UCharacterEffectDefinition>> None;
    return *ValueAt(std::array{&CommonEffects, &RareEffects, &EpicEffects, &LegendaryEffects}, Rarity, &None);
}

bool FCharacterBaseStats::IsCollectable() const {
    // All three conditions must hold: a character that is enabled and playable is still left out
    // when its tags include Boss.
    return Enabled && IsPlayable(BaseCharacterType) && !HasElement(CharacterTags, BodyTag::Boss);
}
