/*
 * Estimates how strong fighters and teams are and picks arena opponents of similar strength.
 * EstimateFighterThreat makes one number of a fighter's stats and skill levels, and
 * CombineTeamThreat weighs those of a team together. PickOpponents takes such a team threat, draws
 * by the dice within the band around it and fills up with the nearest teams outside.
 */
#include "Rules/Matchmaking.h"

#include <cmath>

#include "Rules/Fighters.h"
#include "Rules/Player.h"

namespace {

const FJsonValue& Weights(FCall& Call) {
    return Call.Data("GameData.Global")["CharacterData"]["ThreatCalculation"];
}

/// How far apart two threats are, as a ratio, so that a team twice as strong is as far as one half as strong.
double Distance(int64 Threat, int64 Other) {
    // Against a threat of 100, both 200 and 50 are about 0.69 away. Raising both sides to at least
    // 1 avoids a division by zero and the logarithm of zero.
    return std::abs(std::log(double(std::max<int64>(Other, 1)) / double(std::max<int64>(Threat, 1))));
}

}  // namespace

int64 EstimateFighterThreat(FCall& Call, const FString& Id, const FJsonValue& Record) {
    // A record with zero stars is weighed as having one.
    const int64 Stars = std::max<int64>(1, Record["starRating"].AsInteger(1));
    const FJsonObject Fighter = DefineFighter(Call, Id, Record["level"].AsInteger(1), Stars);
    const FJsonValue& Weight = Weights(Call);
    const auto Stat = [&](const char* Name) { return Fighter[Name].AsNumber(); };

    // At its base a fighter has no defence of its own and one hit to a fast attack.
    const double Attack = Stat("Attack") * Weight["AttackWeight"].AsNumber(1);
    // With a weighted attack of 100, critical hits of 0.1 at 1.5, a fast attack chance of 0.2 and
    // lethal attacks of 0.1 at 2, this is 100 * (0.15 + 1 + 0.2 + 0.1) = 145.
    const double Offense =
        Attack * (Stat("CriticalHitChance") * Stat("CritMultiplier") + 1.0 + Stat("FastAttackChance") +
                  Stat("LethalAttackChance") * Stat("LethalAttackMultiplier") * 0.5);
    // In the order of the record's specialLevels: three specials, the passive, the super move.
    const char* const SkillWeights[] = {"Special1Weight", "Special2Weight", "Special3Weight", "PassiveWeight",
                                        "SuperMoveWeight"};
    double Skills = 0;
    for (size_t Skill = 0; Skill < std::size(SkillWeights); ++Skill) {
        // A skill at level 0 adds nothing; each level adds the weighted attack once more, times
        // the skill's weight.
        Skills += Attack * Weight[SkillWeights[Skill]].AsNumber(1) *
                  double(ElementAt(Record["specialLevels"], int64(Skill)).AsInteger());
    }
    const double Survival = Stat("Health") * Weight["HealthWeight"].AsNumber(1);
    const double Traits =
        FindRecord(Call.Data("GameData.Characters"), "uniqueKey", Id)["ThreatValueTraitsMultiplier"].AsNumber(1);
    return int64(Traits * (Offense + Skills + Survival));
}

int64 CombineTeamThreat(FCall& Call, std::vector<int64> Threats) {
    // The weights go by rank, so the strongest must come first, whatever order the team was listed
    // in.
    std::ranges::sort(Threats, std::greater());
    if (Threats.size() == 1) return Threats.front();
    const FJsonValue& Weight = Weights(Call);
    const auto WeightOf = [&](size_t Rank) {
        if (Threats.size() == 2) {
            return Rank == 0 ? Weight["TwoPersonTeamHighThreatWeight"].AsNumber(1.25)
                             : Weight["TwoPersonTeamLowThreatWeight"].AsNumber(0.75);
        }
        if (Rank == 0) return Weight["TeamHighestThreatWeight"].AsNumber(1.5);
        return Rank == 1 ? Weight["TeamSecondHighestThreatWeight"].AsNumber(0.85)
                         : Weight["TeamThirdAndLowerThreatWeight"].AsNumber(0.65);
    };
    int64 Total = 0;
    // By the default weights, 300, 200 and 100 give 450 + 170 + 65 = 685, and 300 and 200 alone
    // give 375 + 150 = 525. An empty team comes to 0.
    for (size_t Rank = 0; Rank < Threats.size(); ++Rank) Total += int64(double(Threats[Rank]) * WeightOf(Rank));
    return Total;
}

int64 EstimatePlayerTeamThreat(FCall& Call, const FJsonArray& MemberIds) {
    std::vector<int64> Threats;
    for (const FJsonValue& Member : MemberIds) {
        Threats.push_back(EstimateFighterThreat(Call, Member.AsString(), CharacterOf(Call, Member.AsString()).Get()));
    }
    return CombineTeamThreat(Call, std::move(Threats));
}

FThreatBand GetMatchmakingBand(int64 Threat) {
    // Multiplying before dividing loses less to rounding: 5 gives a lower bound of 10 / 3 = 3. A
    // threat of 900 gives 600 to 1350.
    return {.Low = Threat * 2 / 3, .High = Threat * 3 / 2};
}

std::vector<size_t> PickOpponents(FCall& Call, int64 Threat, const std::vector<int64>& Candidates, size_t Count) {
    const FThreatBand Band = GetMatchmakingBand(Threat);
    std::vector<size_t> InBand;
    std::vector<size_t> Outside;
    for (size_t Place = 0; Place < Candidates.size(); ++Place) {
        (Band.Contains(Candidates[Place]) ? InBand : Outside).push_back(Place);
    }

    std::vector<size_t> Picked;
    while (Picked.size() < Count && !InBand.empty()) {
        const int64 Rolled = Call.Dice.Roll(0, std::ssize(InBand) - 1);
        Picked.push_back(InBand[size_t(Rolled)]);
        // Taking the drawn place out keeps the same opponent from being offered twice.
        InBand.erase(InBand.begin() + Rolled);
    }
    // For a threat of 900, a team of 1400 (ratio 1.56) comes before one of 500 (ratio 1.8).
    // Equally distant teams keep their order among the candidates.
    std::ranges::stable_sort(Outside, std::less(), [&](size_t Place) { return Distance(Threat, Candidates[Place]); });
    for (size_t Place : Outside) {
        if (Picked.size() >= Count) break;
        Picked.push_back(Place);
    }
    return Picked;
}
