/*
 * Holds the combat rules shared by a fighter's controlling components: what may be started when,
 * how hits and throws run, and what happens on entering or leaving a state. The ring and special
 * states come in leave and enter pairs, so that clean-up such as hiding the fighter or resetting
 * props is tied to the transition and not to each caller. Short-lived permissions sit in
 * CombatFlags, which cancelling, timers and attacks open and close. A throw runs through
 * StartThrow, PlayNextThrowPart, IsThrowOver and PlayGetUpAfterThrow, sharing CurrentThrow and
 * ThrowAnimIndex.
 */
#include "FighterControl/CombatComponent.h"

#include "Combat/CombatAttack.h"
#include "Combat/DamageTypes.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "World/World.h"

namespace {

constexpr float StunBlendTime = 0.2f;

}  // namespace

REFLECT(UCombatComponent) {
    CONFIG("Game");
    FIELDS(DashBackwardMoveDelay, EnemyDashBackwardMoveDelay, MaxConsecutiveSwipes, MaxNumberOfCombosAfterSwipe,
           CurrentThrow);
}

UCombatComponent::UCombatComponent() {
    TickGroup = ETickGroup::Late;
}

void UCombatComponent::TickComponent(float DeltaTime) {
    // Counts down until it is no longer positive and then rests, so the final value may lie just
    // below zero: 0.01 less a frame of 0.016 leaves -0.006.
    if (DashBackDelayRemaining > 0.0f) DashBackDelayRemaining -= DeltaTime;
}

void UCombatComponent::OnComponentDestroyed() {
    // A defensive special still running when the component goes away is released here, because
    // this component can no longer do it afterwards.
    if (ACombatCharacter* Fighter = GetOwnerFighter();
        Fighter && IsPerformingSpecialAttack() && Fighter->IsPerformingDefensiveSpecial() && GetCombatGameMode()) {
        Fighter->ReleaseSpecialMove(GetCurrentAttackType());
    }
    Super::OnComponentDestroyed();
}

ACombatCharacter* UCombatComponent::GetOwnerFighter() const {
    return Cast<ACombatCharacter>(GetOuter());
}

ACombatGameMode* UCombatComponent::GetCombatGameMode() const {
    return ACombatGameMode::Get(this);
}

IFightHUD* UCombatComponent::GetFightHUD() const {
    return GetCombatGameMode() ? GetCombatGameMode()->GetFightHUD() : nullptr;
}

FTimerManager& UCombatComponent::GetTimerManager() const {
    return GetWorld()->GetTimerManager();
}

void UCombatComponent::CancelCurrentActions(float) {
    SwipeCount = CombosAfterSwipeCount = 0;
    // Also lifts the block lockout, so blocking and attacking are no longer refused on that
    // account after a cancel.
    CombatFlags.PerfectBlockWindow = CombatFlags.BlockLockedOut = CombatFlags.SwipeFromNeutral = false;
    CombatFlags.VulnerableWindow = CombatFlags.BlockButtonHeld = false;
}

void UCombatComponent::ResetProps() {
    GetFighter().ResetAllPropsVisibility();
    GetFighter().ResetAllPropsAttachments();
}

bool UCombatComponent::IsEnemy(bool (ACombatCharacter::*Query)() const) const {
    const ACombatCharacter* Enemy = GetFighter().GetEnemyCharacter();
    // Having no enemy answers false to whatever is asked, so a caller that negates the result gets
    // true in that case.
    return Enemy && (Enemy->*Query)();
}

bool UCombatComponent::IsEnemyUsingOffensiveSpecial() const {
    // The first test also covers a missing enemy, for which the negated second one alone would be
    // true.
    return IsEnemy(&ACombatCharacter::IsPerformingSpecialAttack) &&
           !IsEnemy(&ACombatCharacter::IsPerformingDefensiveSpecial);
}

bool UCombatComponent::CanMoveBy(float Distance) const {
    // Only the ground-plane part of the step is tested. A negative Distance asks about moving
    // backwards.
    const FVector Offset = GetFighter().GetActorForwardVector() * Distance;
    return GetFighter().IsMoveWithinLine({Offset.X, Offset.Y});
}

void UCombatComponent::PayFor(ECombatAttackType Type) {
    GetFighter().StartSpecialAttack(Type);
    // The special is started in any case; a script can waive only its power cost.
    if (!GetFighter().ScriptSpecialShouldNotUsePower(Type)) GetFighter().UsePowerForAttack(Type);
}

bool UCombatComponent::IsPerformingAttackOfType(ECombatAttackType Type) const {
    return Type == GetCurrentAttackType() || Type == ECombatAttackType::None || Type == ECombatAttackType::SuperMove;
}

void UCombatComponent::ResetFighter(float BlendTime) {
    ACombatCharacter& Fighter = GetFighter();
    Fighter.SetSwitchStancePending(false);
    Fighter.ClearStunned();
    Fighter.StopCustomAnim(BlendTime);
    Fighter.PlayIdleLoop(BlendTime);
    // A fighter waiting outside the ring gets the same reset but stays hidden.
    Fighter.SetActorHiddenInGame(!Fighter.IsActiveInFight());
    ResetProps();
    Fighter.ScriptOnCancelCurrentActions();
    // The HUD is told which side's mini-game may stay: the other one's.
    if (IFightHUD* HUD = GetFightHUD()) HUD->RemoveMiniGameOfOtherSide(Fighter.IsPlayerControlled());
}

// ---- The ring's life cycle

void UCombatComponent::LeaveRingState(ERingState State) {
    ACombatCharacter& Fighter = GetFighter();
    switch (State) {
        case ERingState::TagIn: return Fighter.SetHiddenWithProps(false);
        case ERingState::ForcedOut:
            Fighter.OnSwappedOut();
            // Happens on leaving the state, after the force-out animation or its skipping, and
            // passes no replacement. The fall-through then hides the fighter and its props.
            GetCombatGameMode()->SwapCharacter(&Fighter, nullptr, true);
            [[fallthrough]];
        case ERingState::TagOut:
        case ERingState::RingOut: return Fighter.SetHiddenWithProps(true);
        default: return;
    }
}

void UCombatComponent::EnterRingState(ERingState State) {
    ACombatCharacter& Fighter = GetFighter();
    const auto PlayOrSkip = [&](ECombatMiscAnimType Anim) {
        // A length of zero or less means nothing is playing, so no end of montage would ever come.
        // Reporting it at once keeps the ring state from getting stuck.
        if (Fighter.PlayMiscAnim(Anim) <= 0.0f) OnMontageOver();
    };
    switch (State) {
        case ERingState::Inactive: return Fighter.SetCombatActive(false);
        case ERingState::TagIn: return PlayOrSkip(ECombatMiscAnimType::TagIn);
        case ERingState::ForcedOut: return PlayOrSkip(ECombatMiscAnimType::ForceOut);
        case ERingState::RingOut: return PlayOrSkip(ECombatMiscAnimType::RingOut);
        case ERingState::KOStart: return PlayOrSkip(ECombatMiscAnimType::KOStart);
        // Restarted on each entry, so time left over from an earlier knockout does not shorten the
        // delay.
        case ERingState::KODelay: KODelayElapsed = 0.0f; return;
        case ERingState::KnockedOut: Fighter.PlayKOLoop(0.0f); return GetCombatGameMode()->OnFightEndStateReached();
        default: return;
    }
}

// ---- The states of a special

void UCombatComponent::LeaveSpecialState(ESpecialState State, ESpecialState Next, FSpecialEndRules Rules) {
    ACombatCharacter& Fighter = GetFighter();
    switch (State) {
        case ESpecialState::Defensive:
            // The attack object is asked to end before the fighter is told that the special is
            // over.
            if (auto* Special = Cast<UCombatAttackSpecial>(Fighter.GetCurrentAttack())) Special->AttemptToEndSpecial();
            // A special that turns into its throw ends once, with the throw.
            if (Next != ESpecialState::Throw) Fighter.EndSpecialAttack(CurrentSpecialType);
            return ResetProps();
        case ESpecialState::Attack:
            if (Next == ESpecialState::Throw) {
                // The special goes on into the throw, so it is not ended here. The rules decide
                // whether its props stay visible and attached as they are.
                if (!Rules.bKeepPropsIntoThrow) ResetProps();
                return;
            }
            Fighter.EndSpecialAttack(CurrentSpecialType);
            // Recovery keeps the props as the attack left them; they are reset when Recovery
            // itself is left.
            if (Next != ESpecialState::Recovery) ResetProps();
            return;
        case ESpecialState::Throw: Fighter.EndSpecialAttack(CurrentSpecialType); return ResetProps();
        case ESpecialState::Recovery: return ResetProps();
        case ESpecialState::None: return;
    }
}

void UCombatComponent::EnterSpecialState(ESpecialState State) {
    // An attack or throw cannot keep a perfect block window that was opened before it.
    if (State == ESpecialState::Attack || State == ESpecialState::Throw) GetFighter().SetPerfectBlockWindow(false);
}

// ---- What the fighter may do

bool UCombatComponent::CanBlock() const {
    return (IsIdle() || IsMoving()) && !CombatFlags.BlockLockedOut && !GetOwnerFighter()->IsBlockDisabled() &&
           !GetOwnerFighter()->IsStunned();
}

bool UCombatComponent::CanDash() const {
    const ACombatCharacter* Enemy = GetOwnerFighter()->GetEnemyCharacter();
    // A missing enemy does not prevent a dash, but one that is already dashing does.
    return IsDashBackDelayOver() && !(Enemy && Enemy->IsPerformingDash());
}

bool UCombatComponent::CanStartAttack(bool bDuringCombo, bool bDuringSpecial) const {
    // The lockout outranks everything below, including the combo and special allowances.
    if (CombatFlags.BlockLockedOut) return false;
    return IsIdle() || IsMoving() || IsBlocking() || (bDuringCombo && IsPerformingComboAttack()) ||
           (bDuringSpecial && IsPerformingSpecialAttack());
}

bool UCombatComponent::CanStartAttackOfType(ECombatAttackType Type, bool bIgnoreLockout,
                                            FSpecialMoveContext Context) const {
    // An attack never restarts itself, even when the lockout is ignored.
    if ((CombatFlags.BlockLockedOut && !bIgnoreLockout) || GetCurrentAttackType() == Type) return false;
    // Ignoring the lockout also admits states not listed here, as long as no special is running.
    // Interrupting a special takes bDuringSpecial in the context.
    return IsIdle() || IsMoving() || IsBlocking() || (bIgnoreLockout && !IsPerformingSpecialAttack()) ||
           (Context.bDuringCombo && IsPerformingComboAttack()) ||
           (Context.bDuringSpecial && IsPerformingSpecialAttack()) ||
           (Context.bDuringMovement && GetOwnerFighter()->IsPerformingMovementAttack()) ||
           (Context.bDuringTag && IsPerformingTagAttack());
}

bool UCombatComponent::CanSwitchAutoPlayNow() const {
    const ACombatCharacter& Fighter = *GetOwnerFighter();
    // A fighter outside the ring may switch at any time unless it is assisting.
    return IsIdle() || Fighter.IsPerformingDefensiveSpecial() || (!Fighter.IsActiveInFight() && !IsAssisting());
}

bool UCombatComponent::IsSwapAllowedInTutorial(bool bOverride) const {
    const ECombatTutorialMode Mode = GetOwnerFighter()->TutorialMode;
    // Relies on the order of the enum: the modes from PreFight1 to PreFight2, both included,
    // forbid swapping unless overridden.
    return bOverride || Mode < ECombatTutorialMode::PreFight1 || Mode > ECombatTutorialMode::PreFight2;
}

// ---- Windows

void UCombatComponent::StartVulnerableWindow(float Time) {
    CombatFlags.VulnerableWindow = Time > 0.0f;
    // The earlier timer has to go first, or it would close the new window too soon. With 2 seconds
    // requested 1 second into a 1.5 second window, the old timer would end it after half a second.
    // A Time of zero or less just closes the window.
    GetTimerManager().ClearTimer(VulnerableTimer);
    if (Time > 0.0f)
        GetTimerManager().SetTimer(VulnerableTimer, {this, [this] { CombatFlags.VulnerableWindow = false; }}, Time);
}

void UCombatComponent::AppendGestureSuffix(FString& AttackName, EInputGestures Gesture) {
    switch (Gesture) {
        case EInputGestures::Gesture_Tap: AttackName += "_T"; break;
        case EInputGestures::Gesture_SwipeRight:
        // Left and right share one suffix, so an attack name cannot tell the two directions apart.
        case EInputGestures::Gesture_SwipeLeft: AttackName += "_S"; break;
        case EInputGestures::Gesture_SwipeUp: AttackName += "_U"; break;
        case EInputGestures::Gesture_SwipeDown: AttackName += "_D"; break;
        default: AttackName += "_X";
    }
}

// ---- Being hit

bool UCombatComponent::CanPlayHitReaction(const FCombatHit&) const {
    return !IsPerformingSuperMove() && !IsGettingUp() && !IsInThrow() && !IsSwapping();
}

void UCombatComponent::ReceiveHit(const FCombatHit& Hit) {
    ACombatCharacter& Fighter = *GetOwnerFighter();
    if (!Fighter.IsActiveInFight()) return;

    // Handled before shields and blocking, so neither can stop the get-up after a super move. The
    // pending type is used once and then cleared.
    if (Hit.Event.DamageTypeClass == UDamageTypeSuperMove::StaticClass()) {
        PlayGetUp(Fighter.PendingGetUpType);
        return Fighter.SetPendingGetUpType(ECombatGetUpType::None);
    }
    if (Fighter.IsShieldedAgainstHit(Hit) || Fighter.WouldHitScratch()) return;

    if (IsBlocking()) {
        // An unblockable hit breaks through to the full reaction, but a blocking fighter is spared
        // the stun attempt below in both cases.
        Hit.Event.Unblockable ? PlayHitReaction(Hit) : PlayBlockReaction(Hit);
        return;
    }
    PlayHitReaction(Hit);
    if (Hit.Attacker) {
        Fighter.AttemptToStun(Hit.Event, Hit.Attacker,
                              Hit.Event.AdditionalStunChance + Hit.Attacker->GetStunChance(Hit),
                              Hit.Event.StunDuration);
    }
}

void UCombatComponent::OnStunned() {
    CancelCurrentActions(StunBlendTime);
}

// ---- Throws

void UCombatComponent::StartThrow(const FThrowDefinition& Throw) {
    CurrentThrow = Throw;
    // Part 0 counts as already current, since PlayNextThrowPart advances the index before it plays
    // anything.
    ThrowAnimIndex = 0;
    CombatFlags.ThrowInterrupted = false;
}

void UCombatComponent::StartBeingThrown(const FThrowDefinition& Throw) {
    // The qualified call runs this class's version even if a derived class overrides StartThrow.
    UCombatComponent::StartThrow(Throw);
}

void UCombatComponent::PlayNextThrowPart(bool bVictim) {
    // Both sides choose their animation by the victim's mesh type, so the thrower's motion fits
    // the body being thrown.
    const ACombatCharacter* Victim = bVictim ? &GetFighter() : GetFighter().GetEnemyCharacter();
    const auto& Parts = bVictim ? CurrentThrow.VictimAnimations : CurrentThrow.InitiatorAnims;
    // With three parts, successive calls play parts 1 and 2, and the next one moves the index to 3
    // and plays nothing.
    if (++ThrowAnimIndex >= std::ssize(Parts) || !Victim) return;
    const FAnimDefinition& Anim = Parts[ThrowAnimIndex].ThrowAnims.Get(Victim->GetMeshType());
    GetFighter().PlayCustomAnim(Anim.AnimMontage, Anim.AnimPlayRate);
}

bool UCombatComponent::IsThrowOver(bool bVictim) const {
    // Once the two are unlinked nothing would start a further part.
    const auto& Parts = bVictim ? CurrentThrow.VictimAnimations : CurrentThrow.InitiatorAnims;
    // The signed size matters for an empty list: 0 >= -1 holds and the throw is over at once,
    // where an unsigned size would wrap round.
    return ThrowAnimIndex >= std::ssize(Parts) - 1 || !GetFighter().bInPuppetMove;
}

bool UCombatComponent::PlayGetUpAfterThrow(bool bVictim) {
    // Only the initiator releases the throw, and does so even if it was interrupted or no get-up
    // follows.
    if (!bVictim) GetFighter().ReleaseThrow();
    const ECombatGetUpType GetUp = bVictim ? CurrentThrow.VictimGetUpType : CurrentThrow.InitiatorGetUpType;
    return !CombatFlags.ThrowInterrupted && GetUp != ECombatGetUpType::None && GetFighter().PlayGetUpType(GetUp) > 0.0f;
}

bool UCombatComponent::InterruptThrow() {
    // The assignment is intended: it marks the throw as interrupted and yields true. Outside a
    // throw the flag is untouched and the result is false.
    return IsInThrow() && (CombatFlags.ThrowInterrupted = true);
}

// ---- Scripts

void UCombatComponent::TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName) {
    CombatFlags.ScriptedControl = true;
    // The object and function name are captured by value, since the delegate outlives this call.
    ScriptedControlDelegate = {CallbackObject, [=] { CallbackObject->CallByName(CallbackFunctionName); }};
}

// ---- Mini-games

bool UCombatComponent::StartMiniGame(const FMinigameInitProperties& Init, const FMiniGameProperties& Game) {
    GetFightHUD()->StartMiniGame(Init, Game, GetOwnerFighter(), GetOwnerFighter()->GetCurrentAttack());
    return true;
}
