/*
 * Keeps a computer-driven fighter in one state at a time, held in `AIState`, and answers the
 * fight's questions about that fighter largely by comparing this value with a few candidates.
 * Control comes in from three sides: the tick, the end of a montage, and calls from the fight such
 * as an enemy's attack, a hit, a swap or a script. Transitions are meant to go through
 * `ChangeState`, which pairs `LeaveState` with `EnterState`. The base class adds the ring, special
 * and throw work that the player's machine shares, and keeps flags and timers of its own, so the
 * state alone is not the whole picture.
 */
#pragma once

#include "Combat/CharacterDefinition.h"
#include "FighterControl/AI/AICombatBehavior.h"
#include "FighterControl/CombatComponent.h"

// A forward declaration is enough here, as the class appears only behind pointers and references;
// code that reads a special's members needs the full type.
class UCombatAttackSpecial;

// The base templates `RingStateOf` and `SpecialStateOf` refer to states by name, for example
// `TagIn`, `KODelay`, `SpecialRecovery` and `SpecialThrow`, so renaming one of those breaks their
// use with this enum. A new state answers false to every query below that does not list it, so go
// through the `IsIn` calls when adding one.
DECLARE_ENUM(EAIState, Inactive, Idle, Walking, Dashing, DashBackAttack, HitReact, GettingUp, Blocking, BlockHitReact,
             DashAttack, JumpAttack, LowAttack, TagAttack, SpecialAttack, DefensiveSpecial, SpecialRecovery,
             SpecialThrow, ScriptedAction, ComboAttack, TagIn, TagOut, ForcedOut, RingOut, KOStart, KnockedOut, KODelay,
             SuperMove, SuperMoveVictim, Throwing, Thrown, ScriptedControl, Assisting);

/// One of the candidates at random; `None` without any.
ECombatAttackType PickAttack(std::span<const ECombatAttackType> Candidates);

/// The state machine of an opponent's fighter, or of a player's fighter on auto play. It decides when to act; what to
/// do is up to its `UAICombatBehavior`, and how often to its `BehaviorDefinition`.
class UAICombatComponent : public UCombatComponent {
    DECLARE_CLASS(UAICombatComponent, UCombatComponent)
public:
    void TickComponent(float DeltaTime) override;
    EAIState GetState() const { return AIState; }

    // ---- Life cycle

    void InitializeBehavior(TSubclassOf<UAICombatBehavior> BehaviorClass,
                            TSubclassOf<UAICombatSwapBehavior> SwapBehaviorClass) override;
    void ResetState() override;
    void ResetCombatState(bool bFighterInRing) override;
    void CancelCurrentActions(float BlendTime) override;
    void ReturnToIdle() override;
    // There is no stronger variant for the AI: a forced return takes the same path as an ordinary
    // one.
    void ForceReturnToIdle() override { ReturnToIdle(); }
    void OnAnimationFinished(UAnimMontage* Montage, bool bInterrupted) override;
    void SetTutorialMode(ECombatTutorialMode Mode) override;

    // ---- What the fighter is doing

    bool IsIdle() const override { return IsIn(EAIState::Idle); }
    // The base's `IsReadyToTagIn` accepts this state or `Idle`, so a fighter waiting outside the
    // ring counts as ready.
    bool IsInactive() const override { return IsIn(EAIState::Inactive); }
    bool IsMoving() const override { return IsIn(EAIState::Walking, EAIState::Dashing); }
    bool IsBlocking() const override;
    bool IsInHitReaction() const override { return IsIn(EAIState::HitReact); }
    bool IsGettingUp() const override { return IsIn(EAIState::GettingUp); }
    // Covers both directions, so a fighter in `TagIn` is swapping as well as tagging in. `RingOut`
    // does not count as a swap.
    bool IsSwapping() const override { return IsIn(EAIState::TagIn, EAIState::TagOut, EAIState::ForcedOut); }
    bool IsTaggingIn() const override { return IsIn(EAIState::TagIn); }
    bool IsBeingThrown() const override;
    // Feeds the base's `IsInThrow`, together with `IsBeingThrown`. A throw that grew out of a
    // special counts just like an ordinary one.
    bool IsInScratchState() const override { return IsIn(EAIState::SpecialThrow, EAIState::Throwing); }
    bool IsUnhittable() const override;
    bool IsAssisting() const override { return IsIn(EAIState::Assisting); }
    bool IsPerformingDash() const override { return IsIn(EAIState::Dashing); }

    ECombatAttackType GetCurrentAttackType() const override;
    bool IsPerformingComboAttack() const override { return IsIn(EAIState::ComboAttack); }
    // Needs both the state and the count, so a count left over from an earlier combo has no effect
    // outside `ComboAttack`. With a count of 2 the answer is false, with 3 it is true.
    bool IsPerformingComboPastSecondHit() const override { return IsPerformingComboAttack() && ComboHitCount > 2; }
    bool IsPerformingDashAttack() const override { return IsIn(EAIState::DashAttack); }
    bool IsPerformingJumpAttack() const override { return IsIn(EAIState::JumpAttack); }
    bool IsPerformingLowAttack() const override { return IsIn(EAIState::LowAttack); }
    bool IsPerformingTagAttack() const override { return IsIn(EAIState::TagAttack); }
    bool IsPerformingProjDashBackAttack() const override { return IsIn(EAIState::DashBackAttack); }
    bool IsPerformingSpecialAttack() const override;
    // True for the attacker's side alone; `IsPerformingSuperMove` also holds for the victim.
    bool IsStartingSuperMove() const override { return IsIn(EAIState::SuperMove); }
    bool IsPerformingSuperMove() const override { return IsIn(EAIState::SuperMove, EAIState::SuperMoveVictim); }

    // ---- Attacking

    bool CanDash() const override;
    bool CanContinueCombo() const override;
    bool CheckIfCanDoDamageOfType(const FCombatDamageEvent& Event) const override;

    void AttemptNextCombo(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void AttemptComboEnder(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void AttemptBranchSwipeAttack(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void AttemptBranchTagAttack(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) override;
    void MakeVulnerable(float VulnerableTime) override;

    bool ReleaseSpecialMove(ECombatAttackType Type) override;
    void EndSpecial() override;
    void StartSuperMove(bool bAsVictim) override;
    void OnSuperCinemaCompleted() override;
    float GetAIMiniGameScore() const override;

    // ---- Defending

    bool CanBlock() const override;
    void ModifyIncomingDamage(const FCombatHit& Hit, FCombatDamageCalculation& Calculation) override;
    bool PlayHitReaction(const FCombatHit& Hit) override;
    bool PlayBlockReaction(const FCombatHit& Hit) override;
    bool PlayGetUp(ECombatGetUpType Type) override;

    // The enemy's attacks arrive here as separate events, and most are reduced to an attack type
    // so that one function decides on the reaction. The dash, jump and tag events carry no type,
    // so theirs is filled in here.
    void OnEnemyComboAttack(ECombatAttackType Type) override { ReactToEnemyAttack(Type); }
    void OnEnemyDashAttack() override { ReactToEnemyAttack(ECombatAttackType::DashForwardAttack); }
    void OnEnemyJumpAttack() override { ReactToEnemyAttack(ECombatAttackType::JumpAttack); }
    void OnEnemyLowAttack() override;
    void OnEnemySpecialAttack(ECombatAttackType Type) override { ReactToEnemyAttack(Type); }
    void OnEnemyTagAttack() override { ReactToEnemyAttack(ECombatAttackType::TagAttack); }
    // The base version starts the delay that `IsDashBackDelayOver` checks, so an override has to
    // keep that going or the fighter may close in again at once.
    void OnEnemyDashBack() override;
    void OnEnemyProjectileFired(ACombatProjectile* Projectile) override;
    void OnEnemyProjectileDestroyed(ACombatProjectile* Projectile) override;

    // ---- Entering and leaving the ring

    bool CanSwapNow(bool bForced) const override;
    // The base answers 5 for every fighter; this override is where AI teammates can differ from
    // one another.
    int32 GetSwapPriority() const override;
    bool AttemptSwapOut(ACombatCharacter* Target, bool bForced) override;
    bool AttemptTagAttackSwap(ACombatCharacter* Target, bool bForced) override;
    void PerformSwapOut(ACombatCharacter* Target, bool bForced, bool bTagAttack) override;
    bool PerformSwapToReplacement(ACombatCharacter* Replacement) override;
    void SwapIn(bool bForced) override;
    void StartTagAttack() override;
    bool ForceToSwapOut() override;
    bool ForceToSwapIn() override;
    void StartAssisting(ACombatCharacter*) override { ChangeState(EAIState::Assisting); }
    void StopAssisting() override;

    void OnKnockedOut(TSubclassOf<UDamageTypeCombat> DamageType, ACombatCharacter* Killer, bool bKeepPosition,
                      ACombatCharacter* Replacement) override;
    // Goes straight to `Inactive` without passing through the knock-out states. For a fighter who
    // is already inactive it has no effect, as `ChangeState` ignores the current state.
    void ForceKill() override { ChangeState(EAIState::Inactive); }
    void OnResurrected() override;

    // ---- Throws, and control by a script

    void StartThrow(const FThrowDefinition& Throw) override;
    void StartBeingThrown(const FThrowDefinition& Throw) override;
    void PlayNextThrowAnim() override;

    // `IsUnderScriptedControl` reads a flag in the base's `CombatFlags`, not `AIState`. Entering
    // and releasing must keep the flag and the state in step, or the two give different answers.
    void EnterScriptedControl() override;
    void TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName) override;
    void ReleaseScriptedControl() override;
    void PlayScriptedAnim(UAnimMontage* Montage, float PlayRate, float DesiredTranslation) override;
    void PlayScriptedMiscAnim(ECombatMiscAnimType Type) override;

    // ---- For the behaviours. A type of `None` stands for either special.

    virtual bool CanUseSpecialMove(ECombatAttackType Type, FSpecialMoveContext Context,
                                   const FSpecialEffectFilter& Filter = {}) const;
    ECombatAttackType PickSpecialOfType(ECombatAttackType Type, const FSpecialEffectFilter& Filter = {}) const;
    /// A certain chance leaves the dice alone.
    bool RollToContinueChain() const;
    float GetTimeInRing() const { return TimeInRing; }
    int32 GetSwapHealthThreshold() const { return SwapHealthThreshold; }

    FAIBehaviorDefinition BehaviorDefinition;
    TObjectPtr<UAICombatBehavior> MyBehavior;

private:
    template <class... States>
    bool IsIn(States... Candidates) const {
        // The fold joins the comparisons with "or" and stops at the first match: `IsIn(Walking,
        // Dashing)` is true while dashing. An empty list gives false.
        return ((AIState == Candidates) || ...);
    }

    /// Does nothing for the state that is current.
    void ChangeState(EAIState NewState);
    // Takes the state to come because leaving a special depends on it: the base's
    // `LeaveSpecialState` does not end the special when it goes on into its recovery or its throw.
    void LeaveState(EAIState NewState);
    // Has no parameter, so it can learn the new state only from `AIState`, which must be set
    // before the call. The base expects its own ring work after this side's on entering, but
    // before it on leaving.
    void EnterState();
    void UpdateTimers(float DeltaTime);
    void UpdateState(float DeltaTime);
    void UpdateIdle();
    /// Ends the states that last as long as their montage.
    void OnMontageOver() override;
    bool IsGatedByTutorial() const;

    bool TryMove();
    /// Dashes to an enemy who is far away, if it may.
    bool TryDashForward();
    void WalkForward();
    void UpdateWalking();
    void UpdateDashing();
    void EndMove();

    bool CanStartAction() const;
    bool TryAttack();
    /// After a failure the AI tries again within that share of a delay.
    bool TryAttackOrWait(float DelayShare);
    bool AttemptAttack(ECombatAttackType Type);
    bool AttemptComboHit();
    bool AttemptSuperMove();
    void AttemptSpecial(ECombatAttackType Type, EAIState State);
    void StartSwipe(EAIState State, FName Event);
    void ContinueChain(ECombatAttackType Choice, FString ChainName, float VulnerableTime);
    float GetNextAttackDelay() const;
    std::vector<const UCombatAttackSpecial*> GetSpecials() const;
    bool IsSpecialUsable(const UCombatAttackSpecial& Special, ECombatAttackType Type,
                         const FSpecialEffectFilter& Filter) const;
    ECombatAttackType PickDefensiveSpecial() const;

    /// The enemy is attacking, and is past being interrupted.
    bool IsEnemyCommitted() const;
    bool CanInterruptEnemy() const;
    // A projectile in `BlockingProjectiles` is threat enough by itself; the enemy's state is
    // looked at only when the list is empty.
    bool IsUnderThreat() const { return !BlockingProjectiles.empty() || IsEnemyCommitted(); }
    void ReactToEnemyAttack(ECombatAttackType Type);
    bool TryBlock();
    bool RollToBlock();
    void StartBlocking();
    void EndBlock();
    void UpdateBlocking();
    void UpdateBlockHitReact(float DeltaTime);
    void UpdateDefensiveSpecial();

    bool TrySwap();
    void OnEnteredRing();
    void OnThrowPartOver();

    // Starting in `Inactive` means that a new component is out of the ring until something brings
    // it in, and that a change to `Inactive` before then does nothing.
    EAIState AIState = EAIState::Inactive;
    EIdleMove IdleMoveMode = EIdleMove::Standing;
    /// An attack may start once this has run down.
    float AttackDelayRemaining = 0.0f;
    // `IsPerformingComboPastSecondHit` compares this with 2, so a change in when it is raised or
    // reset shifts the hit at which that query turns true.
    int32 ComboHitCount = 0;
    /// As measured at the start of the tick.
    float EnemyDistance = 0.0f;
    /// The AI keeps blocking, or blocks as soon as it stops moving.
    bool BlockRequested = false;
    /// The AI keeps blocking while any of these is in flight.
    std::vector<TObjectPtr<ACombatProjectile>> BlockingProjectiles;
    float BlockHitReactTime = 0.0f;
    float TimeInRing = 0.0f;
    /// The damage since tagging in that makes the fighter want to leave.
    int32 SwapHealthThreshold = 0;
};
