// The numbers that a hit is worked out from: the fighter's own, plus its buffs', within the game data's caps.

#include "BuffQueries.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/DamageTypes.h"
#include "Core/Containers.h"

namespace {

using FBuff = UBuffComponent;

// Floor for the result of GetNormalAttackSpeedScale, so slowing buffs can't bring the attack rate
// to zero or make it negative.
constexpr float MinAttackSpeedScale = 0.1f;

/// Fast attacks and defense are matters of close combat.
bool IsMelee(const FCombatDamageEvent& Event) {
    // Either test is enough: a normal attack counts whatever its damage type. The class is
    // compared for equality, so a type derived from UDamageTypeMelee doesn't match by that route.
    // GetFastAttackChance and GetDefense both depend on this answer.
    return Event.AttackType == ECombatAttackType::NormalAttack ||
           Event.DamageTypeClass == UDamageTypeMelee::StaticClass();
}

// The lookup has a direction: the attacker's class picks the row and the victim's class the entry
// in it, so swapping the arguments may give another number. An attacker class without a row gives
// zero, meaning neither bonus nor penalty.
float GetClassBonus(const ACombatCharacter& Attacker, const ACombatCharacter& Victim) {
    const auto* Row = FindAt(Attacker.GetGlobalData().ClassesBonusesAndPenalties, Attacker.CharacterClass);
    return Row ? ValueAt(Row->BonusesAndPenalties, Victim.CharacterClass) : 0.0f;
}

}  // namespace

// Attacks that use no ability slot give nullopt, which the callers below turn into level 0 or a
// multiplier of 0. A new special attack type needs a case here, or it will count as having no
// ability.
std::optional<ESpecialAbilities> GetAbilityOfAttack(ECombatAttackType Type) {
    switch (Type) {
        case ECombatAttackType::SpecialAttack1: return ESpecialAbilities::SPECIAL1;
        case ECombatAttackType::SpecialAttack2: return ESpecialAbilities::SPECIAL2;
        case ECombatAttackType::SpecialAttack3: return ESpecialAbilities::SPECIAL3;
        case ECombatAttackType::SuperMove: return ESpecialAbilities::SUPER;
        default: return std::nullopt;
    }
}

// Caches the buff bonuses that don't depend on a particular hit. The fields are overwritten, not
// added to, so calling this twice doesn't stack anything, but they stay stale after a buff change
// until it runs again. Bonuses that need the hit are asked for in the getters below and added on
// top. The Additional fields for multipliers and resistances aren't refreshed here.
void ACombatCharacter::RecalculateBuffStats() {
    AdditionalAttack = SumBuffBonus(*this, Attack, &FBuff::GetAttackPercent, &FBuff::GetAttackFlat);
    AdditionalDefense = SumBuffBonus(*this, Defense, &FBuff::GetDefensePercent, &FBuff::GetDefenseFlat);
    AdditionalCriticalHitChance =
        SumBuffBonus(*this, CriticalHitChance, &FBuff::GetCritChancePercent, &FBuff::GetCritChanceFlat);
    AdditionalLethalAttackChance =
        SumBuffBonus(*this, LethalAttackChance, &FBuff::GetLethalChancePercent, &FBuff::GetLethalChanceFlat);
    AdditionalFastAttackChance =
        SumBuffBonus(*this, FastAttackChance, &FBuff::GetFastAttackPercent, &FBuff::GetFastAttackFlat);

    // Cut to whole hits after each buff, so two halves make none.
    AdditionalFastAttackHits = 0;
    // Because of the cut at each step, the order of the buffs can matter. Extras of 1.5 and 1.5
    // give 1, then 2.5 cut to 2, not 3. Extras of 1 then -0.5 end at 0, while -0.5 then 1 end at
    // 1.
    ForEachActiveBuff(*this, [&](FBuff& Buff) {
        AdditionalFastAttackHits = TruncToInt(AdditionalFastAttackHits + Buff.GetExtraFastAttackHits());
    });
}

// Turns attack points into a fraction of damage. With an attack of 250 and 0.002 per point, the
// result is 0.5.
float ACombatCharacter::GetAttackDamageScale() const {
    return GetAttack() * GetGlobalData().AttackToPercentDamageIncrease;
}

float ACombatCharacter::GetNormalAttackSpeedScale() const {
    // Modifiers are added together before the floor applies: -0.3 and -0.2 give 0.5, while a sum
    // of -0.95 gives 0.05, which is raised to 0.1.
    return std::max(1.0f + SumBuffs(*this, &FBuff::GetRateModifier), MinAttackSpeedScale);
}

bool ACombatCharacter::HasClassAdvantageOverEnemy() const {
    const ACombatCharacter* Enemy = GetEnemyCharacter();
    // Penalties, a zero bonus and rounding noise up to CombatEpsilon are no advantage. This reads
    // the plain table value, so the class damage buffs counted in GetClassDamageModifier don't
    // change the answer.
    return Enemy && GetClassBonus(*this, *Enemy) > CombatEpsilon;
}

// ---- Abilities

void ACombatCharacter::SetAbilityLevel(ESpecialAbilities Slot, int32 AbilityLevel) {
    // The level and its damage scale are stored together so that they can't drift apart; change a
    // level through here, not in SpecialAbilityLevels alone. Without a library the scale is 0,
    // which adds nothing to the damage.
    const UCharacterLibrary* Library = GetCharacterLibrary();
    SpecialAbilityLevels[Slot] = AbilityLevel;
    SpecialAbilityDamageScales[Slot] = Library ? Library->GetSkillDamageScale(Slot, AbilityLevel) : 0.0f;
}

int32 ACombatCharacter::GetAbilityLevel(ESpecialAbilities Index) const {
    return SpecialAbilityLevels.Get(Index);
}

int32 ACombatCharacter::GetAbilityLevelOfAttack(ECombatAttackType Type) const {
    const std::optional<ESpecialAbilities> Ability = GetAbilityOfAttack(Type);
    return Ability ? GetAbilityLevel(*Ability) : 0;
}

// This is the part added on top of 1, not a whole factor, so 0 means no extra damage.
// GetCurrentSpecialScale adds the 1.
float ACombatCharacter::GetSpecialDamageMultiplier(ECombatAttackType Type) const {
    const std::optional<ESpecialAbilities> Ability = GetAbilityOfAttack(Type);
    return Ability ? SpecialAbilityDamageScales.Get(*Ability) : 0.0f;
}

float ACombatCharacter::GetSpecialEscalationScale(ECombatAttackType Type) const {
    return IsSpecialOrSuper(Type) ? SpecialEscalationScale : 1.0f;
}

// A damage scale of 0.5 with an escalation of 1.2 gives 1.5 * 1.2 = 1.8. A normal attack has no
// ability, so its first factor is 1.
float ACombatCharacter::GetCurrentSpecialScale() const {
    const ECombatAttackType Type = GetCurrentAttackType();
    return (1.0f + GetSpecialDamageMultiplier(Type)) * GetSpecialEscalationScale(Type);
}

// ---- As the attacker

float ACombatCharacter::GetCritChance(const FCombatHit& Hit) const {
    // Damage that can't crit is settled before any buff or cap is looked at. GetLethalChance obeys
    // the same flag.
    if (Hit.Event.GetDamageType().CanNotCrit) return 0.0f;

    // The buffs are handed the fighter's own chance as their base, without the cached bonus, so
    // percentages don't compound on earlier buffs.
    const float Bonus =
        SumBuffBonus(*this, CriticalHitChance, &FBuff::GetCritChancePercentB, &FBuff::GetCritChanceFlatB, Hit);
    // The cap applies to the whole sum. With 0.2 of its own, 0.1 cached and 0.15 for this hit, the
    // 0.45 is cut to 0.4 if that is the cap.
    return Clamp(CriticalHitChance + AdditionalCriticalHitChance + Bonus, 0.0f, GetGlobalData().CriticalHitChanceCap);
}

float ACombatCharacter::GetCritMultiplier(const FCombatHit& Hit) const {
    const float Bonus = SumBuffs(*this, &FBuff::GetCritMultiplier, Hit);
    return Clamp(CritMultiplier + AdditionalCritMultiplier + Bonus, 0.0f, GetGlobalData().CritMultiplierCap);
}

float ACombatCharacter::GetLethalChance(const FCombatHit& Hit) const {
    if (Hit.Event.GetDamageType().CanNotCrit) return 0.0f;

    const float Bonus =
        SumBuffBonus(*this, LethalAttackChance, &FBuff::GetLethalChancePercentB, &FBuff::GetLethalChanceFlatB, Hit);
    return Clamp(LethalAttackChance + AdditionalLethalAttackChance + Bonus, 0.0f,
                 GetGlobalData().LethalAttackChanceCap);
}

float ACombatCharacter::GetLethalMultiplier(const FCombatHit& Hit) const {
    // Lethal multiplier buffs are told just the attack type, while those in GetCritMultiplier see
    // the whole hit.
    const float Bonus = SumBuffs(*this, &FBuff::GetLethalMultiplier, Hit.Event.AttackType);
    return Clamp(LethalAttackMultiplier + AdditionalLethalAttackMultiplier + Bonus, 0.0f,
                 GetGlobalData().LethalAttackMultiplierCap);
}

float ACombatCharacter::GetFastAttackChance(const FCombatHit& Hit) const {
    // Ranged and other non-melee hits get no fast attack chance, whatever the buffs say.
    if (!IsMelee(Hit.Event)) return 0.0f;

    const float Bonus =
        SumBuffBonus(*this, FastAttackChance, &FBuff::GetFastAttackChancePercent, &FBuff::GetFastAttackChanceFlat, Hit);
    return Clamp(FastAttackChance + AdditionalFastAttackChance + Bonus, 0.0f, GetGlobalData().FastAttackChanceCap);
}

float ACombatCharacter::GetFastAttackHitCount(const FCombatHit& Hit) const {
    const float Bonus = SumBuffs(*this, &FBuff::GetFastAttackHitBonus, Hit);
    // The bonus for this hit isn't cut to a whole number, unlike the cached one: 2 + 1 + 0.5
    // returns 3.5, if the cap allows it.
    return Clamp(Bonus + NumFastAttackHits + AdditionalFastAttackHits, 0.0f, GetGlobalData().NumFastAttackHitsCap);
}

float ACombatCharacter::GetStunChance(const FCombatHit& Hit) const {
    // No cap or floor is applied here, so the caller may get a value outside 0 to 1.
    return StunChance + SumBuffBonus(*this, StunChance, &FBuff::GetStunChancePercent, &FBuff::GetStunChanceFlat, Hit);
}

float ACombatCharacter::GetStunDurationBonus(const FCombatHit& Hit) const {
    return SumBuffs(*this, &FBuff::GetStunDurationBonus, Hit);
}

// The percentage buffs scale the class bonus, and the flat ones are added unscaled. With a flat
// 0.05, a percentage of 0.2 and a class bonus of 0.1, the result is 0.05 + 0.1 * 1.2 = 0.17. A
// penalty is scaled too: -0.1 gives -0.07.
float ACombatCharacter::GetClassDamageModifier(const ACombatCharacter& Victim) const {
    const float Scale = 1.0f + SumBuffs(*this, &FBuff::GetClassDamagePercent);
    return SumBuffs(*this, &FBuff::GetClassDamageFlat) + GetClassBonus(*this, Victim) * Scale;
}

float ACombatCharacter::GetDefensePenetration(const FCombatHit& Hit) const {
    return SumBuffs(*this, &FBuff::GetDefenseReduction, Hit);
}

float ACombatCharacter::GetPowerDrainMultiplier(const FCombatHit& Hit) const {
    // The 1 makes this a whole factor, so a fighter without such buffs leaves the drain unchanged.
    return 1.0f + SumBuffs(*this, &FBuff::GetPowerDrainBoost, Hit);
}

bool ACombatCharacter::CanMakeHitUnblockable(const FCombatHit& Hit) const {
    // One agreeing buff is enough. The victim's counterpart is ResistsUnblockable.
    return AnyBuff(*this, &FBuff::MakesUnblockable, Hit);
}

// ---- As the victim

bool ACombatCharacter::IsCritPreventedByBuff(const FCombatHit& Hit) const {
    return AnyBuff(*this, &FBuff::IsCritImmune, Hit.Event.AttackType);
}

// The victim's own, cached and per-hit resistance are added and then held between 0 and the cap,
// so negative buffs can remove the resistance but not turn it into a bonus for the attacker.
float ACombatCharacter::GetCritResistance(const FCombatHit& Hit) const {
    const float Bonus = SumBuffs(*this, &FBuff::GetCritResistance, Hit.Event.AttackType);
    return Clamp(CritResistance + AdditionalCritResistance + Bonus, 0.0f, GetGlobalData().CritResistanceCap);
}

float ACombatCharacter::GetCritDamageReduction(const FCombatHit& Hit) const {
    // A plain sum of the victim's buffs, with no base stat and no cap.
    return SumBuffs(*this, &FBuff::GetVictimCritMultiplier, Hit.Event.AttackType);
}

bool ACombatCharacter::IsLethalPreventedByBuff(const FCombatHit& Hit) const {
    return AnyBuff(*this, &FBuff::IsLethalImmune, Hit.Event.AttackType);
}

float ACombatCharacter::GetLethalResistance(const FCombatHit& Hit) const {
    const float Bonus = SumBuffs(*this, &FBuff::GetLethalResistance, Hit.Event.AttackType);
    return Clamp(LethalAttackResistance + AdditionalLethalAttackResistance + Bonus, 0.0f,
                 GetGlobalData().LethalAttackResistanceCap);
}

float ACombatCharacter::GetLethalDamageReduction(const FCombatHit& Hit) const {
    return SumBuffs(*this, &FBuff::GetVictimLethalMultiplier, Hit.Event.AttackType);
}

float ACombatCharacter::GetStunResistance(const FCombatHit& Hit) const {
    const float Bonus = SumBuffs(*this, &FBuff::GetResistance, Hit, EResistanceKind::Stun);
    return Clamp(StunResistance + Bonus, 0.0f, GetGlobalData().StunResistanceCap);
}

float ACombatCharacter::GetDOTResistance(const FCombatHit& Hit) const {
    return StunResistance + SumBuffs(*this, &FBuff::GetResistance, Hit, EResistanceKind::DOT);
}

float ACombatCharacter::GetPowerDrainResistance(const FCombatHit& Hit) const {
    // An unresistable event skips the buffs altogether. For other events the drain resistance
    // comes from buffs alone.
    return Hit.Event.Unresistable ? 0.0f : SumBuffs(*this, &FBuff::GetResistance, Hit, EResistanceKind::PowerDrain);
}

float ACombatCharacter::GetDefense(const FCombatHit& Hit) const {
    // Defense is added up for melee hits alone. Other hits keep 0 but still pass through the
    // clamp, so a minimum cap above 0 would raise them as well.
    float Total = 0.0f;
    if (IsMelee(Hit.Event)) {
        Total = Defense + AdditionalDefense +
                SumBuffBonus(*this, Defense, &FBuff::GetDefensePercentB, &FBuff::GetDefenseFlatB, Hit);
    }
    // The lower bound comes from the game data and not from a fixed 0, so a negative minimum cap
    // lets debuffs push defense below zero.
    return Clamp(Total, GetGlobalData().DefenseMinCap, GetGlobalData().DefenseMaxCap);
}

float ACombatCharacter::GetUnhittableChance(const FCombatHit& Hit) const {
    return SumBuffs(*this, &FBuff::GetUnhittableChance, Hit);
}

bool ACombatCharacter::ResistsUnblockable(const FCombatHit& Hit) const {
    // The script is asked last, and just when no buff has already given immunity.
    return AnyBuff(*this, &FBuff::IsUnblockableImmune, Hit) || ScriptIsUnblockableImmune();
}
