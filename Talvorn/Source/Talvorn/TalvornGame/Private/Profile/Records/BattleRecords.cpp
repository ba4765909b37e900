/*
 * Turns a battle's definition, which covers all difficulties, into the data for one of them.
 * MakeBattleData copies what the difficulties share, picks the entry at DifficultyIndex from the
 * lists that vary, and calls MakeBattleAIOpponent for each opponent. That in turn takes levels
 * from the definition and base stats from the character library. The rest lists the fields of the
 * requirement, definition and result types for reflection.
 */
#include "Profile/Records/BattleRecords.h"

#include "Catalogue/CharacterLibrary.h"
#include "Core/Containers.h"
#include "Effects/FightModifierBase.h"

REFLECT(FBaseRequirement) {
    FIELDS(RequirementType);
}

REFLECT(FCharacterTypeRequirement) {
    FIELDS(CharacterType);
}

REFLECT(FBaseCharacterRequirement) {
    FIELDS(BaseCharacterType);
}

REFLECT(FCardTierRequirement) {
    FIELDS(CardTier);
}

REFLECT(FCardClassRequirement) {
    FIELDS(CardClass);
}

REFLECT(FCharacterTagRequirement) {
    FIELDS(CharacterTag);
}

REFLECT(FBattleRequirementData) {
    FIELDS(CharacterTypeRequirements, BaseCharacterRequirements, CardTierRequirements, CardClassRequirements,
           CharacterTagRequirements);
}

REFLECT(FBattleAILevelsDefinition) {
    FIELDS(CharacterLevel, StarRating, Special1Level, Special2Level, Special3Level, SuperMoveLevel, PassiveLevel,
           AdditionalAttack, AdditionalHealth, AIDifficulty);
}

REFLECT(FBattleAIDefinition) {
    FIELDS(AICharacterID, GearSetID, NumberToSpawn, IsBoss, OnlyHeroic, AILevelsPerDifficulty, SwapBehaviorOverride);
}

REFLECT(FBattleDataPerDifficultyDefinition) {
    FIELDS(SimOnlyXpConsumables, FirstTimeRewardTableID, RepeatRewardTableID, Modifiers);
}

REFLECT(FBattleDataDefinition) {
    FIELDS(MapName, BattleType, TitleTextKey, DescTextKey, MenuIcon, AcceptsSimTickets, Repeatable,
           BattleDataPerDifficulty);
}

REFLECT(FBattleDefinition) {
    FIELDS(BattleName, AI, BattleData, CharacterXP, AccountXP, EnergyCost, PrefightMovie, PostfightMovie,
           BattleRequirements);
}

REFLECT(FAIDataBase) {
    FIELDS(AdditionalAttack, AdditionalHealth, StarRating, Special1Level, Special2Level, Special3Level, SuperMoveLevel,
           PassiveLevel, CharacterLevel, IsBoss);
}

REFLECT(FAIData) {
    FIELDS(AICharacterID, AIDefName);
}

REFLECT(FBattleData) {
    FIELDS(BattleName, MapName, BattleType, TitleTextKey, DescTextKey, MenuIcon, AcceptsSimTickets, Repeatable,
           BattleRequirements, CharacterXP, AccountXP, EnergyCost, AI, FirstTimeRewardTableID, RepeatRewardTableID,
           Modifiers);
}

namespace {

// Pulls an index outside the array to the closest end: with three entries, 5 gives the last and -1
// the first. The array needs at least one entry, since the upper bound is its size less one. The
// result refers into the array and must not outlive it.
template <class TArray>
const auto& NearestEntry(const TArray& Array, int32 Index) {
    return Array[std::clamp(Index, 0, static_cast<int32>(Array.size()) - 1)];
}

}  // namespace

FAIData MakeBattleAIOpponent(const FBattleAIDefinition& Definition, int32 DifficultyIndex,
                             const UCharacterLibrary* Library) {
    const FCharacterBaseStats& BaseStats = Library->GetCharacterBaseStats(Definition.AICharacterID);
    // An opponent with fewer level entries than the battle has difficulties keeps its last entry
    // for the higher ones: with two entries, DifficultyIndex 3 uses the second.
    const FBattleAILevelsDefinition& Levels = NearestEntry(Definition.AILevelsPerDifficulty, DifficultyIndex);

    FAIData Opponent;
    Opponent.AdditionalAttack = static_cast<float>(Levels.AdditionalAttack);
    Opponent.AdditionalHealth = static_cast<float>(Levels.AdditionalHealth);
    Opponent.StarRating = Levels.StarRating;
    Opponent.Special1Level = Levels.Special1Level;
    Opponent.Special2Level = Levels.Special2Level;
    Opponent.Special3Level = Levels.Special3Level;
    Opponent.SuperMoveLevel = Levels.SuperMoveLevel;
    Opponent.PassiveLevel = Levels.PassiveLevel;
    Opponent.CharacterLevel = Levels.CharacterLevel;
    Opponent.IsBoss = Definition.IsBoss;
    Opponent.AICharacterID = Definition.AICharacterID;
    // Chosen in two steps: DifficultyIndex picked the levels, and their AIDifficulty now picks the
    // name. The difficulty of the battle and that of the AI can therefore differ. A character with
    // fewer names than that gets its last one.
    Opponent.AIDefName = NearestEntry(BaseStats.AIDefNames, EnumIndex(Levels.AIDifficulty));
    Opponent.GearSetID = Definition.GearSetID;
    return Opponent;
}

// DifficultyIndex counts from 0 and is used for every list that varies: with CharacterXP of 10, 20
// and 30, index 1 gives 20. Library is passed on to look up the opponents.
FBattleData MakeBattleData(const FBattleDefinition& Definition, int32 DifficultyIndex,
                           const UCharacterLibrary* Library) {
    const FBattleDataDefinition& Display = Definition.BattleData;
    // Held by value, so the three fields read from it below do not depend on how long ValueAt's
    // result lives.
    const FBattleDataPerDifficultyDefinition PerDifficulty = ValueAt(Display.BattleDataPerDifficulty, DifficultyIndex);

    FBattleData Battle{
        .BattleName = Definition.BattleName,
        .MapName = Display.MapName,
        .BattleType = Display.BattleType,
        .TitleTextKey = Display.TitleTextKey,
        .DescTextKey = Display.DescTextKey,
        .MenuIcon = Display.MenuIcon,
        .AcceptsSimTickets = Display.AcceptsSimTickets,
        .Repeatable = Display.Repeatable,
        .BattleRequirements = ValueAt(Definition.BattleRequirements, DifficultyIndex),
        .CharacterXP = ValueAt(Definition.CharacterXP, DifficultyIndex),
        .AccountXP = ValueAt(Definition.AccountXP, DifficultyIndex),
        .EnergyCost = ValueAt(Definition.EnergyCost, DifficultyIndex),
        .FirstTimeRewardTableID = PerDifficulty.FirstTimeRewardTableID,
        .RepeatRewardTableID = PerDifficulty.RepeatRewardTableID,
        .Modifiers = PerDifficulty.Modifiers,
    };
    for (const FBattleAIDefinition& Opponent : Definition.AI) {
        // One opponent is added for each entry of the definition, in the same order.
        Battle.AI.push_back(MakeBattleAIOpponent(Opponent, DifficultyIndex, Library));
    }
    return Battle;
}
