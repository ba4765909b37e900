#pragma once

#include "Combat/CombatTypes.h"

class UDamageTypeCombat;
class UHealType;

/// The bits of an ApplyDamageMask. Each switches on one stage of the damage calculation.
namespace DamageMask {
// The attacker's side.
inline constexpr int32 Crit = 0x1;
inline constexpr int32 AttackerBuffs = 0x2;
inline constexpr int32 Lethal = 0x4;
inline constexpr int32 ScriptOut = 0x8;
inline constexpr int32 ClassOut = 0x10;
/// The special's skill level, and the combo that it consumed.
inline constexpr int32 SpecialScale = 0x40;
inline constexpr int32 AttackScale = 0x80;
// The victim's side.
inline constexpr int32 VictimBuffs = 0x200;
inline constexpr int32 Shield = 0x800;
inline constexpr int32 Defense = 0x1000;
inline constexpr int32 ScriptIn = 0x2000;
inline constexpr int32 Block = 0x4000;
/// Without it a hit leaves at least 1 health.
inline constexpr int32 MayKnockOut = 0x8000;

inline constexpr int32 None = 0;
inline constexpr int32 All = ~0;
inline constexpr int32 AttackerSide = 0xFF;
/// Also the mask of damage that buffs deal.
inline constexpr int32 VictimSide = 0x7F00;
/// For projectiles, hazards and damage over time, which scale their amount themselves when they are made.
inline constexpr int32 PreScaled = All & ~SpecialScale;
inline constexpr int32 Aura = All & ~(Crit | Lethal | MayKnockOut);
inline constexpr int32 CertainDeath = MayKnockOut;
}  // namespace DamageMask

/// The bits of a heal's scaling flags. Each lets one property of the healer scale the amount.
namespace HealMask {
inline constexpr int32 AttackScale = 0x1;
inline constexpr int32 SpecialScale = 0x2;
inline constexpr int32 HealerBuffs = 0x4;

inline constexpr int32 None = 0;
inline constexpr int32 All = ~0;
inline constexpr int32 PreScaled = All & ~SpecialScale;
}  // namespace HealMask

/// An effect that outlasts a hit. Each quantity grows with the ability level of the attack that carries it.
struct FCombatEffectDefinition {
    DECLARE_STRUCT(FCombatEffectDefinition)
    ECombatEffectTypes CombatEffectType = ECombatEffectTypes::None;
    float BaseChance = 1.0f;
    float BaseDuration = 5.0f;
    float BaseValue = 0.25f;
    bool ApplyToTeam = false;
    /// The attacks that Cripple disables.
    std::vector<ECombatAttackType> SpecialsAffected{};
    float ChancePerLevel = 0.0f;
    float DurationPerLevel = 0.0f;
    float ValuePerLevel = 0.0f;
};

/// Describes a hit, apart from its amount.
struct FCombatDamageEvent {
    DECLARE_STRUCT(FCombatDamageEvent)
    TSubclassOf<UDamageTypeCombat> DamageTypeClass{};
    ECombatAttackType AttackType = ECombatAttackType::NormalAttack;
    ECombatAttackElementType ElementType = ECombatAttackElementType::Physical;
    ECombatReactionType ReactionType = ECombatReactionType::Head;
    ECombatBlockReactionType BlockReactionType = ECombatBlockReactionType::BlockHit;
    float AdditionalCritChance = 0.0f;
    float AdditionalLethalChance = 0.0f;
    float AdditionalStunChance = 0.0f;
    float StunDuration = 2.5f;
    bool Unblockable = false;
    /// The victim's power-drain resistance does not apply.
    bool Unresistable = false;
    /// The victim's side of the calculation is skipped.
    bool Unadjustable = false;
    bool CanKODuringThrow = false;
    bool CanNotKO = false;
    bool ArmorPiercing = false;
    FCombatEffectDefinition CombatEffectDefinition{};

    /// The flags of the damage type; all false without one.
    const UDamageTypeCombat& GetDamageType() const;
    void ClearReactions();
};

/// A hit as far as it has been worked out: before the rolls it is neither critical nor lethal, and Damage is the
/// damage so far. Either fighter may be absent. It lives on the stack of the damage pipeline; do not keep it.
struct FCombatHit {
    const FCombatDamageEvent& Event;
    ACombatCharacter* Attacker = nullptr;
    ACombatCharacter* Victim = nullptr;
    bool bCrit = false;
    bool bLethal = false;
    float Damage = 0.0f;
    float PowerDamage = 0.0f;
};

struct FCombatHealEvent {
    DECLARE_STRUCT(FCombatHealEvent)
    TSubclassOf<UHealType> HealTypeClass{};
    ECombatAttackType AttackType = ECombatAttackType::None;
};

/// Damage over time, or a damage aura. The total is DamageHealthPercent of the carrier's maximum health, or else
/// CustomDamage, or else the damage table's DamageAmount.
struct FDOTDefinition {
    DECLARE_STRUCT(FDOTDefinition)
    float Duration = 0.0f;
    EGameDamageAmount DamageAmount = EGameDamageAmount::MEDIUM_DAMAGE;
    float DamageHealthPercent = 0.0f;
    float CustomDamage = 0.0f;
    FCombatDamageEvent DamageEvent{.AttackType = ECombatAttackType::None,
                                   .ElementType = ECombatAttackElementType::None,
                                   .ReactionType = ECombatReactionType::None,
                                   .BlockReactionType = ECombatBlockReactionType::None,
                                   .StunDuration = 0.0f,
                                   .Unblockable = true,
                                   .CanNotKO = true,
                                   .ArmorPiercing = true};
    bool DoNotScaleDamage = false;
    std::vector<FParticleSystemAttachData> DOTLoopingEffects{};
};

/// Healing over time. The total is HealthPercent of the carrier's maximum health, or else HealAmount.
struct FHOTDefinition {
    DECLARE_STRUCT(FHOTDefinition)
    float Duration = 5.0f;
    int32 HealAmount = 100;
    float HealthPercent = 0.0f;
    FCombatHealEvent HealEvent{};
    std::vector<FParticleSystemAttachData> HOTLoopingEffects{};
};
