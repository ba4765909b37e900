// The player's states: what entering, leaving and being in each of them does.

#include "FighterControl/Player/PlayerCombatComponent.h"

#include "Analytics/AnalyticsManager.h"
#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Combat/CombatAttack.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"

using enum EPlayerState;
using EAttack = ECombatAttackType;

REFLECT(UPlayerCombatComponent) {
    FIELDS(SpecialQueuingAllowed, GestureQueuingAllowed, DequeuingDoubleTapTime);
    FUNCTIONS(GetState);
}

const UPlayerCombatComponent::FChain* UPlayerCombatComponent::FindChain(EPlayerState State) {
    // Each row gives an attack type and its attack, window and recovery states, in that order. The
    // table is static, so the returned pointer stays valid after the call.
    static constexpr FChain Chains[] = {
        {EAttack::NormalAttack, ComboAttack, ComboWindow, ComboRecovery},
        {EAttack::JumpAttack, JumpAttack, JumpAttackWindow, JumpAttackRecovery},
        {EAttack::LowAttack, LowAttack, LowAttackWindow, LowAttackRecovery},
        {EAttack::DashForwardAttack, DashAttack, DashAttackWindow, DashAttackRecovery},
        {EAttack::TagAttack, TagAttack, TagAttackWindow, TagAttackRecovery},
        {EAttack::ProjDashBackAttack, DashBackAttack, DashBackAttackWindow, DashBackAttackRecovery},
    };
    for (const FChain& Chain : Chains) {
        if (State == Chain.Attack || State == Chain.Window || State == Chain.Recovery) return &Chain;
    }
    return nullptr;
}

bool UPlayerCombatComponent::IsInChainState(EPlayerState FChain::*Phase) const {
    const FChain* Chain = FindChain(CombatState);
    // FindChain has matched one of the row's three states; comparing the requested member with the
    // current state tells whether it is that phase.
    return Chain && Chain->*Phase == CombatState;
}

ECombatAttackType UPlayerCombatComponent::GetCurrentAttackType() const {
    // Recovery still belongs to the chain but no longer counts as attacking, so it reports None.
    if (const FChain* Chain = FindChain(CombatState)) return IsIn(Chain->Recovery) ? EAttack::None : Chain->Type;
    if (IsIn(SpecialAttack, DefensiveSpecial, SpecialThrow)) return CurrentSpecialType;
    return IsIn(SuperMove) ? EAttack::SuperMove : EAttack::None;
}

bool UPlayerCombatComponent::IsBeingThrown() const {
    return IsIn(Thrown) && GetFighter().IsPuppetMoveVictim();
}

bool UPlayerCombatComponent::IsUnhittable() const {
    return IsIn(TagOut, ForcedOut, RingOut, KOStart, KnockedOut, KODelay, GettingUp, SuperMove, SuperMoveVictim,
                ScriptedControl);
}

bool UPlayerCombatComponent::IsCombatPaused() const {
    return GetCombatGameMode()->GetIsCombatPaused();
}

// ---- Back to idle

void UPlayerCombatComponent::ResetCombatState(bool bFighterInRing) {
    CancelCurrentActions(0.0f);
    // Must follow the cancel, which leaves the state at Idle.
    if (!bFighterInRing) CombatState = Inactive;
}

void UPlayerCombatComponent::CancelCurrentActions(float BlendTime) {
    Super::CancelCurrentActions(BlendTime);
    UCombatAttackSpecial* Special = Cast<UCombatAttackSpecial>(GetFighter().GetCurrentAttack());
    // Assigned directly, so OnLeaveState and OnEnterState do not run. The special, the gestures
    // and the requests are therefore dealt with by hand below.
    CombatState = Idle;
    if (Special) {
        Special->AttemptToEndSpecial();
        GetFighter().EndSpecialAttack(Special->AttackType);
    }

    ClearGestures();
    DropRequests();
    IdleMoveMode = EIdleMove::Standing;
    StartVulnerableWindow(0.0f);
    ResetFighter(BlendTime);
}

void UPlayerCombatComponent::ForceReturnToIdle() {
    GetFighter().CancelCurrentActions(0.0f);
    ReturnToIdle();
}

void UPlayerCombatComponent::ReturnToIdle() {
    ACombatCharacter& Fighter = GetFighter();
    // A pending auto-play switch comes before scripted control, and both come before the ordinary
    // return. Each changes state first and hands over last, so the callee already sees the new
    // state.
    if (CombatFlags.AutoPlaySwitchPending) {
        ChangeState(Idle);
        return Fighter.SetAutoPlay(CombatFlags.AutoPlayTarget);
    }
    if (IsUnderScriptedControl()) {
        ChangeState(ScriptedControl);
        return ScriptedControlDelegate.Execute();
    }
    // A fighter who is out of the fight keeps its present state.
    if (!Fighter.IsActiveInFight()) return;

    ChangeState(Idle);
    Stand();
    // Taken and cleared before anything is tried, so a gesture is used at most once. It is lost
    // when a special, a block or a stun comes first.
    const EInputGestures Gesture = std::exchange(PendingGesture, EInputGestures::Gesture_None);
    // Short-circuiting sets the priority: the pending special, then the block, and then a stun,
    // which prevents both a first move and walking.
    if (StartPendingSpecial() || (WantsToBlock() && TryBlock()) || Fighter.IsStunned()) return;
    if (Fighter.CanStartAttack(EAttack::NormalAttack) && !IsCombatPaused()) StartFirstMove(Gesture);
    // StartFirstMove may have changed the state, and the stance animation and walking below belong
    // to Idle only.
    if (!IsIn(Idle)) return;
    Fighter.PlaySwitchStanceAnim();
    MoveAutomatically();
}

// ---- Changing state

void UPlayerCombatComponent::ChangeState(EPlayerState NewState) {
    // Asking for the current state runs no leave or enter work, so moves are not counted twice and
    // the combo history is kept.
    if (NewState == CombatState) return;
    OnLeaveState(NewState);
    // OnLeaveState still sees the old state in CombatState. The exchange then stores the new one
    // before OnEnterState runs and passes the old one as its argument.
    OnEnterState(std::exchange(CombatState, NewState));
}

void UPlayerCombatComponent::OnLeaveState(EPlayerState NewState) {
    ACombatCharacter& Fighter = GetFighter();
    LeaveRingState(RingStateOf(CombatState));
    switch (CombatState) {
        case TagAttack: Fighter.SetHiddenWithProps(false); break;
        // The delay before another backward dash starts when the attack is left, however it ended.
        case DashBackAttack: DashBackDelayRemaining = DashBackwardMoveDelay; break;
        default: break;
    }
    LeaveSpecialState(SpecialStateOf(CombatState), SpecialStateOf(NewState), {});

    // Going from attack to the chain's own window keeps the timer and the props. Every other exit
    // from those two phases clears them, including the step into recovery, so leaving recovery has
    // nothing more to do.
    if (const FChain* Chain = FindChain(CombatState); Chain && !IsIn(Chain->Recovery) && NewState != Chain->Window) {
        ComboWindowRemaining = 0.0f;
        ResetProps();
    }
}

void UPlayerCombatComponent::OnEnterState(EPlayerState OldState) {
    ACombatCharacter& Fighter = GetFighter();
    // The history survives only when an attack follows its own chain's window. Coming from Idle,
    // or from another chain, starts a new combo.
    if (IsInChainState(&FChain::Attack) && OldState != FindChain(CombatState)->Window) ComboHistory.clear();

    switch (CombatState) {
        case Idle: ResetProps(); break;
        case TagIn:
        case ForcedOut: DropRequests(); break;
        case HitReact:
            Fighter.SetPropsHitReactVisibility();
            ClearGestures();
            break;
        case JumpAttack:
        case LowAttack:
        case DashAttack:
        case DashBackAttack:
        case TagOut: CountMove(); break;
        case Blocking:
            PendingSpecial = EAttack::None;
            // Decided on entering the state, so the enemy's window is tested at the moment the
            // block starts. Coming back from BlockHitReact enters Blocking again and decides anew.
            DecidePerfectBlock();
            break;
        default: break;
    }
    EnterSpecialState(SpecialStateOf(CombatState));
    EnterRingState(RingStateOf(CombatState));
}

namespace {

UAnalyticsManager* FindAnalytics() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    return Game ? Game->m_AnalyticsManager.Get() : nullptr;
}

}  // namespace

void UPlayerCombatComponent::CountMove() const {
    UAnalyticsManager* Analytics = FindAnalytics();
    if (!Analytics) return;
    switch (CombatState) {
        case JumpAttack: return Analytics->CountAttack(ECombatAttackType::JumpAttack);
        case LowAttack: return Analytics->CountAttack(ECombatAttackType::LowAttack);
        case DashAttack: return Analytics->CountAttack(ECombatAttackType::DashForwardAttack);
        case TagOut: return Analytics->CountTag();
        // DashBackAttack lands here and is counted as a state; CountDashBackAttack counts it as an
        // attack separately.
        default: return Analytics->CountCombatState(static_cast<int32>(CombatState));
    }
}

void UPlayerCombatComponent::CountDashBackAttack() const {
    if (UAnalyticsManager* Analytics = FindAnalytics()) Analytics->CountAttack(ECombatAttackType::ProjDashBackAttack);
}

// ---- Each frame

void UPlayerCombatComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    if (!IsActive() || !GetFighter().IsActiveTeamCharacter() || !GetFighter().GetEnemyCharacter()) return;

    if (!IsCombatPaused()) {
        UpdateRequests(DeltaTime);
    } else if (!GetCombatGameMode()->IsCombatOver()) {
        // During a pause the fighter stands and no requests are handled, but once combat is over
        // its pose is left alone. UpdateState runs in either case.
        Stand();
    }
    UpdateState(DeltaTime);
}

void UPlayerCombatComponent::UpdateRequests(float DeltaTime) {
    if (PendingSpecial != EAttack::None) {
        SpecialDequeuingDoubleTapTime -= DeltaTime;
        // A queued special the fighter can no longer pay for is dropped before the attempt to
        // start it.
        if (!GetFighter().HasEnoughPowerForSpecialMove(PendingSpecial)) PendingSpecial = EAttack::None;
        StartPendingSpecial();
    }

    if (WantsToBlock()) {
        TryBlock();
    } else {
        IsIn(Idle) ? MoveAutomatically() : Stand();
    }

    // The lockout lasts for as long as the enemy is attacking.
    if (!IsEnemy(&ACombatCharacter::IsPerformingAnyAttack)) ClearBlockLockout();
    if (QueuedSwap && CanSwapNow(QueuedSwap->bForced)) {
        PerformSwapOut(QueuedSwap->Target, QueuedSwap->bForced, QueuedSwap->bTagAttack);
    }
}

void UPlayerCombatComponent::UpdateState(float DeltaTime) {
    if (IsIn(KODelay)) {
        // Time is added inside the condition, so it counts only while in KODelay.
        if ((KODelayElapsed += DeltaTime) >= SuperKnockOutDelay) ChangeState(KnockedOut);
    } else if (IsIn(Blocking)) {
        if (!WantsToBlock()) ReturnToIdle();
    } else if (IsInChainState(&FChain::Window) && (ComboWindowRemaining -= DeltaTime) <= 0.0f) {
        // The condition above lowers the timer only in a window state, since && skips the
        // subtraction otherwise. While time remains, control falls to the next branch, so a window
        // can also end with its animation.
        EndChain(SavedVulnerableTime);
    } else if (!GetFighter().IsPlayingCustomAnim()) {
        OnMontageOver();
    }
}

void UPlayerCombatComponent::OnAnimationFinished(UAnimMontage*, bool bInterrupted) {
    if (IsIn(ScriptedControl)) return GetFighter().RunScriptedAnimCallback();
    // An interrupted montage of the active character is ignored here, since UpdateState notices
    // when no custom animation is left. An inactive character gets no UpdateState from
    // TickComponent, so its interruption has to be handled now.
    if (!bInterrupted || !GetFighter().IsActiveTeamCharacter()) OnMontageOver();
}

void UPlayerCombatComponent::OnMontageOver() {
    if (FindChain(CombatState)) {
        // Recovery means the chain has been ended already. A window passes on the saved vulnerable
        // time, an attack that never reached its window passes zero.
        if (!IsInChainState(&FChain::Recovery)) EndChain(IsInChainState(&FChain::Window) ? SavedVulnerableTime : 0.0f);
        return ReturnToIdle();
    }

    // Ring states get the first say; a true result means the state has been dealt with.
    if (EndRingState(CombatState, [this](EPlayerState Next) { ChangeState(Next); })) return;
    switch (CombatState) {
        // Only a positive result from AttemptToPlayGetUp leads to GettingUp; otherwise the fighter
        // goes straight back to idle.
        case HitReact: return GetFighter().AttemptToPlayGetUp() > 0.0f ? ChangeState(GettingUp) : ReturnToIdle();
        case BlockHitReact: return ChangeState(Blocking);
        case GettingUp:
        case Dashing:
        case SpecialRecovery: return ReturnToIdle();
        case SpecialThrow:
        case Throwing:
        case Thrown:
            if (IsThrowOver(IsIn(Thrown))) PlayGetUpAfterThrow(IsIn(Thrown)) ? ChangeState(GettingUp) : ReturnToIdle();
            return;
        default: return;
    }
}

// ---- Keeping to the fight distance

void UPlayerCombatComponent::Stand() {
    IdleMoveMode = EIdleMove::Standing;
    // Blocking, scripted and dead fighters keep their animation, though the move mode has been
    // reset to Standing all the same.
    if (GetFighter().IsAlive() && !IsBlocking() && !IsUnderScriptedControl()) GetFighter().PlayIdleLoop(LoopBlendTime);
}

void UPlayerCombatComponent::MoveAutomatically() {
    ACombatCharacter& Fighter = GetFighter();
    if (!Fighter.CanAutoMove() || Fighter.IsStunned() || !IsEnemy(&ACombatCharacter::IsAlive) ||
        IsEnemy(&ACombatCharacter::IsPerformingSpecialAttack) || IsEnemy(&ACombatCharacter::IsStartingSuperMove)) {
        return Stand();
    }

    const UPersistentGameData& Tuning = UPersistentGameData::Get();
    // Positive when the fighters are too far apart, negative when they are too close.
    const float Error = Fighter.GetEnemyDistance() - Tuning.FightDistance;
    // The tolerance applies only to a standing fighter, which prevents stuttering at its edge.
    // With a fight distance of 200 and a slop of 20, a fighter stands still up to 220, walks in
    // from beyond that, and stops once just under 200.
    if (std::abs(Error) <= Tuning.FightDistanceSlop && IdleMoveMode == EIdleMove::Standing) return;

    if (Error < 0.0f) {
        // A fighter that walked in past the mark stops before it may back off, and it does not
        // back off while the enemy attacks.
        if (IdleMoveMode == EIdleMove::Forward || !CanMoveBy(-StepLength) ||
            IsEnemy(&ACombatCharacter::IsPerformingAnyAttack)) {
            return Stand();
        }
        IdleMoveMode = EIdleMove::Back;
        Fighter.PlayWalkBackLoop(LoopBlendTime);
    } else if (Error > Tuning.DashDistance && CanDash() && !Fighter.IsPlayingCustomAnim()) {
        // Resets the move mode first, so that the dash does not leave an old walking direction
        // behind.
        Stand();
        Fighter.PlayDashForward(Fighter.GetEnemyDistance());
        ChangeState(Dashing);
    } else if (IdleMoveMode != EIdleMove::Back && CanMoveBy(StepLength)) {
        IdleMoveMode = EIdleMove::Forward;
        Fighter.PlayWalkForwardLoop(LoopBlendTime);
    } else {
        Stand();
    }
}
