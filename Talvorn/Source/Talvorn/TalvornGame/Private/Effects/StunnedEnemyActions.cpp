/*
 * Makes the actions a buff runs when an enemy is hit: one adds damage over time, the other
 * disables attacks. Both first look on the enemy for an effect from the same source and restart it
 * if there is one, so repeated hits prolong it and do not stack. The returned functions hold
 * copies of their settings and can outlive the call that made them.
 */
#include "Effects/StunnedEnemyActions.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Effects/DisablingBuffs.h"
#include "FighterControl/OverTimeComponent.h"

namespace {

FGameModifierSourceDescription GetSourceOf(const UBuffComponent& Buff) {
    // The source is the buff's class name, so two buffs of one class count as the same source.
    return {EGameModifierSourceType::FightModifier, Buff.GetClass()->GetFName()};
}

}  // namespace

FEnemyHitAction MakeAddDOTAction(float DOTDamage, float DOTDuration) {
    return [=](UBuffComponent* Buff, ACombatCharacter* Enemy) {
        const std::vector<UDOTComponent*> Running = Enemy->GetDOTsMatching(GetSourceOf(*Buff));
        for (UDOTComponent* Effect : Running) Effect->ElapsedTime = 0.0f;
        if (!Running.empty()) return true;

        const FDOTDefinition Definition{.Duration = DOTDuration, .CustomDamage = DOTDamage};
        if (UDOTComponent* Effect = Enemy->AddDOT(Definition, Buff->GetOwnerFighter())) {
            // This mark is what the search above finds on the next hit; without it each hit would
            // add another effect.
            Effect->SourceDescription = GetSourceOf(*Buff);
        }
        return true;
    };
}

FEnemyHitAction MakeDisableAttacksAction(std::vector<ECombatAttackType> AttacksDisabled, float Duration) {
    return [=](UBuffComponent* Buff, ACombatCharacter* Enemy) {
        auto Running = Enemy->GetBuffsMatchingSourceDescription(GetSourceOf(*Buff));
        // The source says nothing about the kind of buff found, so anything but a disabling buff
        // is dropped before the restart.
        std::erase_if(Running, [](const UBuffComponent* Each) { return !Each->IsA<UBuff_DisableAttacks>(); });
        for (UBuffComponent* Each : Running) Each->ResetDuration();
        if (!Running.empty()) return true;

        if (auto* Disabled = Enemy->AddBuff<UBuff_DisableAttacks>(GetSourceOf(*Buff))) {
            Disabled->SetDuration(Duration);
            Disabled->AddAttacksToDisable(AttacksDisabled);
        }
        return true;
    };
}
