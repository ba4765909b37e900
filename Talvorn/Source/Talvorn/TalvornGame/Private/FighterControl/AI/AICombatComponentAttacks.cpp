// When the AI attacks, how it chains, and which specials it may use.

#include <algorithm>

#include "Combat/CombatAttack.h"
#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Random.h"
#include "FighterControl/AI/AICombatComponent.h"

using enum ECombatAttackType;

namespace {

// Fixed waits for the two lessons. GetNextAttackDelay returns them before it rolls anything, so
// the behaviour's attack delays do not change the pace of a lesson.
constexpr float BlockLessonDelay = 0.25f;
constexpr float ProjectileLessonDelay = 3.0f;

// Name is a copy, so the caller's string stays as it was. Each pass adds one tap suffix: a Count
// of 2 adds two, and a Count of 0 or less returns the name unchanged.
FString AppendTaps(FString Name, int32 Count) {
    while (Count-- > 0) UCombatComponent::AppendGestureSuffix(Name, EInputGestures::Gesture_Tap);
    return Name;
}

// The part of the test that CanUseSpecialMove and IsSpecialUsable share. A Type of None matches
// every attack type, leaving the choice to the filter, but defensive specials are refused whatever
// the filter says.
bool IsOffensiveMatch(const UCombatAttackSpecial& Special, ECombatAttackType Type, const FSpecialEffectFilter& Filter) {
    return !Special.IsDefensive && (Type == None || Special.AttackType == Type) &&
           Filter.Allows(Special.SpecialEffectType);
}

}  // namespace

// Each entry is equally likely, so a type listed twice gets twice the chance. The empty test keeps
// RandIndex from being asked to choose among zero entries, and callers read the resulting None as
// "no attack".
ECombatAttackType PickAttack(std::span<const ECombatAttackType> Candidates) {
    return Candidates.empty() ? None : Candidates[RandIndex(std::ssize(Candidates))];
}

// ---- Starting an attack

float UAICombatComponent::GetNextAttackDelay() const {
    const ECombatTutorialMode Tutorial = GetFighter().TutorialMode;
    if (Tutorial == ECombatTutorialMode::Block) return BlockLessonDelay;
    if (Tutorial == ECombatTutorialMode::Projectile) return ProjectileLessonDelay;

    // A stunned enemy shortens the rolled wait by a share of itself: a roll of 2.0 with a
    // reduction of 0.25 gives 2.0 * 0.75 = 1.5. The reduction is left out in every tutorial mode.
    const float Delay = FRandRange(BehaviorDefinition.AIMinAttackDelay, BehaviorDefinition.AIMaxAttackDelay);
    const bool bHurry = Tutorial == ECombatTutorialMode::None && IsEnemy(&ACombatCharacter::IsStunned);
    return bHurry ? Delay * (1.0f - BehaviorDefinition.AIStunAttackDelayReduction) : Delay;
}

// Pausing, the end of combat and the tutorial gate refuse outright. The enemy's special, super
// move or scripted protection refuses too, unless the enemy can be interrupted at this moment,
// which overrides all three.
bool UAICombatComponent::CanStartAction() const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    if (GameMode->GetIsCombatPaused() || GameMode->IsCombatOver() || IsGatedByTutorial()) return false;
    return CanInterruptEnemy() || !(IsEnemyUsingOffensiveSpecial() || IsEnemy(&ACombatCharacter::IsStartingSuperMove) ||
                                    IsEnemy(&ACombatCharacter::ScriptIsUnhittable));
}

bool UAICombatComponent::TryAttack() {
    if (!CanStartAction()) return false;
    // A scripted special takes precedence over the AI's own choice. When it starts, the method
    // returns before the counters, CurrentSpecialType and the attack delay are touched.
    if (GetFighter().TutorialMode == ECombatTutorialMode::None && GetFighter().ScriptAttemptScriptedSpecial())
        return true;

    // The counters must be cleared before CanContinueCombo runs below, because it compares
    // ComboHitCount with ComboLength. A count left over from a finished combo would rule out a new
    // one.
    ComboHitCount = SwipeCount = CombosAfterSwipeCount = 0;
    CurrentSpecialType = None;
    // Preference runs from near to far: a normal attack if the enemy is in reach, else a swipe,
    // and a special move if the swipe choice comes back as None.
    ECombatAttackType Choice =
        CanContinueCombo() ? NormalAttack : MyBehavior->ChooseSwipeAttack(FAttackBranchPermittance::All());
    if (Choice == None) Choice = MyBehavior->ChooseSpecialMove({});
    // On failure the attack delay is left as it was, so the caller has to set a new one or it will
    // try again at once. TryAttackOrWait does this.
    if (!AttemptAttack(Choice)) return false;

    AttackDelayRemaining = GetNextAttackDelay();
    return true;
}

bool UAICombatComponent::TryAttackOrWait(float DelayShare) {
    if (TryAttack()) return true;
    AttackDelayRemaining = GetNextAttackDelay() * DelayShare;
    return false;
}

// Turns a chosen type into a state and a script call. False means that nothing was started: normal
// attacks are disabled, the super move was refused, or the type has no case here, as with None.
// Swipes and specials report true once they are handed on, without asking what their script did.
bool UAICombatComponent::AttemptAttack(ECombatAttackType Type) {
    switch (Type) {
        case NormalAttack: return AttemptComboHit();
        case SuperMove: return AttemptSuperMove();
        case DashForwardAttack: StartSwipe(EAIState::DashAttack, "StartProjDashAttack"); return true;
        case ProjDashBackAttack: StartSwipe(EAIState::DashBackAttack, "StartDashBack"); return true;
        case JumpAttack: StartSwipe(EAIState::JumpAttack, "StartJumpAttack"); return true;
        case LowAttack: StartSwipe(EAIState::LowAttack, "StartLowAttack"); return true;
        case TagAttack: StartSwipe(EAIState::TagAttack, "StartTagAttack"); return true;
        case SpecialAttack1:
        case SpecialAttack2:
        case SpecialAttack3: AttemptSpecial(Type, EAIState::SpecialAttack); return true;
        default: return false;
    }
}

bool UAICombatComponent::AttemptComboHit() {
    ACombatCharacter& Fighter = GetFighter();
    if (Fighter.IsAttackTypeDisabled(NormalAttack)) return false;
    if (Fighter.IsPerformingDefensiveSpecial()) Fighter.ReleaseSpecialMove(CurrentSpecialType);

    ChangeState(EAIState::ComboAttack);
    // The count is raised before it is used, so it is the number of the hit being started: the
    // first hit calls "Attack" with one tap suffix, the second with two. Past ComboLength no
    // script function is called.
    if (++ComboHitCount <= ComboLength) Fighter.FindAndCallFunction(AppendTaps("Attack", ComboHitCount));
    return true;
}

void UAICombatComponent::StartSwipe(EAIState State, FName Event) {
    ++SwipeCount;
    // The state changes first because GetCurrentAttackType is read on the next line and passed to
    // the script. Keep this order, or the script could be told about the attack that came before.
    ChangeState(State);
    GetFighter().FindAndCallFunction(Event, GetCurrentAttackType());
}

bool UAICombatComponent::AttemptSuperMove() {
    // The tutorial test comes first so that StartSuperMoveLevel is not even called during a
    // lesson. The cost is paid after that call has succeeded, so a refused super move costs
    // nothing.
    if (GetFighter().TutorialMode != ECombatTutorialMode::None || !GetFighter().StartSuperMoveLevel()) return false;
    PayFor(SuperMove);
    ChangeState(EAIState::SuperMove);
    return true;
}

// Serves both offensive and defensive specials; State tells them apart. The check for a playing
// animation applies while the state is still SpecialAttack, so a defensive special, or a script
// that has already moved the fighter on, is not sent back to idle here.
void UAICombatComponent::AttemptSpecial(ECombatAttackType Type, EAIState State) {
    // ReleaseSpecialMove compares its argument with this value, so it must name the running
    // special before the state is entered.
    CurrentSpecialType = Type;
    ChangeState(State);
    const bool bStarted = GetFighter().FindAndCallFunction("StartSpecial");
    PayFor(Type);

    // Only the special's own notifies end it, so without a script or a montage the fighter would hang.
    if (IsIn(EAIState::SpecialAttack) && !(bStarted && GetFighter().IsPlayingCustomAnim())) {
        LogWarning("{} has nothing to play for {}", GetFighter().GetName(), EnumName(Type));
        ReturnToIdle();
    }
}

bool UAICombatComponent::CheckIfCanDoDamageOfType(const FCombatDamageEvent& Event) const {
    // A projectile can land after the attack that fired it is over, so it is let through without
    // comparing attack types. Any other damage has to match the attack now being performed, or it
    // is logged and refused.
    if (Event.DamageTypeClass == UDamageTypeProjectile::StaticClass() || IsPerformingAttackOfType(Event.AttackType)) {
        return true;
    }
    LogWarning("CheckIfCanDoDamageOfType : Damage type {} on ai pawn {} playing attack anim {}",
               EnumName(Event.AttackType), GetFighter().GetName(), GetFighter().GetActiveMontageName());
    return false;
}

// ---- Chains

bool UAICombatComponent::CanContinueCombo() const {
    // Both limits are strict: with a ComboLength of 3, counts 0 to 2 allow another hit and 3 does
    // not.
    return EnemyDistance < GetFighter().GetAttackMaximumRange(NormalAttack) && ComboHitCount < ComboLength &&
           !GetFighter().IsAttackTypeDisabled(NormalAttack);
}

bool UAICombatComponent::RollToContinueChain() const {
    // The first test makes a chance of 1.0 certain without relying on the upper bound of FRand. A
    // chance of 0 always fails, since no roll is below zero.
    return BehaviorDefinition.AIComboChance >= 1.0f || FRand() < BehaviorDefinition.AIComboChance;
}

// The unnamed float is the window time, which the AI ignores because it picks its follow-up at
// once. The call does nothing if the combo was broken off or the fighter has left the fight in the
// meantime.
void UAICombatComponent::AttemptNextCombo(FAttackBranchPermittance Allowed, float, float VulnerableTime) {
    if (!IsPerformingComboAttack() || !GetFighter().IsActiveInFight()) return;

    const ECombatAttackType Choice = MyBehavior->ChooseComboFollowUp(Allowed);
    // With no follow-up the chain ends here: buffs are told, and neither the state nor the
    // vulnerable window is touched.
    if (Choice == None) return GetFighter().NotifyBuffsComboEnded();
    AttemptAttack(Choice);
    StartVulnerableWindow(VulnerableTime);
}

// The AI treats an ender like any other follow-up; the difference lies in which branches Allowed
// permits.
void UAICombatComponent::AttemptComboEnder(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) {
    AttemptNextCombo(Allowed, WindowTime, VulnerableTime);
}

void UAICombatComponent::AttemptBranchTagAttack(FAttackBranchPermittance Allowed, float, float VulnerableTime) {
    // The window opens before the checks, so it applies even when the fighter is no longer in a
    // tag attack or the roll to continue fails. A failed roll also skips ContinueChain, and with
    // it the end-of-chain steps there.
    StartVulnerableWindow(VulnerableTime);
    if (IsPerformingTagAttack() && RollToContinueChain()) {
        ContinueChain(MyBehavior->ChooseTagBranch(Allowed), "TagAttack", VulnerableTime);
    }
}

void UAICombatComponent::AttemptBranchSwipeAttack(FAttackBranchPermittance Allowed, float, float VulnerableTime) {
    // As with tag attacks, the window opens whether or not the chain goes on.
    StartVulnerableWindow(VulnerableTime);
    if (GetFighter().IsPerformingMovementAttack() && RollToContinueChain()) {
        ContinueChain(MyBehavior->ChooseSwipeBranch(Allowed), "SwipeAttack", VulnerableTime);
    }
}

/// Branches into the choice, or else plays the running attack's own next hit if it has one.
void UAICombatComponent::ContinueChain(ECombatAttackType Choice, FString ChainName, float VulnerableTime) {
    // The name uses the count before it is raised. With ComboHitCount at 0 the function looked for
    // is plain "TagAttack" or "SwipeAttack"; after that hit the count is 1 and the next name
    // carries one tap.
    const FName NextHit = AppendTaps(std::move(ChainName), ComboHitCount);
    if (Choice != None) {
        AttemptAttack(Choice);
    } else if (GetFighter().HasScriptFunction(NextHit, None)) {
        GetFighter().FindAndCallFunction(NextHit);
        ++ComboHitCount;
    } else {
        // Nothing follows, so the count is cleared for the next chain and buffs learn that this
        // one is over.
        ComboHitCount = 0;
        MakeVulnerable(VulnerableTime);
        GetFighter().NotifyBuffsComboEnded();
    }
}

// ---- Specials

std::vector<const UCombatAttackSpecial*> UAICombatComponent::GetSpecials() const {
    std::vector<const UCombatAttackSpecial*> Specials;
    for (int32 Index = 0; Index < GetFighter().GetNumSpecialAttacks(); ++Index) {
        // Empty slots are dropped, so a position in the result need not be the slot number.
        // PickSpecialOfType therefore recognises the first special by its pointer.
        if (const UCombatAttackSpecial* Special = GetFighter().GetSpecialAttack(Index)) Specials.push_back(Special);
    }
    return Specials;
}

bool UAICombatComponent::CanUseSpecialMove(ECombatAttackType Type, FSpecialMoveContext Context,
                                           const FSpecialEffectFilter& Filter) const {
    const ECombatTutorialMode Tutorial = GetFighter().TutorialMode;
    // This relies on the order in which ECombatTutorialMode is declared: PreFight2 and every mode
    // after it bar specials.
    if (Tutorial >= ECombatTutorialMode::PreFight2) return false;
    if (Tutorial == ECombatTutorialMode::Block && Type == SpecialAttack1) return false;

    return std::ranges::any_of(GetSpecials(), [&](const UCombatAttackSpecial* Special) {
        // Stunning an enemy who is already stunned would gain nothing, so such a special does not
        // count as usable.
        const bool bWastedStun =
            Special->SpecialEffectType == ESpecialEffectType::Stun && IsEnemy(&ACombatCharacter::IsStunned);
        return IsOffensiveMatch(*Special, Type, Filter) && !bWastedStun &&
               (EnemyDistance < Special->MaximumRange || IsInactive()) &&
               GetFighter().CanPerformSpecialMove(Special->AttackType, Context);
    });
}

// Stricter than CanUseSpecialMove on range, with no exception for an inactive fighter, and it asks
// for unlocked and ready directly instead of going through a context.
bool UAICombatComponent::IsSpecialUsable(const UCombatAttackSpecial& Special, ECombatAttackType Type,
                                         const FSpecialEffectFilter& Filter) const {
    return IsOffensiveMatch(Special, Type, Filter) && EnemyDistance < Special.MaximumRange &&
           GetFighter().IsSpecialMoveUnlocked(Special.AttackType) &&
           GetFighter().IsSpecialMoveReady(Special.AttackType);
}

ECombatAttackType UAICombatComponent::PickSpecialOfType(ECombatAttackType Type,
                                                        const FSpecialEffectFilter& Filter) const {
    std::vector<ECombatAttackType> Candidates;
    for (const UCombatAttackSpecial* Special : GetSpecials()) {
        const bool bFirst = Special == GetFighter().GetSpecialAttack(0);
        // The chances act as a gate and not as weights: with 0.2 and 0.9 both specials are equally
        // likely to be picked, while a chance of 0 removes one. Every special outside slot 0 uses
        // the second chance.
        const float Chance = bFirst ? MyBehavior->GetSpecial1Chance() : MyBehavior->GetSpecial2Chance();
        if (Chance > 0.0f && IsSpecialUsable(*Special, Type, Filter)) Candidates.push_back(Special->AttackType);
    }
    return PickAttack(Candidates);
}

// Range and the behaviour's special chances play no part here. None means that no ward is ready,
// and ReactToEnemyAttack then falls back on an ordinary block.
ECombatAttackType UAICombatComponent::PickDefensiveSpecial() const {
    std::vector<ECombatAttackType> Candidates;
    for (const UCombatAttackSpecial* Special : GetSpecials()) {
        if (Special->IsDefensive && GetFighter().IsSpecialMoveUnlocked(Special->AttackType) &&
            GetFighter().IsSpecialMoveReady(Special->AttackType)) {
            Candidates.push_back(Special->AttackType);
        }
    }
    return PickAttack(Candidates);
}

// The time is ignored. A running special moves into its recovery, from which EndSpecial can still
// finish it; in other states this does nothing.
void UAICombatComponent::MakeVulnerable(float) {
    if (IsIn(EAIState::SpecialAttack)) ChangeState(EAIState::SpecialRecovery);
}

bool UAICombatComponent::ReleaseSpecialMove(ECombatAttackType Type) {
    // Offensive specials cannot be let go early, and a release meant for a different special is
    // refused.
    if (!IsIn(EAIState::DefensiveSpecial) || Type != CurrentSpecialType) return false;
    ReturnToIdle();
    return true;
}

void UAICombatComponent::EndSpecial() {
    // A notify may arrive after the special has been broken off, for example by a hit. Without
    // this test it would stop the animation that replaced the special and force the fighter to
    // idle.
    if (!IsIn(EAIState::SpecialAttack, EAIState::SpecialRecovery)) return;
    GetFighter().StopCustomAnim(SpecialEndBlendTime);
    ReturnToIdle();
}

void UAICombatComponent::StartSuperMove(bool bAsVictim) {
    ChangeState(bAsVictim ? EAIState::SuperMoveVictim : EAIState::SuperMove);
}

void UAICombatComponent::OnSuperCinemaCompleted() {
    GetFighter().CancelCurrentActions(0.0f);
    ReturnToIdle();
}

float UAICombatComponent::GetAIMiniGameScore() const {
    // With limits of 0.4 and 0.8 the score falls between the two; equal limits give a fixed score.
    return FRandRange(BehaviorDefinition.AIMinMiniGamePerformance, BehaviorDefinition.AIMaxMiniGamePerformance);
}
