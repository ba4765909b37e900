#include "Effects/BuffComponent.h"

#include "Combat/Fighter/CombatCharacter.h"

// What a buff answers about itself: its owner, its source, whether it counts now, and how much of it is left.

ACombatCharacter* UBuffComponent::GetOwnerFighter() const {
    return GetOwner<ACombatCharacter>();
}

bool UBuffComponent::MatchesSourceDescription(const FGameModifierSourceDescription& InSourceDescription) const {
    return SourceDescription.SourceType == InSourceDescription.SourceType &&
           SourceDescription.SourceName == InSourceDescription.SourceName &&
           SourceDescription.SourceID == InSourceDescription.SourceID &&
           SourceDescription.Instigator.Get() == InSourceDescription.Instigator.Get();
}

bool UBuffComponent::IsActive() const {
    // The rules ask this of every buff many times a frame: the owner is looked up only for a passive.
    if (SourceDescription.SourceType == EGameModifierSourceType::Passive) {
        const ACombatCharacter* Owner = GetOwnerFighter();
        if (Owner && !Owner->GetPassivesEnabled()) return false;
    }
    return bTriggered || !HasPendingTriggers();
}

float UBuffComponent::GetRemainingFraction() const {
    if (bTriggered && TriggerDuration > CombatEpsilon) return Clamp(TriggerTimeRemaining / TriggerDuration, 0.0f, 1.0f);
    return Duration > CombatEpsilon ? Clamp(1.0f - ElapsedTime / Duration, 0.0f, 1.0f) : 1.0f;
}

bool UBuffComponent::HasPendingTriggers() const {
    if (NumberOfTriggerEvents != -1 && TriggerCount >= NumberOfTriggerEvents) return false;
    return ComboStartChance || SwapInChance || OpponentSwapOutChance || !SpecialStartTriggers.empty() ||
           !SpecialEndTriggers.empty() || !AttackHitTriggers.empty() || !DamageTakenTriggers.empty() ||
           !HealthTriggers.empty();
}

FText UBuffComponent::GetDisplayText() const {
    return IsNegativeEffect() ? NegativeText : PositiveText;
}
