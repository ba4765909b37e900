/*
 * Each modifier here gives one buff to every affected fighter. As the fight starts, the base goes
 * through those fighters, TBuffModifier adds the buff to each, and Configure then passes on the
 * modifier's settings. ApplyToCharacter is final in the template, so Configure is the one step of
 * this path that a subclass supplies. The fields must be filled before the fight starts, because
 * they are read when the buff is added. Several modifiers share a buff type and differ only in
 * their kind, their fields and their Configure.
 */
#pragma once

#include "Effects/Buffs/DefenseBuffs.h"
#include "Effects/Buffs/HealthBuffs.h"
#include "Effects/Buffs/OffenseBuffs.h"
#include "Effects/Buffs/OnHitBuffs.h"
#include "Effects/Buffs/StatBuffs.h"
#include "Effects/DisablingBuffs.h"
#include "Effects/Modifiers/BuffModifier.h"

// The fight modifiers that work through a buff. An empty list of attack types stands for all.

// ---- Stats

class UFightModifier_AttackBonus : public TBuffModifier<EFightModifierType::AttackBonus, UBuff_StatBoost> {
    // The declared parent is UFightModifierBase rather than the direct C++ base, because
    // TBuffModifier has no class declaration of its own. The same holds for every modifier below.
    DECLARE_CLASS(UFightModifier_AttackBonus, UFightModifierBase)
public:
    float AttackBonus = 0.0f;

protected:
    // Called once for each affected fighter with that fighter's buff. It is const, so whatever
    // differs between fighters belongs in the buff and not in the modifier.
    void Configure(UBuff_StatBoost& Buff) const override;
};

// Adds the same type of buff as the attack bonus, but under its own class name as the source,
// which keeps the two apart. Two modifiers of one class would share a source name.
class UFightModifier_DefenseBonus : public TBuffModifier<EFightModifierType::DefenseBonus, UBuff_StatBoost> {
    DECLARE_CLASS(UFightModifier_DefenseBonus, UFightModifierBase)
public:
    float DefenseBonus = 0.0f;

protected:
    void Configure(UBuff_StatBoost& Buff) const override;
};

// Like the attack and defense bonuses this is a stat boost, so Configure has to name the stat as
// well as the amount.
class UFightModifier_CritChanceBonus : public TBuffModifier<EFightModifierType::CritChanceBonus, UBuff_StatBoost> {
    DECLARE_CLASS(UFightModifier_CritChanceBonus, UFightModifierBase)
public:
    float CritChanceBonus = 0.0f;

protected:
    void Configure(UBuff_StatBoost& Buff) const override;
};

class UFightModifier_FastAttackChanceBonus
    : public TBuffModifier<EFightModifierType::FastAttackChanceBonus, UBuff_StatBoost> {
    DECLARE_CLASS(UFightModifier_FastAttackChanceBonus, UFightModifierBase)
public:
    float FastAttackChanceBonus = 0.0f;

protected:
    void Configure(UBuff_StatBoost& Buff) const override;
};

class UFightModifier_LethalAttackChanceBonus
    : public TBuffModifier<EFightModifierType::LethalAttackChanceBonus, UBuff_StatBoost> {
    DECLARE_CLASS(UFightModifier_LethalAttackChanceBonus, UFightModifierBase)
public:
    float LethalAttackChanceBonus = 0.0f;

protected:
    void Configure(UBuff_StatBoost& Buff) const override;
};

// Uses a buff of its own and not UBuff_StatBoost: the multiplier concerns how hard a critical hit
// lands, the chance bonus how often one happens.
class UFightModifier_CritMultiplierBonus
    : public TBuffModifier<EFightModifierType::CritMultiplierBonus, UBuff_CritDamageMultiplier> {
    DECLARE_CLASS(UFightModifier_CritMultiplierBonus, UFightModifierBase)
public:
    float CritMultiplierBonus = 0.0f;

protected:
    void Configure(UBuff_CritDamageMultiplier& Buff) const override;
};

class UFightModifier_LethalAttackMultiplierBonus
    : public TBuffModifier<EFightModifierType::LethalAttackMultiplierBonus, UBuff_LethalDamageMultiplier> {
    DECLARE_CLASS(UFightModifier_LethalAttackMultiplierBonus, UFightModifierBase)
public:
    float LethalAttackMultiplierBonus = 0.0f;

protected:
    void Configure(UBuff_LethalDamageMultiplier& Buff) const override;
};

// ---- Damage

class UFightModifier_Damage : public TBuffModifier<EFightModifierType::Damage, UBuff_Damage> {
    DECLARE_CLASS(UFightModifier_Damage, UFightModifierBase)
public:
    // Left empty, this widens the modifier to all attacks; it does not switch it off.
    std::vector<ECombatAttackType> AttacksBuffed;
    float DamagePercentIncrease = 0.0f;

protected:
    void Configure(UBuff_Damage& Buff) const override;
};

/// The affected fighters deal less.
class UFightModifier_DamageReduction : public TBuffModifier<EFightModifierType::DamageReduction, UBuff_Damage> {
    DECLARE_CLASS(UFightModifier_DamageReduction, UFightModifierBase)
public:
    // UBuff_Damage also serves the modifiers that raise damage, so it falls to Configure to make
    // this amount a loss.
    float DamageReductionPercent = 0.0f;
    std::vector<ECombatAttackType> AttacksDebuffed;

protected:
    void Configure(UBuff_Damage& Buff) const override;
};

// Has no list of attack types to fill in; the limit to projectiles has to come from Configure.
class UFightModifier_ProjectileDamage : public TBuffModifier<EFightModifierType::ProjectileDamage, UBuff_Damage> {
    DECLARE_CLASS(UFightModifier_ProjectileDamage, UFightModifierBase)
public:
    float ProjectileDamagePercentIncrease = 0.0f;

protected:
    void Configure(UBuff_Damage& Buff) const override;
};

class UFightModifier_DOTDamage : public TBuffModifier<EFightModifierType::DOTDamage, UBuff_Damage> {
    DECLARE_CLASS(UFightModifier_DOTDamage, UFightModifierBase)
public:
    float DOTDamagePercentIncrease = 0.0f;

protected:
    void Configure(UBuff_Damage& Buff) const override;
};

class UFightModifier_SplashDamage : public TBuffModifier<EFightModifierType::SplashDamage, UBuff_DamageAllOnAttack> {
    DECLARE_CLASS(UFightModifier_SplashDamage, UFightModifierBase)
public:
    // Unlike most chances and amounts here, this and the share below start above zero, so a splash
    // modifier works without any settings. At a share of 0.25 a hit for 200 splashes 50.
    float SplashChance = 1.0f;
    float SplashPercent = 0.25f;
    std::vector<ECombatAttackType> AttacksAffected;

protected:
    void Configure(UBuff_DamageAllOnAttack& Buff) const override;
};

// The enumerator is spelled ApplyDotOnCrit and the class ApplyDOTOnCrit, which matters to a search
// that respects case.
class UFightModifier_ApplyDOTOnCrit
    : public TBuffModifier<EFightModifierType::ApplyDotOnCrit, UBuff_ApplyDOTOnEnemyHit> {
    DECLARE_CLASS(UFightModifier_ApplyDOTOnCrit, UFightModifierBase)
public:
    // Describes what the enemy suffers, whereas Duration limits the buff on the fighter who deals
    // it.
    float Damage = 0.0f;
    /// How long the buff lasts; 0 for the whole fight.
    float Duration = 0.0f;

protected:
    void Configure(UBuff_ApplyDOTOnEnemyHit& Buff) const override;
};

// ---- Health and protection

class UFightModifier_LifeSteal : public TBuffModifier<EFightModifierType::LifeSteal, UBuff_DamageDoneToHealth> {
    DECLARE_CLASS(UFightModifier_LifeSteal, UFightModifierBase)
public:
    float PercentDamageToHealth = 0.0f;
    // Starts at 0, where SplashChance starts at 1, so a battle that sets only the percentage
    // leaves the chance at 0.
    float ChanceToTrigger = 0.0f;

protected:
    void Configure(UBuff_DamageDoneToHealth& Buff) const override;
};

class UFightModifier_HealthRegen : public TBuffModifier<EFightModifierType::HealthRegen, UBuff_HealthRegen> {
    DECLARE_CLASS(UFightModifier_HealthRegen, UFightModifierBase)
public:
    // The default adds nothing to the active rate and 0.005 to the inactive one. Designated
    // initializers must follow the order in which FRegenRate declares its fields.
    FRegenRate AdditionalHealthRegenRate{.Active = 0.0f, .Inactive = 0.005f};

protected:
    void Configure(UBuff_HealthRegen& Buff) const override;
};

class UFightModifier_NegateUnderThreshold
    : public TBuffModifier<EFightModifierType::NegateUnderThreshold, UBuff_NegateDamage> {
    DECLARE_CLASS(UFightModifier_NegateUnderThreshold, UFightModifierBase)
public:
    float DamageThreshold = 0.0f;

protected:
    void Configure(UBuff_NegateDamage& Buff) const override;
};

// The buff goes to the fighter who resists, so WhoIsAffected has to select the side that suffers
// the damage, not the side that causes it. This also goes for the two resistances below.
class UFightModifier_DOTResistance : public TBuffModifier<EFightModifierType::DOTResistance, UBuff_DOTResistance> {
    DECLARE_CLASS(UFightModifier_DOTResistance, UFightModifierBase)
public:
    float DOTResistance = 0.0f;

protected:
    void Configure(UBuff_DOTResistance& Buff) const override;
};

class UFightModifier_LethalAttackResistance
    : public TBuffModifier<EFightModifierType::LethalAttackResistance, UBuff_LethalResistance> {
    DECLARE_CLASS(UFightModifier_LethalAttackResistance, UFightModifierBase)
public:
    float LethalResistance = 0.0f;

protected:
    void Configure(UBuff_LethalResistance& Buff) const override;
};

class UFightModifier_CritResistance : public TBuffModifier<EFightModifierType::CritResistance, UBuff_CritResistance> {
    DECLARE_CLASS(UFightModifier_CritResistance, UFightModifierBase)
public:
    float CritResistance = 0.0f;

protected:
    void Configure(UBuff_CritResistance& Buff) const override;
};

// ---- Stuns and disabled attacks

class UFightModifier_StunChanceIncrease
    : public TBuffModifier<EFightModifierType::StunChanceIncrease, UBuff_StunChance> {
    DECLARE_CLASS(UFightModifier_StunChanceIncrease, UFightModifierBase)
public:
    float StunChanceIncrease = 0.0f;
    // Narrows the chance to certain attacks; the duration modifier below offers no such choice.
    std::vector<ECombatAttackType> AttackTypes;

protected:
    void Configure(UBuff_StunChance& Buff) const override;
};

class UFightModifier_StunDurationIncrease
    : public TBuffModifier<EFightModifierType::StunDurationIncrease, UBuff_StunDuration> {
    DECLARE_CLASS(UFightModifier_StunDurationIncrease, UFightModifierBase)
public:
    float StunDurationIncrease = 0.0f;

protected:
    void Configure(UBuff_StunDuration& Buff) const override;
};

// No field mentions the stun, so the condition has to be set in Configure. Without it this would
// act like UFightModifier_Damage with an empty list.
class UFightModifier_IncreasedDamageToStunnedEnemy
    : public TBuffModifier<EFightModifierType::IncreasedDamageToStunnedEnemy, UBuff_Damage> {
    DECLARE_CLASS(UFightModifier_IncreasedDamageToStunnedEnemy, UFightModifierBase)
public:
    float DamagePercentIncrease = 0.0f;

protected:
    void Configure(UBuff_Damage& Buff) const override;
};

// The only modifier in this group with no settings: a battle either has it or not. It uses
// UBuff_CritChance, not the stat boost behind the general chance bonus.
class UFightModifier_CritStunnedEnemy : public TBuffModifier<EFightModifierType::CritStunnedEnemy, UBuff_CritChance> {
    DECLARE_CLASS(UFightModifier_CritStunnedEnemy, UFightModifierBase)
protected:
    void Configure(UBuff_CritChance& Buff) const override;
};

// The buff sits on the attacker and runs an action on the enemy it hits; MakeAddDOTAction builds
// such an action from the two fields below.
class UFightModifier_AddDOTToStunnedEnemy
    : public TBuffModifier<EFightModifierType::AddDOTToStunnedEnemy, UBuff_PerformActionOnEnemyHit> {
    DECLARE_CLASS(UFightModifier_AddDOTToStunnedEnemy, UFightModifierBase)
public:
    float DOTDamage = 0.0f;
    // Runs anew from the latest hit and does not add up: with 5 seconds, hits at 0 and at 2
    // seconds end the effect at 7, not at 10.
    float DOTDuration = 0.0f;

protected:
    void Configure(UBuff_PerformActionOnEnemyHit& Buff) const override;
};

class UFightModifier_DisableAttacksOnStunnedEnemy
    : public TBuffModifier<EFightModifierType::DisableAttacksOnStunnedEnemy, UBuff_PerformActionOnEnemyHit> {
    DECLARE_CLASS(UFightModifier_DisableAttacksOnStunnedEnemy, UFightModifierBase)
public:
    // How long the enemy goes without the attacks, counted again from each further hit. It does
    // not limit the buff on the attacker.
    float Duration = 0.0f;
    std::vector<ECombatAttackType> AttacksDisabled;

protected:
    void Configure(UBuff_PerformActionOnEnemyHit& Buff) const override;
    // The text rows are "DisableAttacksOnEnemyStunned_Name" and
    // "DisableAttacksOnEnemyStunned_Desc", whose wording differs from the enumerator
    // DisableAttacksOnStunnedEnemy. Without this override the default key would be looked up and
    // miss them.
    FString GetTextKey() const override { return "DisableAttacksOnEnemyStunned"; }
};

/// With ChooseRandom each fighter loses one special of its own draw instead.
class UFightModifier_DisableSpecials : public TBuffModifier<EFightModifierType::DisableSpecials, UBuff_DisableAttacks> {
    DECLARE_CLASS(UFightModifier_DisableSpecials, UFightModifierBase)
public:
    std::vector<ECombatAttackType> SpecialsDisabled;
    // Configure runs separately for each fighter, which is what lets two teammates lose different
    // specials.
    bool ChooseRandom = false;

protected:
    void Configure(UBuff_DisableAttacks& Buff) const override;
};
