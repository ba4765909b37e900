#include "Rules/RaidDamage.h"

#include "Rules/Battles.h"
#include "Rules/Player.h"

// A hit deals a value of the damage table times the attack, in hundredths, and the hardest value that a fighter can
// strike with, a normal blow's, a special's or a super's, is 10; a skill's level scales its blows as the game data's
// skill tables say. The quickest chains of the move sets land a blow every 0.3 s, so four in a second is more than any
// fighter lands. So a fighter deals at most four of its hardest blows a second, and the team at most what its three
// fighters deal at once: one is in the ring, one may assist, and what the third left burning goes on hurting.

namespace {

/// The hardest blow of the damage table, as a share of the attack.
constexpr double HardestBlowShare = 10 * 0.01;
/// More blows than any fighter lands in a second.
constexpr double BlowsPerSecond = 4.0;
/// The last blow may run past the enemy's health: a super's, counted whole as the attack itself.
constexpr double LastBlowShare = 1.0;
/// Gear, talents, passives, perks and the class table, which the game adds to the definitions. A fighter at the top of
/// the roster, with all of them, strikes up to three times what this leaves it (a lethal special); the bound still
/// holds its honest report, for it counts all three fighters striking at once, where one is in the ring, and the last
/// blow as the whole best attack.
constexpr double BonusAllowance = 2.0;

/// The attack that a fighter strikes with at its best, a critical hit with every bonus.
double BestAttack(const FJsonValue& Fighter) {
    return Fighter["Attack"].AsNumber() * std::max(Fighter["CritMultiplier"].AsNumber(1.0), 1.0) * BonusAllowance;
}

/// How much the fighter's most trained skill adds to its blows: 1 for none.
double SkillScale(FCall& Call, const FJsonValue& Fighter) {
    static constexpr const char* Tables[] = {"Special1UpgradeData", "Special2UpgradeData", "Special3UpgradeData",
                                             "PassiveUpgradeData", "SuperUpgradeData"};
    const FJsonValue& Skills = Call.Data("GameData.Global")["Skills"];
    const FJsonArray& Levels = Fighter["SpecialAbilityLevels"].AsArray();
    double Most = 0.0;
    for (size_t Slot = 0; Slot < std::min(Levels.size(), std::size(Tables)); ++Slot) {
        const int64 Level = Levels[Slot].AsInteger(1);
        Most = std::max(Most, ElementAt(Skills[Tables[Slot]], Level - 1)["DamageScale"].AsNumber());
    }
    return 1.0 + Most;
}

}  // namespace

FRaidDamageBound FRaidDamageBound::For(FCall& Call, const FJsonArray& Fighters, int64 EnemyHealthLeft) {
    double PerSecond = 0.0;
    double LastBlow = 0.0;
    for (const FJsonValue& Fighter : Fighters) {
        const double Attack = BestAttack(Fighter);
        PerSecond += Attack * SkillScale(Call, Fighter) * HardestBlowShare * BlowsPerSecond;
        LastBlow = std::max(LastBlow, Attack * LastBlowShare);
    }
    return {PerSecond, int64(double(std::max<int64>(EnemyHealthLeft, 0)) + LastBlow)};
}

int64 FRaidDamageBound::MostAfter(FTimespan Fought) const {
    const double Seconds = std::clamp(Fought.GetTotalSeconds(), 0.0, LongestFight.GetTotalSeconds());
    return std::min(int64(PerSecond * Seconds), Ceiling);
}
