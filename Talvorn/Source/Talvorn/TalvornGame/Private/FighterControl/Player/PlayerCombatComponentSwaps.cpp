// How the player's fighter enters and leaves the ring.

#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/Player/PlayerCombatComponent.h"

using enum EPlayerState;

// ---- Asking to leave

bool UPlayerCombatComponent::IsFreeToSwap(bool bForced) const {
    // The lock that a hit puts on blocking also keeps the fighter from leaving, and so does an
    // enemy in the middle of a special or starting a super move.
    return !CombatFlags.BlockLockedOut && GetFighter().CanSwap(bForced) && !GetFighter().IsStunned() &&
           !IsEnemy(&ACombatCharacter::IsPerformingSpecialAttack) && !IsEnemy(&ACombatCharacter::IsStartingSuperMove) &&
           IsSwapAllowedInTutorial(bForced);
}

bool UPlayerCombatComponent::CanSwapNow(bool bForced) const {
    // A forced swap may also break out of a block, which an ordinary one may not.
    return (IsIdle() || IsMoving() || (bForced && IsBlocking())) && IsFreeToSwap(bForced);
}

bool UPlayerCombatComponent::IsSwapPending() const {
    return QueuedSwap && !IsCombatPaused();
}

ACombatCharacter* UPlayerCombatComponent::GetPendingSwapTarget() const {
    // Null can mean that no swap is waiting or that the waiting one names no target.
    return QueuedSwap ? QueuedSwap->Target.Get() : nullptr;
}

// Returns false on every path, so that callers can pass it on as "has not left yet".
bool UPlayerCombatComponent::QueueSwap(const FQueuedSwap& Swap) {
    if (IsIn(ScriptedControl)) return false;
    // The latest request wins: a swap removes a waiting special, just as AttemptSpecialMove
    // removes a waiting swap.
    PendingSpecial = ECombatAttackType::None;
    QueuedSwap = Swap;
    return false;
}

void UPlayerCombatComponent::DropRequests() {
    PendingSpecial = ECombatAttackType::None;
    QueuedSwap.reset();
}

bool UPlayerCombatComponent::AttemptSwapOut(ACombatCharacter* Target, bool bForced) {
    if (!CanSwapNow(bForced)) return QueueSwap({Target, bForced, false});
    PerformSwapOut(Target, bForced, !bForced);
    return true;
}

bool UPlayerCombatComponent::AttemptTagAttackSwap(ACombatCharacter* Target, bool bForced) {
    // Asks whether an attack could start, not whether the fighter is idle, because the swap itself
    // serves as the attack. If it can't happen now, it waits as a tag attack for
    // BranchIntoRequest.
    if (!GetFighter().CanStartAttack(ECombatAttackType::NormalAttack) || !GetFighter().CanSwap(bForced) ||
        IsEnemyUsingOffensiveSpecial()) {
        return QueueSwap({Target, bForced, true});
    }
    // The swap is the first swipe of a new chain, and the target must learn the count before it
    // comes in.
    SwipeCount = 1;
    if (Target) Target->SetPendingAttackInput(SwipeCount);
    PerformSwapOut(Target, bForced, true);
    return true;
}

// ---- Leaving

void UPlayerCombatComponent::PerformSwapOut(ACombatCharacter* Target, bool bForced, bool bTagAttack) {
    ACombatCharacter& Fighter = GetFighter();
    ACombatGameMode& GameMode = *GetCombatGameMode();
    // Cleared before the tests, so a swap that is refused below is not tried again.
    QueuedSwap.reset();
    // The animation is tried last, since it must not play if the target is dead or the game mode
    // has let others handle the swap. Every early return leaves the state alone, and
    // BranchIntoRequest relies on that.
    if ((Target && !Target->IsAlive()) || GameMode.LetTeammatesHandleSwap(&Fighter, Target, bForced) ||
        GameMode.LetOpponentsHandleSwap(&Fighter, Target, bForced) ||
        Fighter.PlayMiscAnim(ECombatMiscAnimType::TagOut) <= 0.0f) {
        return;
    }

    ClearBlockButtonHeld();
    Fighter.OnSwappedOut();
    DropRequests();
    ClearGestures();
    ChangeState(TagOut);
    // With nobody to take its place the fighter must stay, or its side would have no one in the ring.
    if (!GameMode.SwapCharacter(&Fighter, Target, bForced, bTagAttack)) CancelCurrentActions(LoopBlendTime);
}

bool UPlayerCombatComponent::PerformSwapToReplacement(ACombatCharacter* Replacement) {
    // The replacement goes in first. If that fails, this fighter has not been touched and
    // OnKnockedOut can look for someone else.
    if (!GetCombatGameMode()->SwapInCharacter(&GetFighter(), Replacement)) return false;
    const bool bAnimated = GetFighter().PlayMiscAnim(ECombatMiscAnimType::TagOut) > 0.0f;
    GetFighter().OnSwappedOut();
    DropRequests();
    ClearGestures();
    ChangeState(TagOut);
    // With no montage to finish, its end has to be reported by hand. This comes after ChangeState
    // so that it is handled as the end of a TagOut.
    if (!bAnimated) OnMontageOver();
    return true;
}

bool UPlayerCombatComponent::ForceToSwapOut() {
    if (!GetCombatGameMode()->CanSwapCharacter(&GetFighter(), true)) return false;
    // The enemy must be released while this fighter still counts as being in the throw, so this
    // precedes the change to ForcedOut.
    if (ACombatCharacter* Enemy = GetFighter().GetEnemyCharacter(); Enemy && IsInThrow()) Enemy->EndPuppetMove();
    ChangeState(ForcedOut);
    return true;
}

// ---- Entering

void UPlayerCombatComponent::SwapIn(bool) {
    ClearGestures();
    ChangeState(TagIn);
    // OnKnockedOut hides a fighter beaten by a super move, so entering has to show it again.
    GetFighter().SetHiddenWithProps(false);
    GetFighter().OnSwappedIn();
}

void UPlayerCombatComponent::StartTagAttack() {
    ChangeState(TagAttack);
    // Without a script event the fighter enters idle, but it has still entered, so OnSwappedIn is
    // called either way.
    if (!GetFighter().FindAndCallFunction("StartTagAttack", ECombatAttackType::TagAttack)) ReturnToIdle();
    GetFighter().OnSwappedIn();
}

bool UPlayerCombatComponent::ForceToSwapIn() {
    if (IsPerformingSpecialAttack() || IsPerformingSuperMove()) return false;
    SwapIn(true);
    return true;
}

// ---- Knock-outs

void UPlayerCombatComponent::OnKnockedOut(TSubclassOf<UDamageTypeCombat> DamageType, ACombatCharacter*,
                                          bool bKeepPosition, ACombatCharacter* Replacement) {
    ACombatCharacter& Fighter = GetFighter();
    ACombatGameMode& GameMode = *GetCombatGameMode();
    // The cinematic has already shown the fighter falling.
    const bool bBySuper = DamageType == UDamageTypeSuperMove::StaticClass();
    ClearGestures();

    // Nobody comes in after this knock-out, so the fighter stays in view and the swap code below
    // is skipped.
    if (Fighter.IsLastActive() || Fighter.bKOEndsFight) {
        GameMode.CheckForEndOfCombat(&Fighter);
        if (bBySuper) Fighter.PlayKOLoop(0.0f, Fighter.KnockOutLoopType);
        return ChangeState(bBySuper ? KODelay : KOStart);
    }

    if (!Replacement || !PerformSwapToReplacement(Replacement)) {
        // Has to be read before DropRequests, which empties the queued swap. The player's own
        // choice is used if that fighter can still tag in.
        ACombatCharacter* Wanted = GetPendingSwapTarget();
        DropRequests();
        // After a super move there is no fall left to play, so the fighter is out and hidden at
        // once. Otherwise it passes through RingOut.
        ChangeState(bBySuper ? Inactive : RingOut);
        if (bBySuper) Fighter.SetHiddenWithProps(true);
        GameMode.SwapCharacter(&Fighter, Wanted && Wanted->CanTagIn() ? Wanted : nullptr, true, false, bKeepPosition);
    }
    // Asked only after the swap, when it is settled who stands in the ring.
    GameMode.CheckForEndOfCombat(&Fighter);
}

void UPlayerCombatComponent::OnResurrected() {
    // Coming back to life does not put the fighter in the ring. That is left to SwapIn or
    // StartTagAttack.
    ChangeState(Inactive);
    GetFighter().PlayIdleLoop(LoopBlendTime);
}
