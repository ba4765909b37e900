/*
 * Lets a waiting buff fire. Fight events roll the chances stored for them, and a passed roll calls
 * Activate, which itself refuses while the buff is firing, cooling down or out of trigger events.
 * Handlers that also expire the buff do that before rolling, so that an event cannot end the
 * firing it has just started.
 */
#include "Effects/BuffComponent.h"

#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Containers.h"

// When a buff that waits for a trigger fires: the chances it rolls at a combo, a swap, a special, a hit or a health
// level.

void UBuffComponent::SetNumberOfTriggerEvents(int32 InNumOfEvents) {
    NumberOfTriggerEvents = InNumOfEvents;
    // The new allowance counts from now, so firings before this call don't use it up. A value of
    // -1 sets no limit.
    TriggerCount = 0;
}

void UBuffComponent::SetTriggerOnComboStart(bool InTriggerOnComboStart, float Chance) {
    // An empty chance means the trigger is off. A chance of 0 is still a trigger, so the buff
    // keeps waiting instead of counting from the start.
    ComboStartChance = InTriggerOnComboStart ? std::optional(Chance) : std::nullopt;
}

void UBuffComponent::SetTriggerOnSwapIn(bool InTriggerOnSwapIn, float Chance) {
    SwapInChance = InTriggerOnSwapIn ? std::optional(Chance) : std::nullopt;
}

void UBuffComponent::SetTriggerOnOpponentSwapOut(bool InTriggerOnOpponentSwapOut, float Chance) {
    OpponentSwapOutChance = InTriggerOnOpponentSwapOut ? std::optional(Chance) : std::nullopt;
}

void UBuffComponent::RollTrigger(std::optional<float> Chance, ERollPasses Passes) {
    if (Chance && RollChance(*Chance, Passes)) Activate();
}

void UBuffComponent::RollSpecialTriggers(const std::vector<FTriggerOnSpecialData>& Triggers, ECombatAttackType Type) {
    for (const FTriggerOnSpecialData& Trigger : Triggers) {
        // Entries for the same attack roll separately, so two of them give two tries; a second
        // success changes nothing while the buff is firing.
        if (Trigger.AttackType == Type) RollTrigger(Trigger.Chance, ERollPasses::AtMostChance);
    }
}

void UBuffComponent::RollDamageTriggers(const std::vector<FTriggerOnDamageData>& Triggers, const FCombatHit& Hit) {
    // A hit without an attacker has the result None, so it fails an entry that lists other
    // results.
    const EAttackResult Result = Hit.Attacker ? Hit.Attacker->GetLastAttackResult() : EAttackResult::None;
    for (const FTriggerOnDamageData& Trigger : Triggers) {
        // An empty list accepts every attack type, and likewise every result below.
        if (!Trigger.AttackTypes.empty() && !HasElement(Trigger.AttackTypes, Hit.Event.AttackType)) continue;
        if (!Trigger.AttackResults.empty() && !HasElement(Trigger.AttackResults, Result)) continue;
        if ((Trigger.bCritOnly && !Hit.bCrit) || !RollChance(Trigger.Chance, ERollPasses::AtMostChance)) continue;

        // A threshold of zero or less is no condition. With 0.3, a victim at 0.5 blocks the firing
        // even after a passed roll, while one at exactly 0.3 allows it.
        const bool bTooHealthy =
            Trigger.HealthThreshold > 0.0f && Hit.Victim && Hit.Victim->GetHealthPercentage() > Trigger.HealthThreshold;
        if (!bTooHealthy) Activate();
    }
}

void UBuffComponent::OnSwapIn() {
    // Brings back the icon that OnSwapOut took down. A buff still waiting gets its icon from
    // Activate if the roll below succeeds.
    if (bDisplayInHUD && IsActive()) ShowIcon();
    RollTrigger(SwapInChance);
}

void UBuffComponent::OnOpponentSwappedOut(ACombatCharacter*, ACombatCharacter*) {
    RollTrigger(OpponentSwapOutChance);
}

void UBuffComponent::OnComboStarted() {
    RollTrigger(ComboStartChance);
}

void UBuffComponent::OnSpecialStarted(ECombatAttackType Type) {
    RollSpecialTriggers(SpecialStartTriggers, Type);
}

void UBuffComponent::OnSpecialEnded(ECombatAttackType Type) {
    // The super's expiry comes before the end triggers too, or it would end the firing that they start.
    if (bExpiresOnSpecialAttackEnd || (bExpiresOnSuperMoveEnd && Type == ECombatAttackType::SuperMove)) Deactivate();
    // If the expiry above destroyed the buff, it has no trigger left, so a passed roll here cannot
    // revive it.
    RollSpecialTriggers(SpecialEndTriggers, Type);
}

void UBuffComponent::OnAttackHit(const FCombatHit& Hit) {
    // Counted before the roll, so the hit that starts a firing is not charged to it.
    CountTowardsExpiry(Attacks);
    RollDamageTriggers(AttackHitTriggers, Hit);
}

void UBuffComponent::OnHit(const FCombatHit& Hit) {
    // Comes before the damage triggers. With a limit of 1, a hit that starts a firing leaves the
    // count at 0 and the next hit ends it; in the other order, the same hit would start and stop
    // it.
    OnHitApplied(Hit);
    ArmEnemyEndExpiry(Hit.Event.AttackType);
    RollDamageTriggers(DamageTakenTriggers, Hit);
    // The qualified name runs this class's version, even where a subclass has its own.
    UBuffComponent::OnHealthChanged();
}

void UBuffComponent::OnHealthChanged() {
    const ACombatCharacter* Owner = GetOwnerFighter();
    if (HealthTriggers.empty() || !Owner) return;
    if (Owner->GetHealthPercentage() < HealthTriggers.front().HealthThreshold) return Deactivate();

    // Starts no second firing while one is running, so repeated calls then just set the value
    // again.
    Activate();
    SetBuffValue(HealthTriggers.back().BuffValue);
}
