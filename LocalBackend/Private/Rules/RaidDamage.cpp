#include "Rules/RaidDamage.h"

namespace {

/// A raid fight has no clock in the game; it ends when one side is down. None is counted as lasting longer than this.
constexpr double RaidFightTimeLimitSeconds = 300.0;
/// A normal blow deals at most a tenth of the attack, and no more than four land in a second.
constexpr double BlowsPerSecondShare = 4 * 0.10;
/// The hardest single blow, a super's, as a share of the attack: ten times the hardest normal blow.
constexpr double StrongestBlowShare = 1.0;
/// Gear, talents, passives and perks, which the game adds to the definitions, at most double the attack.
constexpr double BonusAllowance = 2.0;

/// The attack that a fighter strikes with at its best, a critical hit with every bonus.
double BestAttack(const FJsonValue& Fighter) {
    return Fighter["Attack"].AsNumber() * std::max(Fighter["CritMultiplier"].AsNumber(1.0), 1.0) * BonusAllowance;
}

}  // namespace

int64 MostRaidDamage(const FJsonArray& Fighters, int64 EnemyHealthLeft) {
    double InTime = 0.0;
    double StrongestBlow = 0.0;
    for (const FJsonValue& Fighter : Fighters) {
        const double Attack = BestAttack(Fighter);
        InTime += Attack * (BlowsPerSecondShare * RaidFightTimeLimitSeconds + StrongestBlowShare);
        StrongestBlow = std::max(StrongestBlow, Attack * StrongestBlowShare);
    }
    return int64(std::min(InTime, double(std::max<int64>(EnemyHealthLeft, 0)) + StrongestBlow));
}
