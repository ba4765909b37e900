// Combat effects: what an attack leaves behind on its fighter's team, or on its victim's.

#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Effects/CombatEffectBuffs.h"
#include "FighterControl/OverTimeComponent.h"
#include "World/Visual/Particles.h"

namespace {

/// Effects stop growing here, although abilities go higher.
constexpr int32 MaxEffectLevel = 10;

/// One application of an effect to a fighter, at the level of the attack that carries it.
struct FCombatEffect {
    FCombatEffect(const FCombatEffectDefinition& InDefinition, ACombatCharacter& InFighter, int32 AbilityLevel)
        : Definition(InDefinition), Fighter(InFighter) {
        // Level 1 gives the bare base values, each further level one step. A base chance of 0.2
        // with 0.05 per level makes 0.35 at level 4; level 15 counts as 10 and gets nine steps,
        // level 0 counts as 1.
        const auto Steps = static_cast<float>(Clamp(AbilityLevel, 1, MaxEffectLevel) - 1);
        Chance = Definition.BaseChance + Steps * Definition.ChancePerLevel;
        Duration = Definition.BaseDuration + Steps * Definition.DurationPerLevel;
        Value = Definition.BaseValue + Steps * Definition.ValuePerLevel;
    }

    // Fighter is the one the effect lands on: the attacker in ApplyCombatEffect, the victim in
    // ApplyCombatEffectOnHit. The team is therefore the victim's for effects on hit. Fighter comes
    // first in the list, even without ApplyToTeam.
    FFighterList GetTargets() const {
        FFighterList Targets = Definition.ApplyToTeam ? Fighter.GetTeammates() : FFighterList();
        Targets.insert(Targets.begin(), &Fighter);
        return Targets;
    }

    /// Gives each target that stands a new buff in place of those of its kind, and returns the new ones.
    template <class T>
    std::vector<T*> ReplaceBuffs() const {
        const FGameModifierSourceDescription Source{.SourceType = EGameModifierSourceType::CombatEffectBuff,
                                                    .SourceID = EnumIndex(Definition.CombatEffectType),
                                                    .Instigator = &Fighter};
        std::vector<T*> Buffs;
        for (ACombatCharacter* Target : GetTargets()) {
            // Removal goes by class alone, so a buff of this kind goes whoever gave it, and the
            // effect starts afresh instead of stacking. It must come before AddBuff, or the new
            // buff would be removed too.
            Target->RemoveAllBuffsOfType(T::StaticClass());
            T* Buff = Target->AddBuff<T>(Source);
            // A target that gets no buff is left out, so the result can be shorter than the list
            // of targets.
            if (!Buff) continue;
            Buff->SetBuffValue(Value);
            Buff->SetDuration(Duration);
            Buff->SetDisplayInHUD(true);
            Buffs.push_back(Buff);
        }
        return Buffs;
    }

    /// Only an effect of the character's own; the fight's shared ones are for impacts.
    UParticleSystemComponent* Show(const FParticleSystemAttachData& Effect) const {
        return Effect.PartSystem ? Fighter.AttachParticleSystem(Effect) : nullptr;
    }

    // Definition and Fighter are references, so an effect must not outlive the call it was built
    // in. Both callers keep it as a local.
    const FCombatEffectDefinition& Definition;
    ACombatCharacter& Fighter;
    // Read by ApplyStun and ApplyPowerDrain, which both have the victim's resistance taken off
    // before the roll.
    float Chance;
    float Duration;
    float Value;
};

void ApplyFury(const FCombatEffect& Effect) {
    const size_t Count = Effect.ReplaceBuffs<UBuff_CombatEffectFury>().size();
    // One particle for each buff that was really added, attached to the effect's own fighter.
    for (size_t Shown = 0; Shown < Count; ++Shown) Effect.Show(Effect.Fighter.FuryParticleData);
}

void ApplyArmored(const FCombatEffect& Effect) {
    for (UBuffComponent* Buff : Effect.ReplaceBuffs<UBuff_CombatEffectArmored>()) {
        // The looping particle is handed to the buff it belongs to, one for each buff.
        Buff->AddManagedEffectComponent(Effect.Show(Effect.Fighter.ArmoredLoopingParticle));
    }
}

void ApplyPowerBoost(const FCombatEffect& Effect) {
    // No buff is given here: the game mode takes the modifier for the fighter's whole side, so
    // ApplyToTeam plays no part.
    Effect.Fighter.GetCombatGameMode()->AddFightModifierPowerGenModifier(Effect.Fighter.IsPlayerCharacter(),
                                                                         Effect.Duration, Effect.Value);
    Effect.Show(Effect.Fighter.PowerBoostParticleData);
}

void ApplyRegen(const FCombatEffect& Effect) {
    const FHOTDefinition Regen{.Duration = Effect.Duration,
                               .HealAmount = RoundToInt(Effect.Value),
                               .HealEvent = {UHealTypeCombatEffectHOT::StaticClass()}};
    for (ACombatCharacter* Target : Effect.GetTargets()) {
        // Clearing the earlier heal of this class first makes a repeated effect restart rather
        // than run twice. The particle is shown only for a heal that was added.
        Target->RemoveHOTMatching(Regen.HealEvent.HealTypeClass);
        if (Target->AddHOT(Regen, &Effect.Fighter)) Effect.Show(Effect.Fighter.HOTParticleData);
    }
}

void ApplyHeal(const FCombatEffect& Effect) {
    for (ACombatCharacter* Target : Effect.GetTargets()) {
        // The effect's fighter is the healer for each target, so an adjustable heal is scaled by
        // that fighter's stats and not by the target's.
        Target->HealCharacter({UHealTypeCombatEffectHeal::StaticClass()}, &Effect.Fighter, HealMask::All, Effect.Value);
    }
    Effect.Show(Effect.Fighter.HealParticleData);
}

void ApplyStun(const FCombatEffect& Effect, const FCombatHit& Hit) {
    // A block stops the stun outright. Otherwise AttemptToStun checks immunity, takes off the
    // resistance and rolls the chance.
    if (!Effect.Fighter.IsBlocking())
        Effect.Fighter.AttemptToStun(Hit.Event, Hit.Attacker, Effect.Chance, Effect.Duration);
}

// Hit is taken by value because its victim is changed for each target, so that resistance is asked
// about the fighter who would suffer the damage.
void ApplyDOT(const FCombatEffect& Effect, FCombatHit Hit) {
    const FGameModifierSourceDescription Source{.SourceType = EGameModifierSourceType::CombatEffectBuff};
    FDOTDefinition Definition{.Duration = Effect.Duration, .CustomDamage = Effect.Value};
    Definition.DamageEvent.DamageTypeClass = UDamageTypeDOT::StaticClass();

    for (ACombatCharacter* Target : Effect.GetTargets()) {
        Hit.Victim = Target;
        // Each target rolls for itself: a resistance of 0.25 leaves a chance of 0.75. A target
        // that resists also keeps the DOT it already had, since the removal comes after the roll.
        if (!RollChance(1.0f - Target->GetDOTResistance(Hit))) continue;

        Target->RemoveDOTMatching(Source);
        // The new DOT gets the same source that the removal above is given, which lets the next
        // application find and replace it.
        if (UDOTComponent* Added = Target->AddDOT(Definition, Hit.Attacker)) Added->SourceDescription = Source;
        Effect.Show(Effect.Fighter.DOTParticleData);
    }
}

void ApplyPowerDrain(const FCombatEffect& Effect, const FCombatHit& Hit) {
    ACombatCharacter& Victim = Effect.Fighter;
    // A chance of 0.8 against a resistance of 0.3 leaves 0.5. A block prevents the drain without a
    // roll.
    if (Victim.IsBlocking() || !RollChance(Effect.Chance - Victim.GetPowerDrainResistance(Hit))) return;
    // Without an attacker the value is used as it is; a multiplier of 1.5 turns 0.4 into 0.6.
    Victim.PerformPowerDrain((Hit.Attacker ? Hit.Attacker->GetPowerDrainMultiplier(Hit) : 1.0f) * Effect.Value);
}

void ApplyCripple(const FCombatEffect& Effect) {
    for (UBuff_CombatEffectCripple* Buff : Effect.ReplaceBuffs<UBuff_CombatEffectCripple>()) {
        for (ECombatAttackType Type : Effect.Definition.SpecialsAffected) Buff->AddSpecialToDisable(Type);
    }
}

}  // namespace

void ACombatCharacter::ApplyCombatEffect(const FCombatEffectDefinition& Definition) {
    if (IsFightOver()) return;

    // The level comes from the attack under way, so this has to be called while that attack is
    // still current.
    const FCombatEffect Effect(Definition, *this, GetAbilityLevelOfAttack(GetCurrentAttackType()));
    switch (Definition.CombatEffectType) {
        case ECombatEffectTypes::Fury: ApplyFury(Effect); break;
        case ECombatEffectTypes::Armored: ApplyArmored(Effect); break;
        case ECombatEffectTypes::PowerBoost: ApplyPowerBoost(Effect); break;
        case ECombatEffectTypes::Regen: ApplyRegen(Effect); break;
        case ECombatEffectTypes::Heal: ApplyHeal(Effect); break;
        default: break;
    }
}

void ACombatCharacter::ApplyCombatEffectOnHit(const FCombatHit& Hit) {
    // The level goes by the attack in the event, not the attacker's current one, which may have
    // changed by the time the hit lands. A hit without an attacker counts as level 1.
    const int32 AbilityLevel = Hit.Attacker ? Hit.Attacker->GetAbilityLevelOfAttack(Hit.Event.AttackType) : 1;
    const FCombatEffect Effect(Hit.Event.CombatEffectDefinition, *this, AbilityLevel);
    switch (Effect.Definition.CombatEffectType) {
        case ECombatEffectTypes::Stun: ApplyStun(Effect, Hit); break;
        case ECombatEffectTypes::DOT: ApplyDOT(Effect, Hit); break;
        case ECombatEffectTypes::PowerDrain: ApplyPowerDrain(Effect, Hit); break;
        case ECombatEffectTypes::Cripple: ApplyCripple(Effect); break;
        case ECombatEffectTypes::Snare: Effect.ReplaceBuffs<UBuff_CombatEffectSnare>(); break;
        case ECombatEffectTypes::ForceOut: ForceToSwapOut(); break;
        default: break;
    }
}
