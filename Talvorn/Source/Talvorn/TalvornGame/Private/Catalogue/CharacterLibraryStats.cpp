// Stats and threat values. The back end works out the same numbers, so the order of the float operations matters.

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/BattleRecords.h"

#include <span>

namespace {

/// The effects that strengthen the character itself, each with the level that it works at.
class FCountedEffects {
public:
    // Gathers talents first, then each gear piece's core and random effects, then the set bonuses.
    // Sum adds in exactly this order, and float addition can round differently in another one, so
    // reordering these steps may shift a stat.
    explicit FCountedEffects(const FCharacterEffectSources& Sources) {
        for (const FActiveTalent& Talent : Sources.Talents) {
            if (Talent.TalentData) AddAll(Talent.TalentData->GetEffects(Talent.Rarity), 1);
        }
        for (const UGearCardData* Gear : Sources.Gear) {
            // A skipped card brings no effects of its own, but it still counts in Gear.size() for
            // the set bonuses below.
            if (!Gear || Gear->Level < 1) continue;
            // Gear effects work at the level of their piece, whereas talents and set bonuses are
            // entered at level 1.
            AddAll(Gear->coreEffects, Gear->Level);
            AddAll(Gear->randomEffects, Gear->Level);
        }
        // The thresholds build on each other: three pieces grant the two-piece and three-piece
        // effects, and five grant all three.
        if (Sources.Gear.size() >= 2) Add(Sources.GearSet.TwoPieceEffect, 1);
        if (Sources.Gear.size() >= 3) Add(Sources.GearSet.ThreePieceEffect, 1);
        if (Sources.Gear.size() >= 5) Add(Sources.GearSet.FivePieceEffect, 1);
    }

    // Query is a member function of the effect, so one loop serves every kind of boost, whether it
    // returns whole numbers or floats. Each result becomes a float before it is added; with no
    // effects the sum is 0.
    template <class T>
    float Sum(T (UCharacterEffectDefinition::*Query)(int32) const) const {
        float Total = 0.0f;
        for (const auto& [Effect, Level] : m_Effects) Total += static_cast<float>((Effect->*Query)(Level));
        return Total;
    }

    /// The value raised by the summed fractions, plus the summed flat bonuses.
    float Boost(float Value, auto FlatQuery, auto PercentQuery) const {
        // Percentages are added together before they multiply, and flat bonuses are not scaled by
        // them. With Value 1000, a flat 50 and percentages of 0.1 and 0.2, the result is 50 + 1.3
        // * 1000 = 1350.
        return Sum(FlatQuery) + (1.0f + Sum(PercentQuery)) * Value;
    }

private:
    void Add(const UCharacterEffectDefinition* Effect, int32 Level) {
        using enum ECharacterEffectAffects;
        // Effects aimed at anyone else don't belong in this character's stats. Null is dropped
        // here too, which is why Sum can call through the pointer without a check.
        if (Effect && (Effect->WhoIsAffected == Self || Effect->WhoIsAffected == MyTeam))
            m_Effects.emplace_back(Effect, Level);
    }

    void AddAll(std::span<const TObjectPtr<UCharacterEffectDefinition>> Effects, int32 Level) {
        for (const UCharacterEffectDefinition* Effect : Effects) Add(Effect, Level);
    }

    std::vector<std::pair<const UCharacterEffectDefinition*, int32>> m_Effects;
};

// Level counts in full, so level 1 already includes one step of growth. Base 100 with scalar 1.5,
// plus 10 per level with scalar 2 at level 5, gives 150 + 5 * 20 = 250. The fraction is cut off
// once, at the very end; the parentheses fix the order of the float operations.
int32 GrowStat(int32 Base, float BaseScalar, float PerLevel, float PerLevelScalar, int32 Level,
               float Additional = 0.0f) {
    return TruncToInt(
        Additional + (BaseScalar * static_cast<float>(Base) + static_cast<float>(Level) * (PerLevelScalar * PerLevel)));
}

}  // namespace

// Attack from level and stars alone, before ApplyStatEffects brings in talents and gear.
int32 UCharacterLibrary::CalculateAttack(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating) const {
    return MakeStartStats(BaseStats, Level, StarRating).Attack;
}

int32 UCharacterLibrary::CalculateHealth(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating) const {
    return MakeStartStats(BaseStats, Level, StarRating).Health;
}

// Stats that aren't named in the initializer keep the defaults of FCharacterCardStats. The
// additional amounts go in before GrowStat truncates, so their fractions can still tip the result
// to the next whole number.
FCharacterCardStats UCharacterLibrary::MakeStartStats(const FCharacterBaseStats& BaseStats, int32 Level,
                                                      int32 StarRating, float AdditionalAttack,
                                                      float AdditionalHealth) const {
    // The star rating scales attack, health, and the critical and lethal chances. The fast attack
    // chance and the damage multipliers are taken from the row unchanged.
    const FStarRatingStatScalars Star = GetStarRatingStatScalars(BaseStats, StarRating);
    // The row's own Defense and NumFastAttackHits stay out of it, as they do on the back end.
    return {
        .Attack = GrowStat(BaseStats.Attack, Star.baseAttackScalar, BaseStats.AttackScalar, Star.attackScalarScalar,
                           Level, AdditionalAttack),
        .CriticalHitChance = Star.critScalar * BaseStats.CriticalHitPct,
        .CritMultiplier = BaseStats.CritMultiplier,
        .FastAttackChance = BaseStats.FastAttackPct,
        .LethalAttackChance = Star.lethalScalar * BaseStats.LethalAttackPct,
        .LethalAttackMultiplier = BaseStats.LethalAttackMultiplier,
        .Health = GrowStat(BaseStats.Health, Star.baseHealthScalar, BaseStats.HealthScalar, Star.healthScalarScalar,
                           Level, AdditionalHealth),
        .ThreatValueTraitsMultiplier = BaseStats.ThreatValueTraitsMultiplier,
    };
}

std::vector<FGearRecord> UCharacterLibrary::GetEquippedGear(const UPlayerProfile* Profile, FName CharacterId) {
    return Profile ? Profile->GetEquippedGear(CharacterId) : std::vector<FGearRecord>();
}

// A null Gear means the gear that the player has equipped now; a pointer to an empty list means no
// gear at all. The two give different stats, so don't swap one for the other.
FCharacterEffectSources UCharacterLibrary::CollectStatEffects(const FCharacterRecord& Record,
                                                              const std::vector<FGearRecord>* Gear) const {
    const UTalvornGameInstance& Game = GetGameInstance();
    // CreateGearCards leaves out records without a definition, so unknown gear doesn't count
    // towards the set bonuses either.
    FCharacterEffectSources Sources{
        .Gear = Game.m_GearLibrary->CreateGearCards(Gear ? *Gear : GetEquippedGear(Game.GetPlayerProfile(), Record.ID)),
        .GearSet = GetCharacterBaseStats(Record.ID).GearSet,
        .SkillLevels = Record.specialLevels,
    };
    for (const FTalentSlot& Slot : Record.talentSlots) {
        // FCountedEffects skips a null definition, so the lookup result is stored without a check.
        if (Slot.purchased) Sources.Talents.push_back({FindTalentDefinition(Slot.talentID), Slot.rarity});
    }
    return Sources;
}

// WeighThreat reads these levels by the index of ESpecialAbilities, so the order here has to match
// that enum.
void UCharacterLibrary::CopyAISkillLevels(FCharacterEffectSources& Sources, const FAIDataBase& AI) {
    Sources.SkillLevels = {AI.Special1Level, AI.Special2Level, AI.Special3Level, AI.PassiveLevel, AI.SuperMoveLevel};
}

// Changes Stats in place and expects them fresh from MakeStartStats: a second call would boost
// values that are already boosted. Sources are filtered once, and the same list then serves all
// the stats.
void UCharacterLibrary::ApplyStatEffects(const FCharacterEffectSources& Sources, const FCharacterGlobalData& Caps,
                                         FCharacterCardStats& Stats) {
    using Effect = UCharacterEffectDefinition;
    const FCountedEffects Effects(Sources);

    // Attack and health have no cap, but they go back to whole numbers: 101 attack with a 10
    // percent boost is 111.1 and becomes 111.
    Stats.Attack = TruncToInt(
        Effects.Boost(static_cast<float>(Stats.Attack), &Effect::GetFlatAttackBoost, &Effect::GetPercentAttackBoost));
    Stats.Health = TruncToInt(
        Effects.Boost(static_cast<float>(Stats.Health), &Effect::GetFlatHealthBoost, &Effect::GetPercentHealthBoost));
    // The cap comes after the boosts. A chance of 0.4 with a flat 0.2 and 50 percent reaches 0.2 +
    // 1.5 * 0.4 = 0.8; with a cap of 0.75, the rest is lost.
    Stats.CriticalHitChance = Clamp(
        Effects.Boost(Stats.CriticalHitChance, &Effect::GetFlatCritChanceBoost, &Effect::GetPercentCritChanceBoost),
        0.0f, Caps.CriticalHitChanceCap);
    Stats.CritMultiplier =
        Clamp(Effects.Sum(&Effect::GetCritDamageBoost) + Stats.CritMultiplier, 0.0f, Caps.CritMultiplierCap);
    Stats.FastAttackChance = Clamp(Effects.Boost(Stats.FastAttackChance, &Effect::GetFlatFastAttackChanceBoost,
                                                 &Effect::GetPercentFastAttackChanceBoost),
                                   0.0f, Caps.FastAttackChanceCap);
    Stats.LethalAttackChance = Clamp(Effects.Boost(Stats.LethalAttackChance, &Effect::GetFlatLethalChanceBoost,
                                                   &Effect::GetPercentLethalChanceBoost),
                                     0.0f, Caps.LethalAttackChanceCap);
    // Unlike the chances, defense takes its lower bound from the data instead of 0. Percentages
    // scale only the defense that Stats came in with.
    Stats.Defense = Clamp(Effects.Boost(Stats.Defense, &Effect::GetFlatDefenseBoost, &Effect::GetPercentDefenseBoost),
                          Caps.DefenseMinCap, Caps.DefenseMaxCap);
    Stats.StunResistance =
        Clamp(Effects.Sum(&Effect::GetStunResistanceBoost) + Stats.StunResistance, 0.0f, Caps.StunResistanceCap);
    // Stun chance and power generation are summed without a cap.
    Stats.StunChance += Effects.Sum(&Effect::GetStunChanceBoost);
    Stats.PowerGenBonus += Effects.Sum(&Effect::GetPowerGenRateBoost);
}

// Adds up three parts, all in weighted points: normal attacks, skills and survival. Stats must
// already include the effects, while the skill levels are read from Sources.
int32 UCharacterLibrary::WeighThreat(const FCharacterCardStats& Stats, const FCharacterEffectSources& Sources) const {
    // Keeps the divisor in Survival above zero when defense reaches 1 or more; health then counts
    // at most 10,000 times.
    constexpr float SmallestDamageShare = 0.0001f;
    const FGlobalThreatCalculationVariables& Weights = GetCharacterGlobalData().ThreatCalculation;
    const auto Level = [&](ESpecialAbilities Slot) { return static_cast<float>(Sources.SkillLevels[EnumIndex(Slot)]); };
    using enum ESpecialAbilities;

    const float Attack = static_cast<float>(Stats.Attack) * Weights.AttackWeight;
    // With a weighted attack of 100, critical hits of 0.2 * 1.5, a fast attack chance of 0.1 with
    // one hit, and lethal hits of 0.1 * 3, the factor is 0.3 + 1 + 0.1 + 0.15 = 1.55, so the
    // offense is 155.
    const float Offense = Attack * (Stats.CriticalHitChance * Stats.CritMultiplier + 1.0f +
                                    Stats.FastAttackChance * (Stats.NumFastAttackHits + 1.0f) * 0.5f +
                                    Stats.LethalAttackChance * Stats.LethalAttackMultiplier * 0.5f);
    // The super move and the passive multiply by level before weight, the specials by weight
    // before level. Rounding depends on that order, so don't even it out.
    const float Skills =
        Attack * Weights.Special1Weight * Level(SPECIAL1) + Attack * Weights.Special2Weight * Level(SPECIAL2) +
        Attack * Weights.Special3Weight * Level(SPECIAL3) + Attack * Level(SUPER) * Weights.SuperMoveWeight +
        Attack * Level(PASSIVE) * Weights.PassiveWeight;
    // Defense is the share of damage that is kept off, so health is divided by what gets through:
    // at 0.5, 1000 weighted health counts as 2000.
    const float Survival =
        static_cast<float>(Stats.Health) * Weights.HealthWeight / std::max(1.0f - Stats.Defense, SmallestDamageShare);
    return TruncToInt(Stats.ThreatValueTraitsMultiplier * (Offense + Skills + Survival));
}

int32 UCharacterLibrary::CalculateThreatValue(const FCharacterBaseStats& BaseStats, int32 Level, int32 StarRating,
                                              const FCharacterEffectSources& Sources) const {
    FCharacterCardStats Stats = MakeStartStats(BaseStats, Level, StarRating);
    ApplyStatEffects(Sources, GetCharacterGlobalData(), Stats);
    return WeighThreat(Stats, Sources);
}

int32 UCharacterLibrary::CalculateCharacterThreatValue(const FCharacterRecord& Record,
                                                       const std::vector<FGearRecord>* Gear) const {
    return CalculateThreatValue(GetCharacterBaseStats(Record.ID), Record.level, Record.starRating,
                                CollectStatEffects(Record, Gear));
}

int32 UCharacterLibrary::CalculateTeamThreatValue(std::vector<int32>& ThreatValues) const {
    return CombineTeamThreatValues(ThreatValues, GetCharacterGlobalData().ThreatCalculation);
}

// Sorts the caller's list from high to low, and that order remains after the call. An empty list
// gives 0, since the loop has nothing to add.
int32 UCharacterLibrary::CombineTeamThreatValues(std::vector<int32>& ThreatValues,
                                                 const FGlobalThreatCalculationVariables& Weights) {
    std::ranges::sort(ThreatValues, std::greater());
    // A single character counts in full, without any weight.
    if (ThreatValues.size() == 1) return ThreatValues.front();

    // Rank is the position after sorting. Teams of two have their own pair of weights; in larger
    // teams everyone from the third place down shares one weight.
    const auto WeightOf = [&](size_t Rank) {
        if (ThreatValues.size() == 2)
            return Rank == 0 ? Weights.TwoPersonTeamHighThreatWeight : Weights.TwoPersonTeamLowThreatWeight;
        if (Rank == 0) return Weights.TeamHighestThreatWeight;
        return Rank == 1 ? Weights.TeamSecondHighestThreatWeight : Weights.TeamThirdAndLowerThreatWeight;
    };
    int64 Total = 0;
    for (size_t Rank = 0; Rank < ThreatValues.size(); ++Rank) {
        // Each share is truncated before it is added. Threats of 101 and 51 at a weight of 0.5
        // give 50 + 25 = 75, not the 76 that truncating the sum would give.
        Total += TruncToInt(static_cast<float>(ThreatValues[Rank]) * WeightOf(Rank));
    }
    // The sum is kept in 64 bits so that large threats can't wrap around before this clamp.
    return static_cast<int32>(std::clamp<int64>(Total, INT32_MIN, INT32_MAX));
}
