#pragma once

#include "Combat/CombatAnimTypes.h"
#include "Combat/CombatDamageEvent.h"
#include "Core/TimerManager.h"
#include "FighterControl/MiniGameProperties.h"
#include "World/ActorComponent.h"

class ACombatGameMode;
class ACombatProjectile;
class UAICombatBehavior;
class UAICombatSwapBehavior;
class IFightHUD;
struct FCombatDamageCalculation;

/// Decides what a fighter does. This base holds the rules that the player's and the AI's state machines share; on its
/// own it leaves its fighter standing idle.
class UCombatComponent : public UActorComponent {
    DECLARE_CLASS(UCombatComponent, UActorComponent)
public:
    UCombatComponent();

    void TickComponent(float DeltaTime) override;

    ACombatCharacter* GetOwnerFighter() const;
    ACombatGameMode* GetCombatGameMode() const;
    IFightHUD* GetFightHUD() const;
    FTimerManager& GetTimerManager() const;

    // ---- Life cycle

    /// None stands for the plain behaviour.
    virtual void InitializeBehavior(TSubclassOf<UAICombatBehavior>, TSubclassOf<UAICombatSwapBehavior>) {}
    virtual void OnInitializeForCombat() {}
    /// The fighter opens the fight.
    virtual void ResetState() {}
    /// The component takes its fighter over from the other one.
    virtual void ResetCombatState(bool /*bFighterInRing*/) {}
    virtual void CancelCurrentActions(float BlendTime);
    virtual void ReturnToIdle() {}
    virtual void ForceReturnToIdle() {}
    /// Only for a montage that ran out or was stopped, never for one that another replaced.
    virtual void OnAnimationFinished(UAnimMontage* /*Montage*/, bool /*bInterrupted*/) {}
    virtual void SetTutorialMode(ECombatTutorialMode) {}
    virtual void HandleGesture(EInputGestures, FVector2D /*Position*/) {}

    // ---- What the fighter is doing

    virtual bool IsIdle() const { return true; }
    virtual bool IsInactive() const { return true; }
    virtual bool IsMoving() const { return false; }
    virtual bool IsBlocking() const { return false; }
    virtual bool IsInHitReaction() const { return false; }
    virtual bool IsGettingUp() const { return false; }
    virtual bool IsSwapping() const { return false; }
    virtual bool IsTaggingIn() const { return false; }
    virtual bool IsBeingThrown() const { return false; }
    /// Throwing, which makes hits mere scratches.
    virtual bool IsInScratchState() const { return false; }
    bool IsInThrow() const { return IsBeingThrown() || IsInScratchState(); }
    virtual bool IsUnhittable() const { return false; }
    virtual bool IsAssisting() const { return false; }
    virtual bool IsPerformingDash() const { return false; }
    virtual ECombatAttackType GetCurrentAttackType() const { return ECombatAttackType::None; }
    virtual bool IsPerformingComboAttack() const { return false; }
    virtual bool IsPerformingComboPastSecondHit() const { return false; }
    virtual bool IsPerformingDashAttack() const { return false; }
    virtual bool IsPerformingJumpAttack() const { return false; }
    virtual bool IsPerformingLowAttack() const { return false; }
    virtual bool IsPerformingTagAttack() const { return false; }
    virtual bool IsPerformingProjDashBackAttack() const { return false; }
    virtual bool IsPerformingSpecialAttack() const { return false; }
    virtual bool IsStartingSuperMove() const { return false; }
    virtual bool IsPerformingSuperMove() const { return false; }
    /// True for a type that has no state of its own.
    bool IsPerformingAttackOfType(ECombatAttackType Type) const;
    /// False without an enemy.
    bool IsEnemy(bool (ACombatCharacter::*Query)() const) const;
    bool IsEnemyUsingOffensiveSpecial() const;
    /// Whether there is room that far ahead, or behind for a negative distance.
    bool CanMoveBy(float Distance) const;

    // ---- What it may do

    virtual bool CanBlock() const;
    virtual bool CanDash() const;
    virtual bool CanStartAttack(bool bDuringCombo, bool bDuringSpecial) const;
    /// For specials and the super. A defensive special ignores the lock-out.
    virtual bool CanStartAttackOfType(ECombatAttackType Type, bool bIgnoreLockout, FSpecialMoveContext Context) const;
    virtual bool CanContinueCombo() const { return false; }
    virtual bool CheckIfCanDoDamageOfType(const FCombatDamageEvent&) const { return true; }
    bool IsDashBackDelayOver() const { return DashBackDelayRemaining <= 0.0f; }
    bool CanSwitchAutoPlayNow() const;

    // ---- Combos and specials

    virtual void AttemptNextCombo(FAttackBranchPermittance, float /*WindowTime*/, float /*VulnerableTime*/) {}
    virtual void AttemptComboEnder(FAttackBranchPermittance, float /*WindowTime*/, float /*VulnerableTime*/) {}
    virtual void AttemptBranchSwipeAttack(FAttackBranchPermittance, float /*WindowTime*/, float /*VulnerableTime*/) {}
    virtual void AttemptBranchTagAttack(FAttackBranchPermittance, float /*WindowTime*/, float /*VulnerableTime*/) {}
    virtual void EndCombo() {}
    virtual void MakeVulnerable(float /*VulnerableTime*/) {}
    /// A time of 0 or less closes the window.
    void StartVulnerableWindow(float Time);
    /// Adds the gesture's letter to the name of an attack event: "Attack" and a tap give "Attack_T".
    static void AppendGestureSuffix(FString& AttackName, EInputGestures Gesture);

    virtual bool AttemptSpecialMove(ECombatAttackType) { return false; }
    virtual bool ReleaseSpecialMove(ECombatAttackType) { return false; }
    virtual bool IsSpecialMovePending(ECombatAttackType) const { return false; }
    virtual ECombatAttackType GetPendingSpecialMove() const { return ECombatAttackType::None; }
    virtual void EndSpecial() {}
    virtual void StartSuperMove(bool /*bAsVictim*/) {}
    virtual void OnSuperCinemaStarted(bool /*bAsVictim*/) {}
    virtual void OnSuperCinemaCompleted() {}

    // ---- Being hit

    /// Sets the calculation's block stage.
    virtual void ModifyIncomingDamage(const FCombatHit&, FCombatDamageCalculation&) {}
    /// Reacts to a hit that left the fighter standing, and rolls for stun.
    virtual void ReceiveHit(const FCombatHit& Hit);
    virtual bool ShouldIgnoreHit(const FCombatHit&) const { return false; }
    virtual bool CanBeInterrupted(const FCombatHit&) const { return false; }
    virtual bool CanPlayHitReaction(const FCombatHit& Hit) const;
    virtual bool PlayHitReaction(const FCombatHit&) { return false; }
    virtual bool PlayBlockReaction(const FCombatHit&) { return false; }
    virtual bool PlayGetUp(ECombatGetUpType) { return false; }
    /// Opens only during a combo or a special. An enemy who starts to block meanwhile blocks perfectly.
    virtual void SetPerfectBlockWindow(bool bOpen);
    virtual bool IsInPerfectBlockWindow() const { return CombatFlags.PerfectBlockWindow; }
    virtual bool WasPerfectBlocked() const { return false; }
    void ClearBlockLockout() { CombatFlags.BlockLockedOut = false; }
    void SetBlockButtonHeld() { CombatFlags.BlockButtonHeld = true; }
    void ClearBlockButtonHeld() { CombatFlags.BlockButtonHeld = false; }
    virtual void OnStunned();
    virtual void OnStunCleared() {}
    /// Replacement, if given, comes in instead of a teammate of the game mode's choice.
    virtual void OnKnockedOut(TSubclassOf<UDamageTypeCombat>, ACombatCharacter* /*Killer*/, bool /*bKeepPosition*/,
                              ACombatCharacter* /*Replacement*/) {}
    virtual void ForceKill() {}
    virtual void OnResurrected() {}

    // ---- What the enemy starts

    virtual void OnEnemyComboAttack(ECombatAttackType) {}
    virtual void OnEnemyDashAttack() {}
    virtual void OnEnemyJumpAttack() {}
    virtual void OnEnemyLowAttack() {}
    virtual void OnEnemySpecialAttack(ECombatAttackType) {}
    virtual void OnEnemySuperMove() {}
    virtual void OnEnemyTagAttack() {}
    virtual void OnEnemyDashBack() { DashBackDelayRemaining = EnemyDashBackwardMoveDelay; }
    virtual void OnEnemyProjectileFired(ACombatProjectile*) {}
    virtual void OnEnemyProjectileDestroyed(ACombatProjectile*) {}

    // ---- Swaps and assists

    virtual bool CanSwapNow(bool /*bForced*/) const { return false; }
    virtual bool IsSwapAllowedInTutorial(bool bOverride) const;
    bool IsReadyToTagIn() const { return IsInactive() || IsIdle(); }
    virtual int32 GetSwapPriority() const { return 5; }
    virtual bool AttemptSwapOut(ACombatCharacter* /*Target*/, bool /*bForced*/) { return false; }
    virtual bool AttemptTagAttackSwap(ACombatCharacter* /*Target*/, bool /*bForced*/) { return false; }
    virtual bool IsSwapPending() const { return false; }
    virtual ACombatCharacter* GetPendingSwapTarget() const { return nullptr; }
    virtual void PerformSwapOut(ACombatCharacter* /*Target*/, bool /*bForced*/, bool /*bTagAttack*/) {}
    virtual bool PerformSwapToReplacement(ACombatCharacter* /*Replacement*/) { return false; }
    virtual void SwapIn(bool /*bForced*/) {}
    virtual void StartTagAttack() {}
    virtual bool ForceToSwapOut() { return false; }
    virtual bool ForceToSwapIn() { return false; }
    virtual void StartAssisting(ACombatCharacter* /*Assisted*/) {}
    virtual void StopAssisting() {}
    virtual void ChangeAssistedCharacter(ACombatCharacter* /*Assisted*/) {}

    // ---- Throws

    virtual void StartThrow(const FThrowDefinition& Throw);
    virtual void StartBeingThrown(const FThrowDefinition& Throw);
    virtual void PlayNextThrowAnim() {}
    /// No get-up follows an interrupted throw. False outside a throw.
    bool InterruptThrow();

    // ---- Control by a script

    virtual void EnterScriptedControl() { CombatFlags.ScriptedControl = true; }
    virtual void TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName);
    virtual void ReleaseScriptedControl() { CombatFlags.ScriptedControl = false; }
    bool IsUnderScriptedControl() const { return CombatFlags.ScriptedControl; }
    virtual void PlayScriptedAnim(UAnimMontage*, float /*PlayRate*/, float /*DesiredTranslation*/) {}
    virtual void PlayScriptedMiscAnim(ECombatMiscAnimType) {}

    // ---- Mini-games. The HUD plays them for the fighter's current attack, and reports to the functions Init names.

    virtual float GetAIMiniGameScore() const { return 0.0f; }
    /// Every kind of game starts here: it plays on the fight's HUD. Always true.
    bool StartMiniGame(const FMinigameInitProperties& Init, const FMiniGameProperties& Game);
    bool StartMashMiniGame(const FMinigameInitProperties& Init) {
        return StartMiniGame(Init, FMashMinigameProperties{});
    }
    bool StartSwipeMiniGame(const FMinigameInitProperties& Init, const FSwipeMinigameInitProperties& Game) {
        return StartMiniGame(Init, Game);
    }
    bool StartMultiSelectMiniGame(const FMinigameInitProperties& Init, const FMultiSelectMinigameProperties& Game) {
        return StartMiniGame(Init, Game);
    }
    bool StartMultiStabMiniGame(const FMinigameInitProperties& Init, const FMultiStabMinigameProperties& Game) {
        return StartMiniGame(Init, Game);
    }
    bool StartMultiSwipeStabMiniGame(const FMinigameInitProperties& Init,
                                     const FMultiSwipeStabMinigameProperties& Game) {
        return StartMiniGame(Init, Game);
    }
    bool StartSlotMachineMiniGame(const FMinigameInitProperties& Init, const FSlotMachineMinigameProperties& Game) {
        return StartMiniGame(Init, Game);
    }
    bool StartAccuracyMeterMiniGame(const FMinigameInitProperties& Init, const FAccuracyMeterMinigameProperties& Game) {
        return StartMiniGame(Init, Game);
    }
    bool StartHoldNChargeMiniGame(const FMinigameInitProperties& Init, const FHoldNChargeMinigameProperties& Game) {
        return StartMiniGame(Init, Game);
    }
    bool StartHazardPlacementMiniGame(const FMinigameInitProperties& Init,
                                      const FHazardPlacementMinigameProperties& Game) {
        return StartMiniGame(Init, Game);
    }

    /// After its own dash back, or the enemy's, the fighter does not close in by itself for this long.
    float DashBackwardMoveDelay = 0.0f;
    float EnemyDashBackwardMoveDelay = 0.0f;
    /// How many swipe moves may follow one another, and how many combos may branch out of them.
    int32 MaxConsecutiveSwipes = 0;
    int32 MaxNumberOfCombosAfterSwipe = 0;
    int32 SwipeCount = 0;
    int32 CombosAfterSwipeCount = 0;

    struct FCombatFlags {
        bool ThrowInterrupted = false;
        bool ScriptedControl = false;
        /// A teammate is assisting this fighter.
        bool Assisted = false;
        bool PerfectBlockWindow = false;
        /// The fighter was hit, and can neither block nor attack until the enemy's attack is over.
        bool BlockLockedOut = false;
        bool SwipeFromNeutral = false;
        /// Auto play is to be set to AutoPlayTarget when the fighter next returns to idle.
        bool AutoPlaySwitchPending = false;
        bool AutoPlayTarget = false;
        bool VulnerableWindow = false;
        bool BlockButtonHeld = false;
    };
    FCombatFlags CombatFlags;

protected:
    enum class EIdleMove { Standing, Forward, Back };

    static constexpr float LoopBlendTime = 0.1f;
    static constexpr float SpecialEndBlendTime = 0.2f;
    static constexpr float SuperKnockOutDelay = 2.0f;
    /// How much room a fighter wants before it takes a step.
    static constexpr float StepLength = 10.0f;
    static constexpr int32 ComboLength = 3;

    void OnComponentDestroyed() override;

    // ---- The ring's life cycle

    /// The states of coming into the ring, going out of it and being knocked out, which both sides go through alike.
    /// Each side's state machine has a state of each name, and does its own work besides.
    enum class ERingState { None, Inactive, TagIn, TagOut, ForcedOut, RingOut, KOStart, KODelay, KnockedOut };

    /// Which ring state a state of the side's machine is, if any.
    template <class EState>
    static ERingState RingStateOf(EState State) {
        switch (State) {
            case EState::Inactive: return ERingState::Inactive;
            case EState::TagIn: return ERingState::TagIn;
            case EState::TagOut: return ERingState::TagOut;
            case EState::ForcedOut: return ERingState::ForcedOut;
            case EState::RingOut: return ERingState::RingOut;
            case EState::KOStart: return ERingState::KOStart;
            case EState::KODelay: return ERingState::KODelay;
            case EState::KnockedOut: return ERingState::KnockedOut;
            default: return ERingState::None;
        }
    }
    /// The shared work as the fighter leaves a ring state, before the side's own.
    void LeaveRingState(ERingState State);
    /// The shared work as the fighter enters a ring state, after the side's own. A state that only its montage ends is
    /// over at once when the fighter has no such montage: once a fighter has left the ring, no tick comes to end it.
    void EnterRingState(ERingState State);
    /// Moves on from a state whose montage is over, or that has none.
    virtual void OnMontageOver() {}
    /// Moves on from a ring state whose montage is over, through the side's own ChangeState: out of the ring the
    /// fighter goes inactive, a knock-out lies down, and a fighter who tagged in stands idle. False for another state.
    template <class EState, class FChangeState>
    bool EndRingState(EState State, FChangeState&& ChangeState) {
        switch (RingStateOf(State)) {
            case ERingState::TagOut:
            case ERingState::ForcedOut:
            case ERingState::RingOut: ChangeState(EState::Inactive); return true;
            case ERingState::KOStart: ChangeState(EState::KnockedOut); return true;
            case ERingState::TagIn: ReturnToIdle(); return true;
            default: return false;
        }
    }

    // ---- The states of a special

    /// A special, a defensive special, the recovery after a special and the throw a special turns into: each side's
    /// state machine has a state of each name, and ends the special the same way.
    enum class ESpecialState { None, Attack, Defensive, Recovery, Throw };

    template <class EState>
    static ESpecialState SpecialStateOf(EState State) {
        switch (State) {
            case EState::SpecialAttack: return ESpecialState::Attack;
            case EState::DefensiveSpecial: return ESpecialState::Defensive;
            case EState::SpecialRecovery: return ESpecialState::Recovery;
            case EState::SpecialThrow: return ESpecialState::Throw;
            default: return ESpecialState::None;
        }
    }
    /// Where the two sides part ways as a special gives way to its throw.
    struct FSpecialEndRules {
        /// The props a special holds stay with it into its throw.
        bool bKeepPropsIntoThrow = false;
    };
    /// The shared work as the fighter leaves a state of its special for Next: a defensive special's end event, the
    /// end of the special unless it goes on in its recovery or its throw, and the props put back.
    void LeaveSpecialState(ESpecialState State, ESpecialState Next, FSpecialEndRules Rules);
    /// The shared work as the fighter enters a state of its special: a special or its throw closes the perfect-block
    /// window.
    void EnterSpecialState(ESpecialState State);

    ACombatCharacter& GetFighter() const { return *GetOwnerFighter(); }
    void ResetProps();
    /// Leaves the fighter standing idle, free of stun and mini-game.
    void ResetFighter(float BlendTime);
    /// Announces a special or the super, and takes its power.
    void PayFor(ECombatAttackType Type);

    void PlayNextThrowPart(bool bVictim);
    bool IsThrowOver(bool bVictim) const;
    /// False when the throw is followed by none.
    bool PlayGetUpAfterThrow(bool bVictim);

    float DashBackDelayRemaining = 0.0f;
    /// The special or super being performed.
    ECombatAttackType CurrentSpecialType = ECombatAttackType::None;
    /// Since a super move's knock-out, which the loop follows after SuperKnockOutDelay.
    float KODelayElapsed = 0.0f;
    FThrowDefinition CurrentThrow;
    int32 ThrowAnimIndex = 0;
    FTimerHandle VulnerableTimer;
    FSimpleDelegate ScriptedControlDelegate;
};
