// Blocking and being hit, and the times when a throw or a script has the fighter.

#include "Combat/CombatDamageCalculation.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/Player/PlayerCombatComponent.h"
#include "FighterControl/PlayerCombatController.h"

using enum EPlayerState;

// ---- Blocking

bool UPlayerCombatComponent::CanBlock() const {
    // DashBackAttackWindow is the one attack window listed, so a dash back can turn into a block
    // while other attacks cannot. BlockLockedOut comes from the last hit, see PlayHitReaction.
    return IsIn(Idle, Dashing, DashBackAttackWindow) && !CombatFlags.VulnerableWindow && !CombatFlags.BlockLockedOut &&
           !GetFighter().IsBlockDisabled() && !GetFighter().IsStunned();
}

bool UPlayerCombatComponent::WantsToBlock() const {
    // Either the button or two fingers on the screen will do, and the fingers are read live
    // instead of from a gesture.
    return CombatFlags.BlockButtonHeld || GetCombatGameMode()->CurrentPlayerController->AreTwoFingersDown();
}

bool UPlayerCombatComponent::TryBlock() {
    // All tests come before the first change, so a refused block does not disturb the current
    // animation.
    if (!CanBlock()) return false;
    ChangeState(Blocking);
    GetFighter().StopCustomAnim(LoopBlendTime);
    GetFighter().PlayBlockLoop(LoopBlendTime);
    return true;
}

// ---- Being hit

bool UPlayerCombatComponent::CanBeInterrupted(const FCombatHit&) const {
    // Recovery can be interrupted at any time, a running combo only from its second hit and if a
    // buff agrees. After "Attack_T" the history holds one tap and fails the test; after
    // "Attack_T_T" it holds two.
    return IsInChainState(&FChain::Recovery) || IsIn(SpecialRecovery) ||
           (IsPerformingComboAttack() && ComboHistory.size() > 1 &&
            GetFighter().IsInterruptibleByBuff(ECombatAttackType::NormalAttack));
}

bool UPlayerCombatComponent::PlayHitReaction(const FCombatHit& Hit) {
    // A length of zero or less means that no animation started. The state must then stay, or the
    // fighter would be in a reaction it does not play.
    if (!CanPlayHitReaction(Hit) || GetFighter().PlayHitReact(Hit.Event.ReactionType, 1.0f) <= 0.0f) return false;
    PendingGesture = EInputGestures::Gesture_None;
    // Without an attacker the lock keeps its earlier value.
    if (Hit.Attacker) CombatFlags.BlockLockedOut = Hit.Attacker->AllowsHitLock(Hit);
    ChangeState(HitReact);
    return true;
}

bool UPlayerCombatComponent::PlayBlockReaction(const FCombatHit& Hit) {
    if (GetFighter().PlayBlockHitReact(Hit.Event) <= 0.0f) return false;
    ChangeState(BlockHitReact);
    return true;
}

bool UPlayerCombatComponent::PlayGetUp(ECombatGetUpType Type) {
    if (GetFighter().PlayGetUpType(Type) <= 0.0f) return false;
    ChangeState(GettingUp);
    return true;
}

// ---- Throws

void UPlayerCombatComponent::StartThrow(const FThrowDefinition& Throw) {
    Super::StartThrow(Throw);
    // The right side is worked out before the state changes, so a throw out of a special is still
    // known as one.
    ChangeState(IsPerformingSpecialAttack() ? SpecialThrow : Throwing);
}

void UPlayerCombatComponent::StartBeingThrown(const FThrowDefinition& Throw) {
    Super::StartBeingThrown(Throw);
    ChangeState(Thrown);
}

void UPlayerCombatComponent::PlayNextThrowAnim() {
    // A call that arrives after the throw was broken off is ignored. The argument picks the
    // victim's part or the thrower's.
    if (IsIn(SpecialThrow, Throwing, Thrown)) PlayNextThrowPart(IsIn(Thrown));
}

// ---- Scripts

void UPlayerCombatComponent::EnterScriptedControl() {
    Super::EnterScriptedControl();
    // Requests made before the script took over must not fire under it. QueueSwap and
    // AttemptSpecialMove take no new ones in ScriptedControl.
    DropRequests();
    PendingGesture = EInputGestures::Gesture_None;
    ChangeState(ScriptedControl);
}

void UPlayerCombatComponent::TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName) {
    Super::TakeScriptedControl(CallbackObject, CallbackFunctionName);
    // An attack in progress is not cut off: neither the state change nor the callback happens in
    // this call.
    if (GetFighter().IsPerformingAnyAttack()) return;
    EnterScriptedControl();
    ScriptedControlDelegate.Execute();
}

void UPlayerCombatComponent::ReleaseScriptedControl() {
    Super::ReleaseScriptedControl();
    ReturnToIdle();
}

void UPlayerCombatComponent::PlayScriptedAnim(UAnimMontage* Montage, float PlayRate, float DesiredTranslation) {
    if (GetFighter().PlayCustomAnim(Montage, PlayRate, MontageOwnBlend, DesiredTranslation) <= 0.0f) return;
    GetFighter().UpdatePendingGetUpType();
    // Borrows the state of a real hit, although nothing struck the fighter. If no animation plays,
    // the state is left alone.
    ChangeState(HitReact);
}

void UPlayerCombatComponent::PlayScriptedMiscAnim(ECombatMiscAnimType Type) {
    if (GetFighter().PlayMiscAnim(Type) > 0.0f) ChangeState(HitReact);
}
