/*
 * Builds fighter definitions from the character data for the player's team, a lent team and the
 * opponents. All of them go through Define, which works out the stats from level and stars; each
 * caller then adds its own skill levels and behaviour. Opponents also take extra attack and health
 * from the battle's entry for the difficulty.
 */
#include "Rules/Fighters.h"

#include "Rules/Player.h"

namespace {

// The order matters: a name's position here picks the entry of a character's AIDefNames.
constexpr std::array AIDifficulties{"VeryEasy", "Easy", "Medium", "Hard", "VeryHard", "Expert"};

/// The base stats that a fighter has under the same name, whatever its level.
constexpr std::array FixedStats{"BaseCharacterType",
                                "CharacterTier",
                                "HealthRegenRate",
                                "CritMultiplier",
                                "CritResistance",
                                "LethalAttackMultiplier",
                                "LethalAttackResistance",
                                "StunResistance",
                                "NumFastAttackHits",
                                "NormalAttackBlockReduction",
                                "NormalAttackPerfectBlockReduction",
                                "SpecialAttackBlockReduction",
                                "SpecialAttackPerfectBlockReduction",
                                "CharacterTags",
                                "MaxConsecutiveSwipes",
                                "MaxNumberOfCombosAfterSwipe"};

const FJsonValue& BaseStatsOf(FCall& Call, const FString& Id) {
    return FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id);
}

// Attack and Health grow with the level, while the other scaled stats depend on the stars alone.
// FastAttackPct is taken as it is.
FJsonObject Define(FCall& Call, const FString& Id, int64 Level, int64 Stars) {
    const FJsonValue& Base = BaseStatsOf(Call, Id);
    // Stars count from 1 and the table's rows from 0.
    const FJsonValue& Scale =
        ElementAt(Call.Data("GameData.Global")["CharacterData"]["StarRatingStatTable"], Stars - 1);
    // A scalar that the row lacks counts as 1 and leaves the base stat unchanged.
    const auto Scaled = [&](const char* Stat, const char* Scalar) {
        return Base[Stat].AsNumber() * Scale[Scalar].AsNumber(1);
    };
    // The level is multiplied in whole, so level 1 already has one step of growth. With 100 at the
    // start and 7.5 a level, level 5 gives 137.5, cut to 137; the fraction is dropped only after
    // the sum.
    const auto Grown = [&](double AtStart, double PerLevel) { return static_cast<int64>(AtStart + Level * PerLevel); };

    FJsonObject Fighter{
        {"CharacterType", Id},
        {"CharacterClass", Base["Class"]},
        {"Level", Level},
        {"StarRating", Stars},
        {"Attack", Grown(Scaled("Attack", "baseAttackScalar"), Scaled("AttackScalar", "attackScalarScalar"))},
        {"Health", Grown(Scaled("Health", "baseHealthScalar"), Scaled("HealthScalar", "healthScalarScalar"))},
        {"CriticalHitChance", Scaled("CriticalHitPct", "critScalar")},
        {"LethalAttackChance", Scaled("LethalAttackPct", "lethalScalar")},
        {"Defense", Scaled("Defense", "defenseScalar")},
        {"FastAttackChance", Base["FastAttackPct"].AsNumber()},
    };
    // A stat that the character lacks is left out of the definition instead of being sent as null.
    for (const char* Stat : FixedStats) {
        if (!Base[Stat].IsNull()) Fighter.Set(Stat, Base[Stat]);
    }
    return Fighter;
}

// Level, stars and skill levels that the difficulty's entry does not give count as 1.
FJsonObject DefineOpponent(FCall& Call, const FJsonValue& Entry, int64 Difficulty) {
    const FString& Id = Entry["AICharacterID"].AsString();
    const FJsonValue& Levels = ElementAt(Entry["AILevelsPerDifficulty"], Difficulty);
    FJsonObject Fighter = Define(Call, Id, Levels["CharacterLevel"].AsInteger(1), Levels["StarRating"].AsInteger(1));
    // The additions come after scaling, so neither stars nor level multiply them.
    for (const FString Stat : {"Attack", "Health"}) {
        Fighter.Set(Stat, Fighter[Stat].AsInteger() + Levels["Additional" + Stat].AsInteger());
    }

    FJsonArray SkillLevels;
    // The list carries no names, so its order is what tells the skills apart: three specials, the
    // passive, then the super move.
    for (const char* Skill : {"Special1Level", "Special2Level", "Special3Level", "PassiveLevel", "SuperMoveLevel"}) {
        SkillLevels.push_back(Levels[Skill].AsInteger(1));
    }
    // "Hard" is at position 3 and takes the fourth name of AIDefNames. A name not in the list
    // gives 6, one past the last.
    const int64 Rank = std::ranges::find(AIDifficulties, Levels["AIDifficulty"].AsString()) - AIDifficulties.begin();
    const FString& Behavior = ElementAt(BaseStatsOf(Call, Id)["AIDefNames"], Rank).AsString();
    Fighter.Set("SpecialAbilityLevels", SkillLevels);
    Fighter.Set("AIBehaviorDefinition", FindRecord(Call.Data("GameData.AIBehaviors"), "uniqueKey", Behavior));
    Fighter.Set("TeamAffiliation", "Opponent");
    return Fighter;
}

}  // namespace

FJsonObject DefineFighter(FCall& Call, const FString& Id, int64 Level, int64 Stars) {
    return Define(Call, Id, Level, Stars);
}

FJsonArray DefinePlayerTeam(FCall& Call, const FJsonArray& Members) {
    FJsonArray Team;
    for (const FJsonValue& Member : Members) {
        // Level, stars, experience and special levels come from the player's own record of the
        // character; the request names only who fights.
        const FDocument Record = CharacterOf(Call, Member.AsString());
        FJsonObject Fighter = Define(Call, Member.AsString(), Record["level"].Int(), Record["starRating"].Int());
        Fighter.Set("XP", Record["curXP"]);
        Fighter.Set("SpecialAbilityLevels", Record["specialLevels"]);
        Fighter.Set("AIBehaviorDefinition", Call.Data("GameData.Global")["PlayerAutoPlayBehaviorDefinition"]);
        Team.push_back(std::move(Fighter));
    }
    return Team;
}

FJsonArray DefineLentTeam(FCall& Call, const FJsonValue& Members) {
    FJsonArray Team;
    for (const FJsonValue& Member : Members.AsArray()) {
        FJsonObject Fighter = Define(Call, Member["CharacterID"].AsString(), Member["Level"].AsInteger(1),
                                     Member["StarRating"].AsInteger(1));
        // Five ones, one for each skill that an opponent's list holds.
        Fighter.Set("SpecialAbilityLevels", FJsonArray(5, FJsonValue(int64{1})));
        Fighter.Set("AIBehaviorDefinition", Call.Data("GameData.Global")["PlayerAutoPlayBehaviorDefinition"]);
        Team.push_back(std::move(Fighter));
    }
    return Team;
}

FJsonArray DefineOpponents(FCall& Call, const FJsonValue& Battle, int64 Difficulty) {
    FJsonArray Team;
    for (const FJsonValue& Entry : Battle["AI"].AsArray()) {
        // Entries marked OnlyHeroic join from difficulty 1 up.
        if (Difficulty == 0 && Entry["OnlyHeroic"].AsBool()) continue;
        // The entry is defined once and copied, so a NumberToSpawn of 3 adds three identical
        // fighters; without a number it adds one.
        Team.insert(Team.end(), Entry["NumberToSpawn"].AsInteger(1), DefineOpponent(Call, Entry, Difficulty));
    }
    return Team;
}
