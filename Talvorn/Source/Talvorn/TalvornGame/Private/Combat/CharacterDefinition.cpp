/*
 * Registers the fields of the plain data structs that describe a fighter, its gear, talents and AI
 * behaviour, and those that hold match statistics and results. There is no other logic here. The
 * structs nest by use: a match summary, for instance, carries player and opponent statistics.
 */
#include "Combat/CharacterDefinition.h"

#include "Effects/CharacterEffectDefinition.h"
#include "Profile/Records/CharacterData.h"
#include "Profile/Records/GearData.h"

REFLECT(FRegenRate) {
    // The names are passed as bare identifiers, so a member renamed in its struct has to be
    // renamed in its list too.
    FIELDS(Active, Inactive);
}

REFLECT(FAIBehaviorDefinition) {
    FIELDS(AIMinAttackDelay, AIMaxAttackDelay, AIComboChance, AIBlockChance, AIBlockChanceSpecialAttack,
           AIBlockedEnemyCounterAttackChance, AIBlockedEnemyCounterAttackDelay, AIMinMiniGamePerformance,
           AIMaxMiniGamePerformance, AIStunAttackDelayReduction, AIAttackCounterChance, AIBlockedAttackCounterChance,
           AIEnemyBackDashCounterChance, AIDashBackDefenseChance, AIProjectileCounterChance, AIPerfectBlockChance,
           uniqueKey);
}

REFLECT(FGearDefinition) {
    // The mixed capitalisation follows the members themselves and has to be kept as it is.
    FIELDS(baseGear, Level, randomEffects);
}

REFLECT(FActiveTalent) {
    FIELDS(TalentData, Rarity);
}

REFLECT(FCharacterDefinition) {
    FIELDS(CharacterType, BaseCharacterType, CharacterTier, CharacterClass, XP, Level, StarRating, SpecialAbilityLevels,
           Skills, Health, HealthRegenRate, Attack, RemainingHealth, CriticalHitChance, CritMultiplier, CritResistance,
           LethalAttackChance, LethalAttackMultiplier, LethalAttackResistance, StunResistance, FastAttackChance,
           NumFastAttackHits, NormalAttackBlockReduction, NormalAttackPerfectBlockReduction,
           SpecialAttackBlockReduction, SpecialAttackPerfectBlockReduction, Defense, AIBehaviorDefinition,
           AISwapBehaviorTypeOverride, Gear, GearSetEffects, ActiveTalents, CharacterTags, KOEndsFight,
           MaxConsecutiveSwipes, MaxNumberOfCombosAfterSwipe, TeamAffiliation);
}

REFLECT(FPlayerMatchStats) {
    FIELDS(TotalDamageTaken, TotalDamageInflicted, TotalTimeActive, TotalKnockOuts, TotalKnockedOut,
           TotalSpecial1Performed, TotalSpecial2Performed, TotalSpecial3Performed, TotalSupersPerformed,
           TotalIncomingSpecialsBlocked, TotalIncomingAttacksBlocked);
}

REFLECT(FMatchSummary) {
    // Both sides' statistics sit beside the outcome flags, so one summary describes the whole
    // match.
    FIELDS(bPlayerWon, bPlayedAndWonClash, bUsedAutoPlay, PlayerStats, OpponentStats);
}
