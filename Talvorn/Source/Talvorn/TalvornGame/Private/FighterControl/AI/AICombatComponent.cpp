// The AI's states: what entering, leaving and being in each of them does.

#include "FighterControl/AI/AICombatComponent.h"

#include "Combat/CombatAttack.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/AI/AICombatController.h"
#include "FighterControl/CombatProjectile.h"

using enum EAIState;

namespace {

constexpr float WalkEndBlendTime = 0.05f;
/// The least pause between being hit and hitting back.
constexpr float HitRecoveryDelay = 0.15f;

}  // namespace

REFLECT(AAICombatController) {}

REFLECT(UAICombatComponent) {
    FIELDS(MyBehavior, BlockingProjectiles, BehaviorDefinition);
    FUNCTIONS(GetState);
}

// A missing class falls back to the base behavior. Owner is filled in by hand right after
// creation, because the behavior reaches its fighter through it. Until this has run, TickComponent
// stops after the base class's tick.
void UAICombatComponent::InitializeBehavior(TSubclassOf<UAICombatBehavior> BehaviorClass,
                                            TSubclassOf<UAICombatSwapBehavior> SwapBehaviorClass) {
    MyBehavior =
        NewObject<UAICombatBehavior>(this, BehaviorClass ? BehaviorClass.Get() : UAICombatBehavior::StaticClass());
    MyBehavior->Owner = this;
    MyBehavior->SwapBehavior = NewObject<UAICombatSwapBehavior>(
        MyBehavior, SwapBehaviorClass ? SwapBehaviorClass.Get() : UAICombatSwapBehavior::StaticClass());
    MyBehavior->SwapBehavior->Owner = this;
}

// The state is set directly, so no leave or enter step runs and an action in progress is not wound
// down.
void UAICombatComponent::ResetState() {
    AIState = Idle;
    AttackDelayRemaining = GetFighter().AICombatDefinition.InitialAttackDelay;
}

void UAICombatComponent::ResetCombatState(bool bFighterInRing) {
    CancelCurrentActions(0.0f);
    // The cancel above leaves the state at Idle, so Inactive has to be set after it.
    if (!bFighterInRing) AIState = Inactive;
}

void UAICombatComponent::CancelCurrentActions(float BlendTime) {
    Super::CancelCurrentActions(BlendTime);
    ACombatCharacter& Fighter = GetFighter();

    UCombatAttackSpecial* Special = Cast<UCombatAttackSpecial>(Fighter.GetCurrentAttack());
    Fighter.ResetAllPropsVisibility();
    // Idle is set before the special is ended, so code run by that ending no longer finds the
    // fighter in a special state.
    AIState = Idle;
    if (Special) {
        Special->AttemptToEndSpecial();
        Fighter.EndSpecialAttack(Special->AttackType);
    }

    // ChangeState was bypassed, so the hit count, the delay and the projectiles are reset by hand.
    ComboHitCount = 0;
    AttackDelayRemaining = GetNextAttackDelay();
    BlockingProjectiles.clear();

    ResetFighter(BlendTime);
}

void UAICombatComponent::ReturnToIdle() {
    BlockingProjectiles.clear();
    // Scripted control comes first, then a pending switch of auto play, and only then ordinary
    // idling. A fighter already in ScriptedControl returns early, or the delegate would run again.
    if (IsUnderScriptedControl()) {
        if (IsIn(ScriptedControl)) return;
        ChangeState(ScriptedControl);
        return ScriptedControlDelegate.Execute();
    }
    if (CombatFlags.AutoPlaySwitchPending) {
        ChangeState(Idle);
        return GetFighter().SetAutoPlay(CombatFlags.AutoPlayTarget);
    }
    if (IsIn(Idle)) return;

    ChangeState(Idle);
    GetFighter().PlayIdleLoop(LoopBlendTime);
    // The first of these that holds ends the method, so the stance change and the movement do not
    // cut into a swap, a block or a stun.
    if (TrySwap() || TryBlock() || GetFighter().IsStunned()) return;
    GetFighter().PlaySwitchStanceAnim();
    TryMove();
}

// ---- Changing state

void UAICombatComponent::ChangeState(EAIState NewState) {
    // Changing to the current state does nothing, so its leave and enter steps do not run again.
    // The order below matters: LeaveState still reads the old AIState, and EnterState the new one.
    if (NewState == AIState) return;
    LeaveState(NewState);
    AIState = NewState;
    EnterState();
}

void UAICombatComponent::LeaveState(EAIState NewState) {
    ACombatCharacter& Fighter = GetFighter();
    LeaveRingState(RingStateOf(AIState));
    switch (AIState) {
        case Walking: Fighter.PlayIdleLoop(WalkEndBlendTime); break;
        // Raises a short delay but keeps a longer one: 0.05 becomes 0.15, while 0.6 stays.
        case HitReact: AttackDelayRemaining = std::max(AttackDelayRemaining, HitRecoveryDelay); break;

        case DashBackAttack:
            AttackDelayRemaining = GetNextAttackDelay();
            DashBackDelayRemaining = DashBackwardMoveDelay;
            ResetProps();
            break;
        case TagAttack: Fighter.SetActorHiddenInGame(false); [[fallthrough]];
        case DashAttack:
        case JumpAttack:
        case LowAttack:
        case ComboAttack:
            AttackDelayRemaining = GetNextAttackDelay();
            ComboHitCount = 0;
            ResetProps();
            break;

        case SpecialAttack:
        case SpecialThrow: AttackDelayRemaining = GetNextAttackDelay(); break;

        case TagIn: TimeInRing = 0.0f; break;
        default: break;
    }
    LeaveSpecialState(SpecialStateOf(AIState), SpecialStateOf(NewState), {.bKeepPropsIntoThrow = true});
}

void UAICombatComponent::EnterState() {
    ACombatCharacter& Fighter = GetFighter();
    // These states take the fighter out of its guard, so the projectiles noted for blocking are
    // dropped on the way in.
    if (IsIn(HitReact, TagOut, ForcedOut, RingOut, SuperMoveVictim, Thrown)) BlockingProjectiles.clear();

    switch (AIState) {
        case Idle: Fighter.ResetAllPropsVisibility(); break;
        case Walking: IdleMoveMode = EIdleMove::Standing; break;
        case HitReact: Fighter.SetPropsHitReactVisibility(); break;
        case Blocking:
            Fighter.StopCustomAnim(LoopBlendTime);
            Fighter.PlayBlockLoop(LoopBlendTime);
            break;
        case BlockHitReact: BlockHitReactTime = 0.0f; break;

        case DashBackAttack:
        case DashAttack:
        case JumpAttack:
        case LowAttack:
        case TagAttack: ComboHitCount = 1; break;
        case ComboAttack:
            Fighter.NotifyBuffsComboStarted();
            Fighter.SetPerfectBlockWindow(false);
            break;

        case TagIn: OnEnteredRing(); break;
        case TagOut: Fighter.OnSwappedOut(); break;
        case KOStart: BlockRequested = false; break;
        default: break;
    }
    EnterSpecialState(SpecialStateOf(AIState));
    EnterRingState(RingStateOf(AIState));
}

// ---- Each frame

void UAICombatComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    const ACombatCharacter& Fighter = GetFighter();
    // Only the active fighter of a team, with an enemy to face, gets past this line.
    if (!IsActive() || !MyBehavior || !Fighter.IsActiveTeamCharacter() || !Fighter.GetEnemyCharacter()) return;

    EnemyDistance = Fighter.GetEnemyDistance();
    if (!IsEnemy(&ACombatCharacter::IsPerformingAnyAttack)) ClearBlockLockout();
    // A pause stops the timers but not the state update, so an animation that ends meanwhile can
    // still change the state.
    if (!GetCombatGameMode()->GetIsCombatPaused()) UpdateTimers(DeltaTime);
    // For a living fighter a block request lasts only as long as the threat.
    if (BlockRequested && Fighter.IsAlive() && !IsUnderThreat()) BlockRequested = false;
    UpdateState(DeltaTime);
}

void UAICombatComponent::UpdateTimers(float DeltaTime) {
    if (!IsIn(Inactive)) TimeInRing += DeltaTime;
    // A tag-in or a super move does not use up the wait. The last step may end below zero, which
    // is why UpdateIdle asks for zero or less.
    if (!IsIn(TagIn, SuperMove) && AttackDelayRemaining > 0.0f) AttackDelayRemaining -= DeltaTime;
}

void UAICombatComponent::UpdateState(float DeltaTime) {
    switch (AIState) {
        case Idle: return UpdateIdle();
        case Walking: return UpdateWalking();
        case Dashing: return UpdateDashing();
        case Blocking: return UpdateBlocking();
        case BlockHitReact: return UpdateBlockHitReact(DeltaTime);
        case DefensiveSpecial: return UpdateDefensiveSpecial();
        case KODelay:
            // The check comes before the addition, so the knockout follows on the tick after the
            // one that reached the delay.
            if (KODelayElapsed >= SuperKnockOutDelay) return ChangeState(KnockedOut);
            KODelayElapsed += DeltaTime;
            return;
        default:
            // The other states end once no custom animation is playing. This also catches those
            // that OnAnimationFinished leaves out, such as the dash, jump and low attacks.
            if (!GetFighter().IsPlayingCustomAnim()) OnMontageOver();
    }
}

void UAICombatComponent::UpdateIdle() {
    ACombatCharacter& Fighter = GetFighter();
    if (GetCombatGameMode()->GetIsCombatPaused() || Fighter.IsStunned() || CombatFlags.BlockLockedOut ||
        !IsEnemy(&ACombatCharacter::IsAlive)) {
        return;
    }

    // A stunned enemy overrides the wait, so the AI may attack with delay still left. Otherwise a
    // fighter who is waiting can only swap, start a scripted action or move.
    if (AttackDelayRemaining <= 0.0f || IsEnemy(&ACombatCharacter::IsStunned)) {
        if (TryAttackOrWait(0.25f)) return;
    } else {
        if (TrySwap()) return;
        if (CanStartAction() && Fighter.ScriptAttemptScriptedAIAction()) return ChangeState(ScriptedAction);
    }
    TryMove();
}

void UAICombatComponent::OnAnimationFinished(UAnimMontage*, bool) {
    // A script in control gets the end of its own animation, and the state machine stays out of
    // it.
    if (IsIn(ScriptedControl)) return GetFighter().RunScriptedAnimCallback();
    // These must not wait for the tick, which a fighter on its way out of the ring no longer gets.
    if (IsIn(HitReact, GettingUp, SpecialThrow, Throwing, Thrown, TagOut, ForcedOut, RingOut, KOStart)) OnMontageOver();
}

void UAICombatComponent::OnMontageOver() {
    // Ring states are asked first and change the state through the callback; once they have dealt
    // with it, nothing below may run.
    if (EndRingState(AIState, [this](EAIState Next) { ChangeState(Next); })) return;
    switch (AIState) {
        // A result of zero or less means there is no get-up to wait for, so the fighter goes
        // straight back to idle with its recovery delay.
        case HitReact: return GetFighter().AttemptToPlayGetUp() > 0.0f ? ChangeState(GettingUp) : ReturnToIdle();
        // Wipes the delay that leaving HitReact ensured, so a fighter who has got up can hit back
        // at once.
        case GettingUp: AttackDelayRemaining = 0.0f; return ReturnToIdle();

        case DashBackAttack:
        case DashAttack:
        case JumpAttack:
        case LowAttack:
        case TagAttack:
        case ComboAttack:
        case SpecialRecovery:
        case ScriptedAction: return ReturnToIdle();

        case SpecialThrow:
        case Throwing:
        case Thrown: return OnThrowPartOver();
        default: return;
    }
}

// ---- Queries

bool UAICombatComponent::IsBlocking() const {
    // A moving fighter counts as blocking as soon as a block is requested, without being in the
    // Blocking state.
    return IsIn(Blocking, BlockHitReact) || (BlockRequested && IsMoving());
}

bool UAICombatComponent::IsBeingThrown() const {
    return IsIn(Thrown) && GetFighter().IsPuppetMoveVictim();
}

bool UAICombatComponent::IsUnhittable() const {
    return IsIn(GettingUp, TagOut, ForcedOut, RingOut, KOStart, KnockedOut, KODelay, SuperMove, SuperMoveVictim,
                ScriptedControl);
}

bool UAICombatComponent::IsPerformingSpecialAttack() const {
    return IsIn(SpecialAttack, DefensiveSpecial, SpecialThrow);
}

ECombatAttackType UAICombatComponent::GetCurrentAttackType() const {
    switch (AIState) {
        case ComboAttack: return ECombatAttackType::NormalAttack;
        case DashAttack: return ECombatAttackType::DashForwardAttack;
        case DashBackAttack: return ECombatAttackType::ProjDashBackAttack;
        case JumpAttack: return ECombatAttackType::JumpAttack;
        case LowAttack: return ECombatAttackType::LowAttack;
        case TagAttack: return ECombatAttackType::TagAttack;
        case SuperMove: return ECombatAttackType::SuperMove;
        // The three special states do not tell which special is running, so that is read from
        // CurrentSpecialType.
        default: return IsPerformingSpecialAttack() ? CurrentSpecialType : ECombatAttackType::None;
    }
}

/// Most steps of the tutorial want an opponent who just stands there.
bool UAICombatComponent::IsGatedByTutorial() const {
    using EMode = ECombatTutorialMode;
    const EMode Mode = GetFighter().TutorialMode;
    const bool bFightsBack = Mode == EMode::Block || Mode == EMode::PreFight2 || Mode == EMode::PreSpecial ||
                             Mode == EMode::Special || Mode == EMode::PreSwap;
    // This depends on the order of the enum: a mode between the two ends is gated unless it is
    // listed above, so a new one placed there is gated by default.
    return Mode >= EMode::PreFight1 && Mode <= EMode::Swap_PirouelText && !bFightsBack;
}
