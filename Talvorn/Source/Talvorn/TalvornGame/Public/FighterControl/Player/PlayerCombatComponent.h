/*
 * Runs a fighter's combat on a single EPlayerState value, from which the short questions below are
 * answered on demand, so there are no separate flags to keep in step with it. Calls to attack,
 * block, swap, throw or obey a script arrive as overrides of UCombatComponent, and a change of
 * state is meant to pass through ChangeState and its leave and enter hooks. Requests that come too
 * early wait outside the state, in PendingGesture, PendingSpecial and QueuedSwap. The chainable
 * attacks share one description, FChain, so the same code can serve a combo, a jump attack or a
 * tag attack.
 */
#pragma once

#include "FighterControl/CombatComponent.h"

/// Each chainable attack has three states in a row: the attack, the window in which a gesture continues it, and the
/// recovery.
DECLARE_ENUM(EPlayerState, Inactive, Idle, TagOut, TagIn, ForcedOut, RingOut, KOStart, KnockedOut, KODelay, HitReact,
             BlockHitReact, GettingUp, ComboAttack, ComboWindow, ComboRecovery, JumpAttack, JumpAttackWindow,
             JumpAttackRecovery, LowAttack, LowAttackWindow, LowAttackRecovery, DashAttack, DashAttackWindow,
             DashAttackRecovery, TagAttack, TagAttackWindow, TagAttackRecovery, SpecialAttack, DefensiveSpecial,
             SpecialRecovery, SpecialThrow, SuperMove, SuperMoveVictim, Blocking, Dashing, DashBackAttack,
             DashBackAttackWindow, DashBackAttackRecovery, Throwing, Thrown, ScriptedControl, Assisting);

/// The state machine of the fighter whom the player steers. What cannot be done at once is remembered: gestures until
/// the attack's next window, and a special or a swap until it becomes possible.
class UPlayerCombatComponent : public UCombatComponent {
    DECLARE_CLASS(UPlayerCombatComponent, UCombatComponent)
public:
    void TickComponent(float DeltaTime) override;
    EPlayerState GetState() const { return CombatState; }

    // ---- Life cycle

    void ResetState() override { CombatState = EPlayerState::Idle; }
    void ResetCombatState(bool bFighterInRing) override;
    void CancelCurrentActions(float BlendTime) override;
    void ReturnToIdle() override;
    void ForceReturnToIdle() override;
    void OnAnimationFinished(UAnimMontage* Montage, bool bInterrupted) override;
    void HandleGesture(EInputGestures Gesture, FVector2D Position) override;

    // ---- What the fighter is doing

    bool IsIdle() const override { return IsIn(EPlayerState::Idle); }
    // Covers a new component, whose state starts here, as well as a fighter removed by ForceKill.
    bool IsInactive() const override { return IsIn(EPlayerState::Inactive); }
    bool IsMoving() const override { return IsIn(EPlayerState::Dashing); }
    // A hit on the guard moves the fighter from Blocking to BlockHitReact, so both must count, or
    // the block would seem to drop at the moment it is struck.
    bool IsBlocking() const override { return IsIn(EPlayerState::Blocking, EPlayerState::BlockHitReact); }
    // A blocked hit is not a hit reaction: BlockHitReact answers to IsBlocking instead.
    bool IsInHitReaction() const override { return IsIn(EPlayerState::HitReact); }
    bool IsGettingUp() const override { return IsIn(EPlayerState::GettingUp); }
    bool IsSwapping() const override {
        // RingOut is not among these, so a fighter in that state is not swapping, although
        // ForcedOut is.
        return IsIn(EPlayerState::TagOut, EPlayerState::TagIn, EPlayerState::ForcedOut);
    }
    bool IsTaggingIn() const override { return IsIn(EPlayerState::TagIn); }
    bool IsBeingThrown() const override;
    // Holds for the side that throws. The one in Thrown gets false here.
    bool IsInScratchState() const override { return IsIn(EPlayerState::SpecialThrow, EPlayerState::Throwing); }
    bool IsUnhittable() const override;
    bool IsAssisting() const override { return IsIn(EPlayerState::Assisting); }
    bool IsPerformingDash() const override { return IsMoving(); }

    ECombatAttackType GetCurrentAttackType() const override;
    bool IsPerformingComboAttack() const override { return IsPerforming(ECombatAttackType::NormalAttack); }
    bool IsPerformingComboPastSecondHit() const override {
        // Counts the gestures of the chain, not finished hits. With two in the history this is
        // still false; the third makes it true, as soon as it is recorded.
        return IsPerformingComboAttack() && ComboHistory.size() > 2;
    }
    bool IsPerformingDashAttack() const override { return IsPerforming(ECombatAttackType::DashForwardAttack); }
    bool IsPerformingJumpAttack() const override { return IsPerforming(ECombatAttackType::JumpAttack); }
    bool IsPerformingLowAttack() const override { return IsPerforming(ECombatAttackType::LowAttack); }
    bool IsPerformingTagAttack() const override { return IsPerforming(ECombatAttackType::TagAttack); }
    bool IsPerformingProjDashBackAttack() const override { return IsPerforming(ECombatAttackType::ProjDashBackAttack); }
    bool IsPerformingSpecialAttack() const override { return IsSpecialAttack(GetCurrentAttackType()); }
    // True for the one who performs the super, whereas IsPerformingSuperMove is also true for its
    // victim. Use this one to tell the two sides apart.
    bool IsStartingSuperMove() const override { return IsIn(EPlayerState::SuperMove); }
    bool IsPerformingSuperMove() const override { return IsIn(EPlayerState::SuperMove, EPlayerState::SuperMoveVictim); }

    // ---- Attacking

    bool CanStartAttack(bool bDuringCombo, bool bDuringSpecial) const override;
    bool CanStartAttackOfType(ECombatAttackType Type, bool bIgnoreLockout, FSpecialMoveContext Context) const override;
    // With a ComboLength of 4, three recorded gestures leave room for another hit and four do not.
    // The history therefore has to be emptied between chains, or the next one would begin with its
    // length partly used up.
    bool CanContinueCombo() const override { return std::ssize(ComboHistory) < ComboLength; }
    bool CheckIfCanDoDamageOfType(const FCombatDamageEvent& Event) const override;

    void AttemptNextCombo(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void AttemptComboEnder(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void AttemptBranchSwipeAttack(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void AttemptBranchTagAttack(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void MakeVulnerable(float VulnerableTime) override;

    /// Asking twice more for a special that is waiting, in quick succession, calls it off.
    bool AttemptSpecialMove(ECombatAttackType Type) override;
    bool ReleaseSpecialMove(ECombatAttackType Type) override;
    bool IsSpecialMovePending(ECombatAttackType Type) const override;
    // None means that no special is waiting.
    ECombatAttackType GetPendingSpecialMove() const override { return PendingSpecial; }
    void EndSpecial() override;
    void StartSuperMove(bool bAsVictim) override;
    // Takes the forced way back to idle, not ReturnToIdle, since the fighter is still in a super
    // state when the cinema ends.
    void OnSuperCinemaCompleted() override { ForceReturnToIdle(); }

    // ---- Defending

    bool CanBlock() const override;
    // Reports the decision stored by DecidePerfectBlock and does not look at the enemy's window
    // again, which may have closed by the time of the question.
    bool WasPerfectBlocked() const override { return bPerfectBlock; }
    bool CanBeInterrupted(const FCombatHit& Hit) const override;
    void ModifyIncomingDamage(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) override;
    bool PlayHitReaction(const FCombatHit& Hit) override;
    bool PlayBlockReaction(const FCombatHit& Hit) override;
    bool PlayGetUp(ECombatGetUpType Type) override;

    // ---- Entering and leaving the ring

    bool CanSwapNow(bool bForced) const override;
    bool IsSwapPending() const override;
    ACombatCharacter* GetPendingSwapTarget() const override;
    bool AttemptSwapOut(ACombatCharacter* Target, bool bForced) override;
    bool AttemptTagAttackSwap(ACombatCharacter* Target, bool bForced) override;
    void PerformSwapOut(ACombatCharacter* Target, bool bForced, bool bTagAttack) override;
    bool PerformSwapToReplacement(ACombatCharacter* Replacement) override;
    void SwapIn(bool bForced) override;
    void StartTagAttack() override;
    bool ForceToSwapOut() override;
    bool ForceToSwapIn() override;
    void StartAssisting(ACombatCharacter*) override { ChangeState(EPlayerState::Assisting); }
    // An assistant is not the fighter in the ring, hence the false.
    void StopAssisting() override { ResetCombatState(false); }

    void OnKnockedOut(TSubclassOf<UDamageTypeCombat> DamageType, ACombatCharacter* Killer, bool bKeepPosition,
                      ACombatCharacter* Replacement) override;
    // Asks for Inactive directly, without going through KOStart, KnockedOut or KODelay as a
    // knock-out in the ring can.
    void ForceKill() override { ChangeState(EPlayerState::Inactive); }
    void OnResurrected() override;

    // ---- Throws, and control by a script

    void StartThrow(const FThrowDefinition& Throw) override;
    void StartBeingThrown(const FThrowDefinition& Throw) override;
    void PlayNextThrowAnim() override;
    void EnterScriptedControl() override;
    void TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName) override;
    void ReleaseScriptedControl() override;
    void PlayScriptedAnim(UAnimMontage* Montage, float PlayRate, float DesiredTranslation) override;
    void PlayScriptedMiscAnim(ECombatMiscAnimType Type) override;

    bool SpecialQueuingAllowed = false;
    bool GestureQueuingAllowed = false;
    float DequeuingDoubleTapTime = 0.0f;

private:
    /// The three states of one chainable attack.
    struct FChain {
        ECombatAttackType Type;
        // For a jump attack these are JumpAttack, JumpAttackWindow and JumpAttackRecovery. A new
        // chainable attack needs all three states, plus its attack type.
        EPlayerState Attack, Window, Recovery;
    };

    struct FQueuedSwap {
        // Weak, so that a waiting swap does not keep a character alive. Resolve it at the moment
        // of use and expect null.
        TWeakObjectPtr<ACombatCharacter> Target;
        bool bForced = false;
        // With the two members above, this makes up the arguments of PerformSwapOut, so a swap can
        // be carried out later just as it was asked for.
        bool bTagAttack = false;
    };

    template <class... States>
    bool IsIn(States... Candidates) const {
        // Unfolds to one comparison per candidate, joined by "or": IsIn(TagOut, TagIn) tests
        // CombatState against TagOut, then against TagIn if the first fails. An empty list gives
        // false.
        return ((CombatState == Candidates) || ...);
    }
    // GetCurrentAttackType reports one type at a time, so this cannot hold for two different types
    // at once.
    bool IsPerforming(ECombatAttackType Type) const { return GetCurrentAttackType() == Type; }
    static const FChain* FindChain(EPlayerState State);
    // The argument picks a column of FChain: &FChain::Window asks for a window state such as
    // ComboWindow or LowAttackWindow, whichever attack it belongs to.
    bool IsInChainState(EPlayerState FChain::*Phase) const;
    bool IsCombatPaused() const;

    /// Does nothing for the state that is current.
    void ChangeState(EPlayerState NewState);
    // Each hook is told the end of the change that it could not otherwise know: this one where the
    // fighter goes, OnEnterState where it came from. ResetState assigns CombatState itself and
    // runs neither, so cleanup placed in the hooks does not happen there.
    void OnLeaveState(EPlayerState NewState);
    void OnEnterState(EPlayerState OldState);
    /// A block that begins while the enemy's perfect-block window is open is perfect.
    void DecidePerfectBlock();
    /// Tells the analytics manager of an attack, back dash or tag-out just entered.
    void CountMove() const;
    void CountDashBackAttack() const;
    void UpdateRequests(float DeltaTime);
    void UpdateState(float DeltaTime);
    // Private here, yet still reached through the base class, because access is checked against
    // the type the call is made on.
    void OnMontageOver() override;
    void MoveAutomatically();
    void Stand();

    void StartFirstMove(EInputGestures Gesture);
    bool AttemptSwipeMove(EInputGestures Gesture, FAttackBranchPermittance Allowed);
    bool StartCombo();
    bool ContinueAttack(EInputGestures Gesture, FAttackBranchPermittance Allowed);
    bool PlayNextHit(FString ChainName);
    void OpenWindow(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime);
    bool BranchIntoRequest(FAttackBranchPermittance Allowed);
    void EndChain(float VulnerableTime);
    void ClearGestures();
    bool StartPendingSpecial(FSpecialMoveContext Context = {});
    void AttemptSpecialOrSuper(ECombatAttackType Type);

    bool WantsToBlock() const;
    bool TryBlock();

    bool IsFreeToSwap(bool bForced) const;
    bool QueueSwap(const FQueuedSwap& Swap);
    void DropRequests();

    // Starts as Inactive, so IsIdle is false until something brings the fighter in or resets it.
    EPlayerState CombatState = EPlayerState::Inactive;
    EIdleMove IdleMoveMode = EIdleMove::Standing;
    bool bPerfectBlock = false;

    /// The gestures of the running chain, and those made since its last hit began.
    std::vector<EInputGestures> ComboHistory, GestureQueue;
    float ComboWindowRemaining = 0.0f;
    float SavedVulnerableTime = 0.0f;
    FAttackBranchPermittance SavedFollowUpFlags;

    /// Made while the fighter could not act, and replayed when it returns to idle.
    EInputGestures PendingGesture = EInputGestures::Gesture_None;
    // There is one slot, so a second special cannot wait beside the first.
    ECombatAttackType PendingSpecial = ECombatAttackType::None;
    float SpecialDequeuingDoubleTapTime = 0.0f;
    // Empty when no swap waits. If the target is destroyed, the optional stays filled and only the
    // pointer inside turns null, so test both.
    std::optional<FQueuedSwap> QueuedSwap;
};
