/*
 * Picks the AI's next attack: specials, swipes, combo follow-ups and counters. The Choose methods
 * go through their options in order of preference and return the first that fits, or None for no
 * attack. Counters check first whether the move is possible and roll against a chance from the
 * behavior definition last. Two flags, WaitForSpecial2 and WaitForSuper, remember between calls
 * that the AI is holding out for a stronger special; every special chosen here is returned through
 * Use, which clears them.
 */
#include "FighterControl/AI/AICombatBehavior.h"

#include <algorithm>

#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Random.h"
#include "FighterControl/AI/AICombatComponent.h"
#include "FighterControl/CombatProjectile.h"

using enum ECombatAttackType;

namespace {

/// Below this share of its health the AI stops saving power.
constexpr float LowHealthFraction = 0.4f;

/// A special that drains power is kept for an enemy who has some.
const FSpecialEffectFilter NoPowerDrain{.Excluded = {ESpecialEffectType::PowerDrain}};

}  // namespace

REFLECT(UAICombatBehavior) {
    CONFIG("Game");
    FIELDS(MinProjectileCounterDistance, Owner, Special1Chance, Special2Chance, WaitForSpecial2, WaitForSuper, SwapASAP,
           SwapBehavior);
}

bool FSpecialEffectFilter::Allows(ESpecialEffectType Effect) const {
    // Exclusion wins over requirement, and an empty Required list asks for nothing, so a default
    // filter lets every effect through.
    return std::ranges::count(Excluded, Effect) == 0 && (Required.empty() || std::ranges::count(Required, Effect) > 0);
}

ACombatCharacter& UAICombatBehavior::GetFighter() const {
    // Owner and its fighter must both be set by now, as neither is checked for null. The component
    // sets Owner right after creating the behavior.
    return *Owner->GetOwnerFighter();
}

FSpecialMoveContext UAICombatBehavior::GetCurrentContext() const {
    return {.bDuringCombo = GetFighter().IsPerformingComboAttack(),
            .bDuringMovement = GetFighter().IsPerformingMovementAttack(),
            .bDuringTag = GetFighter().IsPerformingTagAttack()};
}

// ---- Specials

ECombatAttackType UAICombatBehavior::Use(ECombatAttackType Special) {
    // A chosen special ends the waiting, so the next choice starts again from SpecialAttack1.
    WaitForSpecial2 = WaitForSuper = false;
    return Special;
}

ECombatAttackType UAICombatBehavior::ChooseSpecialMove(FSpecialMoveContext Context) {
    // This comes before all else, so not even the low-health branch answers an enemy's offensive
    // special or starting super move with a special.
    if (Owner->IsEnemyUsingOffensiveSpecial() || Owner->IsEnemy(&ACombatCharacter::IsStartingSuperMove)) return None;
    if (GetFighter().GetHealthPercentage() < LowHealthFraction) return ChooseSpecialAtLowHealth(Context);

    if (const auto FollowUp = TryFollowUpOnStunnedEnemy(Context)) return *FollowUp;
    if (const auto Drain = TryPowerDrainSpecial(Context)) return *Drain;

    // The flags form a ladder: at first SpecialAttack1 is considered, with WaitForSpecial2 set
    // SpecialAttack2, and with both set only the super move. While a step is out of reach the
    // answer is None and the flags stay, so the AI goes on waiting.
    if (!WaitForSpecial2) return ChooseSpecial1OrWaitForSpecial2(Context);
    if (!WaitForSuper) return ChooseSpecial2OrWaitForSuper(Context);
    return Owner->CanUseSpecialMove(SuperMove, Context) ? Use(SuperMove) : None;
}

ECombatAttackType UAICombatBehavior::ChooseSpecialAtLowHealth(FSpecialMoveContext Context) {
    if (GetFighter().CanPerformSpecialMove(SuperMove, Context)) return Use(SuperMove);
    // Here the chance only switches the special on or off: there is no roll, so 0.1 serves as well
    // as 0.9.
    if (GetSpecial2Chance() > 0.0f && Owner->CanUseSpecialMove(SpecialAttack2, Context)) {
        return Use(Owner->PickSpecialOfType(SpecialAttack2));
    }
    if (GetSpecial1Chance() > 0.0f && Owner->CanUseSpecialMove(SpecialAttack1, Context)) {
        return Use(Owner->PickSpecialOfType(SpecialAttack1));
    }
    return None;
}

ECombatAttackType UAICombatBehavior::ChooseSpecial1OrWaitForSpecial2(FSpecialMoveContext Context) {
    if (!GetFighter().IsSpecialMoveDefensive(SpecialAttack1)) {
        // Nothing is decided while the special is not usable: the flag stays clear and the roll
        // waits until it is.
        if (!Owner->CanUseSpecialMove(SpecialAttack1, Context)) return None;
        // With SpecialAttack2 unlocked and a chance of 0.3, a roll of 0.2 uses the special now and
        // one of 0.5 starts the waiting. The roll is not repeated while waiting, since the flag
        // leads later calls past this method. A special that fails the filter leads to waiting
        // without a roll.
        if (Owner->CanUseSpecialMove(SpecialAttack1, Context, NoPowerDrain) &&
            (!GetFighter().IsSpecialMoveUnlocked(SpecialAttack2) || FRand() < GetSpecial1Chance())) {
            return Use(SpecialAttack1);
        }
    }
    WaitForSpecial2 = true;
    return ChooseSpecial2OrWaitForSuper(Context);
}

ECombatAttackType UAICombatBehavior::ChooseSpecial2OrWaitForSuper(FSpecialMoveContext Context) {
    if (!GetFighter().IsSpecialMoveDefensive(SpecialAttack2)) {
        if (!Owner->CanUseSpecialMove(SpecialAttack2, Context)) return None;
        if (Owner->CanUseSpecialMove(SpecialAttack2, Context, NoPowerDrain) &&
            (!GetFighter().IsSpecialMoveUnlocked(SuperMove) || FRand() < GetSpecial2Chance())) {
            return Use(SpecialAttack2);
        }
    }
    WaitForSuper = true;
    // The super move is not tried in this call; the next ChooseSpecialMove finds both flags set
    // and goes on from there.
    return None;
}

std::optional<ECombatAttackType> UAICombatBehavior::TryFollowUpOnStunnedEnemy(FSpecialMoveContext Context) {
    // An empty optional means that this path does not apply and the caller looks further, whereas
    // None would end its choice.
    if (!Owner->IsEnemy(&ACombatCharacter::IsStunned)) return std::nullopt;
    return TrySpecial(Context, {.Excluded = {ESpecialEffectType::Frozen, ESpecialEffectType::Stun}});
}

std::optional<ECombatAttackType> UAICombatBehavior::TryPowerDrainSpecial(FSpecialMoveContext Context) {
    const ACombatCharacter* Enemy = GetFighter().GetEnemyCharacter();
    if (!Enemy || !Enemy->HasEnoughPowerForSpecialMove(SpecialAttack1)) return std::nullopt;
    return TrySpecial(Context, {.Required = {ESpecialEffectType::PowerDrain}});
}

std::optional<ECombatAttackType> UAICombatBehavior::TrySpecial(FSpecialMoveContext Context,
                                                               const FSpecialEffectFilter& Filter) {
    if (!Owner->CanUseSpecialMove(None, Context, Filter)) return std::nullopt;
    return Use(Owner->PickSpecialOfType(None, Filter));
}

bool UAICombatBehavior::CanUseSuperNow() const {
    return GetFighter().TutorialMode == ECombatTutorialMode::None &&
           GetFighter().CanPerformSpecialMove(SuperMove, GetCurrentContext());
}

// ---- Swipes and chains

ECombatAttackType UAICombatBehavior::ChooseSwipeAttack(FAttackBranchPermittance Allowed) const {
    if (!CanCounter() || Owner->SwipeCount >= Owner->MaxConsecutiveSwipes) return None;

    const auto IsUsable = [&](ECombatAttackType Type) {
        return IsInRange(Type) && !GetFighter().IsAttackTypeDisabled(Type);
    };
    std::vector<ECombatAttackType> Candidates;
    if (Allowed.AllowProjDash && IsUsable(DashForwardAttack)) Candidates.push_back(DashForwardAttack);
    // A chain opens with the dash when it can.
    if (Allowed.AllowJump && IsUsable(JumpAttack) && (Candidates.empty() || Owner->SwipeCount > 0)) {
        Candidates.push_back(JumpAttack);
    }
    return PickAttack(Candidates);
}

ECombatAttackType UAICombatBehavior::ChooseComboFollowUp(FAttackBranchPermittance Allowed) {
    // A failed roll does not end the combo: it only lets the other options go first, and
    // NormalAttack remains the last resort below.
    if (Owner->CanContinueCombo() && FRand() < Owner->BehaviorDefinition.AIComboChance) {
        const ECombatAttackType Answer = ChooseAnswerToBlock();
        return Answer != None ? Answer : NormalAttack;
    }
    if (CanUseSuperNow()) return Use(SuperMove);
    if (const ECombatAttackType Answer = ChooseAnswerToBlock(); Answer != None) return Answer;
    if (const ECombatAttackType Special = ChooseSpecialMove(GetCurrentContext()); Special != None) return Special;
    if (const ECombatAttackType Swipe = ChooseSwipeAttack(Allowed); Swipe != None) return Swipe;
    return Owner->CanContinueCombo() ? NormalAttack : None;
}

ECombatAttackType UAICombatBehavior::ChooseTagBranch(FAttackBranchPermittance Allowed) {
    if (!Owner->RollToContinueChain()) return None;
    if (Allowed.AllowSpecials && CanUseSuperNow()) return Use(SuperMove);
    // WasBlocked has to be asked here because TryLowAttackOnBlocked does not check it itself.
    if (Allowed.AllowLow && WasBlocked() && TryLowAttackOnBlocked()) return LowAttack;
    if (Allowed.AllowSpecials) {
        if (const ECombatAttackType Special = ChooseSpecialMove(GetCurrentContext()); Special != None) return Special;
    }
    if (const ECombatAttackType Swipe = ChooseSwipeAttack(Allowed); Swipe != None) return Swipe;
    return Allowed.AllowCombos && Owner->CanContinueCombo() ? NormalAttack : None;
}

ECombatAttackType UAICombatBehavior::ChooseSwipeBranch(FAttackBranchPermittance Allowed) {
    const bool bAllowsSwipes = Allowed.AllowProjDash || Allowed.AllowDashBack || Allowed.AllowJump || Allowed.AllowLow;
    // With two swipes made out of two and no combo allowed, the chain cannot go on and only a
    // special may follow.
    const bool bMayGoOn = Allowed.AllowCombos || (bAllowsSwipes && Owner->SwipeCount < Owner->MaxConsecutiveSwipes);

    if (FRand() >= Owner->BehaviorDefinition.AIComboChance || !bMayGoOn) {
        if (!Allowed.AllowSpecials) return None;
        return CanUseSuperNow() ? Use(SuperMove) : ChooseSpecialMove(GetCurrentContext());
    }

    if (Allowed.AllowLow && WasBlocked() && TryLowAttackOnBlocked()) return LowAttack;
    if (const ECombatAttackType Swipe = ChooseSwipeAttack(Allowed); Swipe != None) return Swipe;
    if (!Allowed.AllowCombos || !Owner->CanContinueCombo() ||
        Owner->CombosAfterSwipeCount >= Owner->MaxNumberOfCombosAfterSwipe) {
        return None;
    }
    // Counted only when the combo is really chosen, so a call that ends in a swipe does not use up
    // the allowance.
    ++Owner->CombosAfterSwipeCount;
    return NormalAttack;
}

// ---- Counters

bool UAICombatBehavior::WasBlocked() const {
    return GetFighter().GetLastAttackResult() == EAttackResult::Blocked;
}

bool UAICombatBehavior::CanCounter() const {
    // Being free to start a normal attack stands for being free to act at all; the callers add
    // what their own move needs.
    return GetFighter().CanStartAttack(NormalAttack);
}

bool UAICombatBehavior::IsInRange(ECombatAttackType Type, float ExtraDistance) const {
    // The extra distance is added to the gap and makes the test stricter: a gap of 150 plus 100
    // needs a range above 250.
    return GetFighter().GetEnemyDistance() + ExtraDistance < GetFighter().GetAttackMaximumRange(Type);
}

bool UAICombatBehavior::CanDashBack() const {
    return !GetFighter().IsAttackTypeDisabled(ProjDashBackAttack) && Owner->CanMoveBy(-GetFighter().DashBackDistance);
}

ECombatAttackType UAICombatBehavior::ChooseAnswerToBlock() const {
    if (!WasBlocked()) return None;
    // The dash back rolls only after the low attack has fallen through: with both possible and
    // chances of 0.5 and 0.4, it comes up in 0.5 * 0.4 = 0.2 of the cases.
    return TryLowAttackOnBlocked() ? LowAttack : TryDashBackOnBlocked() ? ProjDashBackAttack : None;
}

bool UAICombatBehavior::TryLowAttackOnBlocked() const {
    return CanCounter() && !GetFighter().IsAttackTypeDisabled(LowAttack) && IsInRange(LowAttack) &&
           FRand() < Owner->BehaviorDefinition.AIBlockedAttackCounterChance;
}

bool UAICombatBehavior::TryDashBackOnBlocked() const {
    return CanCounter() && CanDashBack() && FRand() < Owner->BehaviorDefinition.AIDashBackDefenseChance;
}

bool UAICombatBehavior::TryDashBackEvade(ECombatAttackType EnemyAttack) const {
    const ACombatCharacter* Enemy = GetFighter().GetEnemyCharacter();
    if (!Enemy || EnemyAttack == DashForwardAttack || !CanCounter()) return false;

    const float Reach = Enemy->GetAttackMaximumRange(EnemyAttack);
    const float Gap = GetFighter().GetEnemyDistance();
    // The attack must reach the fighter now and miss after the dash: with a gap of 200 and a dash
    // of 150, a reach of 300 is worth evading, 180 falls short anyway and 400 would still hit.
    return Reach > Gap && Reach < Gap + GetFighter().DashBackDistance && CanDashBack() &&
           FRand() < Owner->BehaviorDefinition.AIDashBackDefenseChance;
}

bool UAICombatBehavior::TryJumpCounter() const {
    return CanCounter() && IsInRange(JumpAttack) && FRand() < Owner->BehaviorDefinition.AIAttackCounterChance;
}

bool UAICombatBehavior::TryDashAttackCounter() const {
    const ACombatCharacter* Enemy = GetFighter().GetEnemyCharacter();
    // The enemy's own dash distance is added so that the attack still reaches once the enemy has
    // backed away.
    return Enemy && CanCounter() && IsInRange(DashForwardAttack, Enemy->DashBackDistance) &&
           FRand() < Owner->BehaviorDefinition.AIEnemyBackDashCounterChance;
}

bool UAICombatBehavior::TryProjectileCounter(const ACombatProjectile* Projectile) const {
    const UCombatProjectileTemplate* Template = Projectile ? Projectile->GetTemplate() : nullptr;
    return Template && Template->CanJumpCounter && CanCounter() && IsInRange(JumpAttack) &&
           GetFighter().GetEnemyDistance() > MinProjectileCounterDistance &&
           FRand() < Owner->BehaviorDefinition.AIProjectileCounterChance;
}
