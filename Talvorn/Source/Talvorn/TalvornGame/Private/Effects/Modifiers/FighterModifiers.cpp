/*
 * Turns the reflected fields of each modifier into the settings of a buff. Configure is handed the
 * buff and only writes to it; adding it to a fighter is not done here. Since Configure is const,
 * one modifier can set up several buffs in turn. Modifiers that share a buff type differ in the
 * field they write or in the filter they set: attack types, damage type, or stunned enemies only.
 */
#include "Effects/Modifiers/FighterModifiers.h"

#include "Core/Random.h"

REFLECT(UFightModifier_AttackBonus) {
    FIELDS(AttackBonus);
}

void UFightModifier_AttackBonus::Configure(UBuff_StatBoost& Buff) const {
    // Five modifiers share this buff type and each writes a single field of it, so the other
    // fields keep whatever they held.
    Buff.Attack = AttackBonus;
}

REFLECT(UFightModifier_DefenseBonus) {
    FIELDS(DefenseBonus);
}

void UFightModifier_DefenseBonus::Configure(UBuff_StatBoost& Buff) const {
    Buff.AdditionalDefense = DefenseBonus;
}

REFLECT(UFightModifier_CritChanceBonus) {
    FIELDS(CritChanceBonus);
}

void UFightModifier_CritChanceBonus::Configure(UBuff_StatBoost& Buff) const {
    Buff.AdditionalCriticalHitChance = CritChanceBonus;
}

REFLECT(UFightModifier_FastAttackChanceBonus) {
    FIELDS(FastAttackChanceBonus);
}

void UFightModifier_FastAttackChanceBonus::Configure(UBuff_StatBoost& Buff) const {
    Buff.AdditionalFastAttackChance = FastAttackChanceBonus;
}

REFLECT(UFightModifier_LethalAttackChanceBonus) {
    FIELDS(LethalAttackChanceBonus);
}

void UFightModifier_LethalAttackChanceBonus::Configure(UBuff_StatBoost& Buff) const {
    Buff.AdditionalLethalAttackChance = LethalAttackChanceBonus;
}

REFLECT(UFightModifier_CritMultiplierBonus) {
    FIELDS(CritMultiplierBonus);
}

void UFightModifier_CritMultiplierBonus::Configure(UBuff_CritDamageMultiplier& Buff) const {
    Buff.SetBuffValue(CritMultiplierBonus);
}

REFLECT(UFightModifier_LethalAttackMultiplierBonus) {
    FIELDS(LethalAttackMultiplierBonus);
}

void UFightModifier_LethalAttackMultiplierBonus::Configure(UBuff_LethalDamageMultiplier& Buff) const {
    Buff.SetBuffValue(LethalAttackMultiplierBonus);
}

REFLECT(UFightModifier_Damage) {
    FIELDS(AttacksBuffed, DamagePercentIncrease);
}

void UFightModifier_Damage::Configure(UBuff_Damage& Buff) const {
    Buff.SetBuffValue(DamagePercentIncrease);
    Buff.AddSpecificAttackTypes(AttacksBuffed);
}

REFLECT(UFightModifier_DamageReduction) {
    FIELDS(DamageReductionPercent, AttacksDebuffed);
}

void UFightModifier_DamageReduction::Configure(UBuff_Damage& Buff) const {
    // Reduction is a damage buff with a negative value: a field of 0.2 is passed on as -0.2. The
    // field itself must therefore be positive to lower the damage.
    Buff.SetBuffValue(-DamageReductionPercent);
    Buff.AddSpecificAttackTypes(AttacksDebuffed);
}

REFLECT(UFightModifier_ProjectileDamage) {
    FIELDS(ProjectileDamagePercentIncrease);
}

void UFightModifier_ProjectileDamage::Configure(UBuff_Damage& Buff) const {
    Buff.SetBuffValue(ProjectileDamagePercentIncrease);
    // The filter goes by damage type, so this modifier needs no list of attacks. The one for
    // damage over time differs only in the class it passes.
    Buff.AddSpecificDamageType(UDamageTypeProjectile::StaticClass());
}

REFLECT(UFightModifier_DOTDamage) {
    FIELDS(DOTDamagePercentIncrease);
}

void UFightModifier_DOTDamage::Configure(UBuff_Damage& Buff) const {
    Buff.SetBuffValue(DOTDamagePercentIncrease);
    Buff.AddSpecificDamageType(UDamageTypeDOT::StaticClass());
}

REFLECT(UFightModifier_SplashDamage) {
    FIELDS(SplashChance, SplashPercent, AttacksAffected);
}

void UFightModifier_SplashDamage::Configure(UBuff_DamageAllOnAttack& Buff) const {
    // The buff's value is the chance of a splash here, not its strength; the share of damage dealt
    // to the others has a setter of its own.
    Buff.SetBuffValue(SplashChance);
    Buff.SetPercentageDamageToOthers(SplashPercent);
    Buff.AddSpecificAttackTypes(AttacksAffected);
}

REFLECT(UFightModifier_ApplyDOTOnCrit) {
    FIELDS(Damage, Duration);
}

void UFightModifier_ApplyDOTOnCrit::Configure(UBuff_ApplyDOTOnEnemyHit& Buff) const {
    Buff.SetOnlyCrits(true);
    // A burn may be critical itself: were its damage let in, each burn would light the next.
    Buff.ExcludeSpecificDamageType(UDamageTypeDOT::StaticClass());
    Buff.Damage = Damage;
    // The modifier's time is the buff's: each damage over time it adds has none, and lands whole on the next frame.
    Buff.SetDuration(Duration);
}

REFLECT(UFightModifier_LifeSteal) {
    FIELDS(PercentDamageToHealth, ChanceToTrigger);
}

void UFightModifier_LifeSteal::Configure(UBuff_DamageDoneToHealth& Buff) const {
    // As with the splash, the size of the effect and the chance are set apart: the share turned
    // into health goes here, and the buff's value is the chance to trigger.
    Buff.SetPercentageToHealth(PercentDamageToHealth);
    Buff.SetBuffValue(ChanceToTrigger);
}

REFLECT(UFightModifier_HealthRegen) {
    FIELDS(AdditionalHealthRegenRate);
}

void UFightModifier_HealthRegen::Configure(UBuff_HealthRegen& Buff) const {
    Buff.FlatRate = AdditionalHealthRegenRate;
}

REFLECT(UFightModifier_NegateUnderThreshold) {
    FIELDS(DamageThreshold);
}

void UFightModifier_NegateUnderThreshold::Configure(UBuff_NegateDamage& Buff) const {
    Buff.DamageThreshold = DamageThreshold;
}

REFLECT(UFightModifier_DOTResistance) {
    FIELDS(DOTResistance);
}

void UFightModifier_DOTResistance::Configure(UBuff_DOTResistance& Buff) const {
    Buff.SetBuffValue(DOTResistance);
}

REFLECT(UFightModifier_LethalAttackResistance) {
    FIELDS(LethalResistance);
}

void UFightModifier_LethalAttackResistance::Configure(UBuff_LethalResistance& Buff) const {
    Buff.SetBuffValue(LethalResistance);
}

REFLECT(UFightModifier_CritResistance) {
    FIELDS(CritResistance);
}

void UFightModifier_CritResistance::Configure(UBuff_CritResistance& Buff) const {
    Buff.SetBuffValue(CritResistance);
}

REFLECT(UFightModifier_StunChanceIncrease) {
    FIELDS(StunChanceIncrease, AttackTypes);
}

void UFightModifier_StunChanceIncrease::Configure(UBuff_StunChance& Buff) const {
    Buff.SetBuffValue(StunChanceIncrease);
    // Tells the buff not to treat its value as percent-based. No other modifier here touches this
    // setting.
    Buff.SetIsPercentBased(false);
    Buff.AddSpecificAttackTypes(AttackTypes);
}

REFLECT(UFightModifier_StunDurationIncrease) {
    FIELDS(StunDurationIncrease);
}

void UFightModifier_StunDurationIncrease::Configure(UBuff_StunDuration& Buff) const {
    Buff.SetBuffValue(StunDurationIncrease);
}

REFLECT(UFightModifier_IncreasedDamageToStunnedEnemy) {
    FIELDS(DamagePercentIncrease);
}

void UFightModifier_IncreasedDamageToStunnedEnemy::Configure(UBuff_Damage& Buff) const {
    Buff.SetBuffValue(DamagePercentIncrease);
    // This condition is what sets the modifier apart from a plain damage bonus, which uses the
    // same buff and the same value setter.
    Buff.SetOnlyAgainstStunnedEnemy(true);
}

REFLECT(UFightModifier_CritStunnedEnemy) {}

void UFightModifier_CritStunnedEnemy::Configure(UBuff_CritChance& Buff) const {
    // The value is fixed in code, which is why this modifier has no fields. The condition on the
    // next line keeps it from reaching hits on enemies who are not stunned.
    Buff.SetBuffValue(1.0f);
    Buff.SetOnlyAgainstStunnedEnemy(true);
}

REFLECT(UFightModifier_AddDOTToStunnedEnemy) {
    FIELDS(DOTDamage, DOTDuration);
}

void UFightModifier_AddDOTToStunnedEnemy::Configure(UBuff_PerformActionOnEnemyHit& Buff) const {
    Buff.SetOnlyAgainstStunnedEnemy(true);
    // The action holds copies of both numbers, so it does not refer back to this modifier when a
    // hit lands later.
    Buff.Action = MakeAddDOTAction(DOTDamage, DOTDuration);
}

REFLECT(UFightModifier_DisableAttacksOnStunnedEnemy) {
    FIELDS(Duration, AttacksDisabled);
}

void UFightModifier_DisableAttacksOnStunnedEnemy::Configure(UBuff_PerformActionOnEnemyHit& Buff) const {
    Buff.SetOnlyAgainstStunnedEnemy(true);
    // The list is copied into the action as well, so changing AttacksDisabled afterwards does not
    // reach buffs already configured.
    Buff.Action = MakeDisableAttacksAction(AttacksDisabled, Duration);
}

REFLECT(UFightModifier_DisableSpecials) {
    FIELDS(SpecialsDisabled, ChooseRandom);
}

void UFightModifier_DisableSpecials::Configure(UBuff_DisableAttacks& Buff) const {
    using enum ECombatAttackType;
    constexpr std::array Specials{SpecialAttack1, SpecialAttack2, SpecialAttack3, SuperMove};
    // With ChooseRandom set, SpecialsDisabled is ignored and one of the four entries is taken by
    // an index from 0 to 3. The draw is made in each call, so two buffs configured from the same
    // modifier can disable different specials.
    Buff.AddAttacksToDisable(ChooseRandom ? std::vector{Specials[RandRange(0, Specials.size() - 1)]}
                                          : SpecialsDisabled);
}
