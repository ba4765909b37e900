/*
 * Decides when a fighter in the ring should hand over to a teammate, and how strongly it claims
 * its place there. ShouldSwap gives the verdict and may name a preferred replacement, while
 * GetSwapPriority supplies the number that is weighed against the best teammate's. The lower a
 * fighter's own priority, the sooner a teammate outranks it. The subclasses vary the two answers
 * by temperament, and all of them read the fighter through Owner, which must be set before any
 * call.
 */
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/AI/AICombatBehavior.h"
#include "FighterControl/AI/AICombatComponent.h"

namespace {

constexpr int32 NormalPriority = 5;
constexpr int32 PowerlessHarraserPriority = 4;
constexpr int32 FrightenedCowardPriority = 3;

constexpr float CowardHealthFraction = 0.2f;
constexpr float HarraserDamageFraction = 0.2f;

}  // namespace

REFLECT(UAICombatSwapBehavior) {
    FIELD(Owner);
}

REFLECT(UAICombatSwapBehaviorAlwaysLast) {}
REFLECT(UAICombatSwapBehaviorCoward) {}
REFLECT(UAICombatSwapBehaviorHarraser) {}
REFLECT(UAICombatSwapBehaviorThug) {}

ACombatCharacter& UAICombatSwapBehavior::GetFighter() const {
    return *Owner->GetOwnerFighter();
}

bool UAICombatSwapBehavior::ShouldSwap(ACombatCharacter*& OutTarget) const {
    OutTarget = nullptr;
    const ACombatCharacter& Fighter = GetFighter();
    // These checks come first, so neither priority nor damage can cut short the minimum fight
    // time.
    if (Owner->GetTimeInRing() <= Fighter.AICombatDefinition.MinFightTime || Fighter.HasBuffPreventingAISwap() ||
        Fighter.GetIsReplacementCharacter()) {
        return false;
    }
    // Strictly greater, so equal priorities never cause a swap: 5 against 5 stays, 5 against a
    // frightened 3 goes.
    if (Fighter.GetHighestTeammateSwapPriority() > GetSwapPriority()) return true;

    // A stunned enemy is worth bringing in the hardest special for.
    if (Owner->IsEnemy(&ACombatCharacter::IsStunned)) {
        ACombatCharacter* Strongest =
            Owner->GetCombatGameMode()->GetBestSpecialReadyCharacter(Fighter.IsPlayerCharacter());
        // If this fighter is itself the best choice, the decision falls through to the damage
        // test.
        if (Strongest && Strongest != &Fighter) {
            OutTarget = Strongest;
            return true;
        }
    }
    return HasTakenTooMuchDamage();
}

int32 UAICombatSwapBehavior::GetSwapPriority() const {
    return NormalPriority;
}

bool UAICombatSwapBehavior::IsShielded() const {
    const FCombatDamageEvent AnyHit;
    return GetFighter().IsShieldedAgainstHit({.Event = AnyHit, .Victim = &GetFighter()});
}

bool UAICombatSwapBehavior::HasTakenTooMuchDamage() const {
    const ACombatCharacter& Fighter = GetFighter();
    // Both limits must be passed. With a threshold of 300, a fraction of 0.25 and 1000 maximum
    // health, 280 damage is not enough but 301 is.
    return Fighter.DamageTakenSinceSwapIn > Owner->GetSwapHealthThreshold() &&
           Fighter.DamageTakenSinceSwapIn > Fighter.AICombatDefinition.SwapMinMaxHPPercent * Fighter.HealthMax &&
           !IsShielded();
}

bool UAICombatSwapBehaviorAlwaysLast::ShouldSwap(ACombatCharacter*&) const {
    return !GetFighter().IsLastActive();
}

bool UAICombatSwapBehaviorCoward::ShouldSwap(ACombatCharacter*& OutTarget) const {
    // The health must have fallen past the limit during this stint: in at 0.6 and now 0.15 leaves,
    // in at 0.15 does not leave on this ground.
    return Super::ShouldSwap(OutTarget) || (GetFighter().SwapInHealthFraction > CowardHealthFraction &&
                                            GetFighter().GetHealthPercentage() < CowardHealthFraction);
}

int32 UAICombatSwapBehaviorCoward::GetSwapPriority() const {
    return GetFighter().GetHealthPercentage() <= CowardHealthFraction ? FrightenedCowardPriority : NormalPriority;
}

bool UAICombatSwapBehaviorHarraser::ShouldSwap(ACombatCharacter*&) const {
    const ACombatCharacter& Fighter = GetFighter();
    // Does not consult the base class, so the minimum fight time does not hold this one back.
    return (!IsShielded() && Fighter.DamageTakenSinceSwapIn > HarraserDamageFraction * Fighter.HealthMax) ||
           Fighter.SpecialsSinceSwapIn > 1;
}

int32 UAICombatSwapBehaviorHarraser::GetSwapPriority() const {
    const bool bHasPower = GetFighter().HasEnoughPowerForSpecialMove(ECombatAttackType::SpecialAttack1);
    return bHasPower ? NormalPriority : PowerlessHarraserPriority;
}
