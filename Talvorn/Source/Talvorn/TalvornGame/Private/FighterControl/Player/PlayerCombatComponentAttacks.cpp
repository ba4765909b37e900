// How gestures become attacks and chains, and how specials start.

#include <algorithm>

#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "FighterControl/Player/PlayerCombatComponent.h"

using enum EInputGestures;
using enum EPlayerState;
using EAttack = ECombatAttackType;
using ETutorial = ECombatTutorialMode;

namespace {

// One row for each swipe that can start an attack. AttemptSwipeMove looks the gesture up here and
// takes from the row everything the move needs, so a new swipe attack is a new row and no new
// branch.
struct FSwipeMove {
    EInputGestures Gesture;
    // Points at a member of the permittance, so that one test, Allowed.*Move->Permission, serves
    // all the rows.
    bool FAttackBranchPermittance::*Permission;
    EAttack Type;
    EPlayerState State;
    const char* Event;
};

// The search stops at the first row with the gesture, so each gesture may have one row.
constexpr FSwipeMove SwipeMoves[] = {
    {Gesture_SwipeRight, &FAttackBranchPermittance::AllowProjDash, EAttack::DashForwardAttack, DashAttack,
     "StartProjDashAttack"},
    {Gesture_SwipeLeft, &FAttackBranchPermittance::AllowDashBack, EAttack::ProjDashBackAttack, DashBackAttack,
     "StartDashBack"},
    {Gesture_SwipeUp, &FAttackBranchPermittance::AllowJump, EAttack::JumpAttack, JumpAttack, "StartJumpAttack"},
    {Gesture_SwipeDown, &FAttackBranchPermittance::AllowLow, EAttack::LowAttack, LowAttack, "StartLowAttack"},
};

// Compares modes by their order in the enum: everything after Swap_PirouelText passes, and so do
// two closed ranges before it. Moving or inserting a mode in ETutorial can change the answer here
// without any error.
bool AllowsSwipes(ETutorial Mode) {
    return Mode == ETutorial::None || Mode > ETutorial::Swap_PirouelText ||
           (Mode >= ETutorial::Rush && Mode <= ETutorial::Block) ||
           (Mode >= ETutorial::PreSpecial && Mode <= ETutorial::PreSwap);
}

}  // namespace

// A vulnerable fighter may attack only to carry on a combo it is still performing. AttackCombo is
// let through by name, while AttemptSwipeMove asks AllowsSwipes alone.
bool UPlayerCombatComponent::CanStartAttack(bool bDuringCombo, bool bDuringSpecial) const {
    const ETutorial Mode = GetFighter().TutorialMode;
    return Super::CanStartAttack(bDuringCombo, bDuringSpecial) &&
           (!CombatFlags.VulnerableWindow || (bDuringCombo && IsPerformingComboAttack())) &&
           (Mode == ETutorial::AttackCombo || AllowsSwipes(Mode));
}

// Has one more way out of the vulnerable window than CanStartAttack: a movement attack in
// progress, if the context says the new attack branches from it.
bool UPlayerCombatComponent::CanStartAttackOfType(EAttack Type, bool bIgnoreLockout,
                                                  FSpecialMoveContext Context) const {
    return Super::CanStartAttackOfType(Type, bIgnoreLockout, Context) &&
           (!CombatFlags.VulnerableWindow || (Context.bDuringCombo && IsPerformingComboAttack()) ||
            (Context.bDuringMovement && GetFighter().IsPerformingMovementAttack()));
}

bool UPlayerCombatComponent::CheckIfCanDoDamageOfType(const FCombatDamageEvent& Event) const {
    // A projectile's damage counts whatever the fighter is doing by the time it lands. Any other
    // damage must belong to the attack being performed.
    if (Event.DamageTypeClass == UDamageTypeProjectile::StaticClass() || IsPerformingAttackOfType(Event.AttackType)) {
        return true;
    }
    LogWarning("CheckIfCanDoDamageOfType : Damage type {} on player pawn {} playing attack anim {}",
               EnumName(Event.AttackType), GetFighter().GetName(), GetFighter().GetActiveMontageName());
    return false;
}

// ---- Gestures

void UPlayerCombatComponent::HandleGesture(EInputGestures Gesture, FVector2D Position) {
    ACombatCharacter& Fighter = GetFighter();
    // The script is asked last, so it sees no gesture while combat is paused or the fighter is
    // inactive. If it returns true, the gesture is used up.
    if (IsCombatPaused() || IsInactive() || Fighter.ScriptRegisterGesture(Gesture, Position)) return;

    if (Gesture == Gesture_TwoFingerEnd) {
        // Lifting the fingers ends a block and nothing else. In any other state this must not cut
        // the current move short.
        if (IsBlocking()) ReturnToIdle();
    } else if (Gesture == Gesture_TwoFingerHold) {
        // A block that was refused when the fingers went down gets another try here for as long as
        // the hold is reported.
        TryBlock();
    } else if (Gesture == Gesture_TwoFingerStart) {
        // The waiting gesture goes even if the block is refused, but the queue and the history
        // survive unless the block really starts, so a refused block does not break a running
        // chain.
        PendingGesture = Gesture_None;
        if (TryBlock()) ClearGestures();
    } else if (IsInChainState(&FChain::Window) && ComboWindowRemaining > 0.0f) {
        // The result is ignored: a gesture refused while the window is open is lost, not queued.
        ContinueAttack(Gesture, SavedFollowUpFlags);
    } else if (IsInChainState(&FChain::Attack) || IsInChainState(&FChain::Window)) {
        const bool bLessonOver =
            Fighter.TutorialMode == ETutorial::PreFight1 || Fighter.TutorialMode == ETutorial::PostBlock;
        // Queued gestures wait for OpenWindow. In these two tutorial modes a running combo takes
        // no more of them, so it is not prolonged by further input.
        if (!(IsPerformingComboAttack() && bLessonOver)) GestureQueue.push_back(Gesture);
    } else if (Fighter.CanStartAttack(EAttack::NormalAttack)) {
        StartFirstMove(Gesture);
    } else if (GestureQueuingAllowed && !IsInHitReaction()) {
        // This is a single slot, not a queue: a later gesture overwrites the one waiting.
        PendingGesture = Gesture;
    }
}

// Leaves PendingGesture alone. Callers that want that gone too must reset it themselves.
void UPlayerCombatComponent::ClearGestures() {
    ComboHistory.clear();
    GestureQueue.clear();
}

void UPlayerCombatComponent::StartFirstMove(EInputGestures Gesture) {
    if (Gesture == Gesture_None) return;
    PendingGesture = Gesture_None;
    GestureQueue.clear();
    // Both limits count from here, so they apply to one whole chain and not to a single attack.
    SwipeCount = CombosAfterSwipeCount = 0;
    // A tap has no row in SwipeMoves, so the swipe attempt refuses it and StartCombo takes over. A
    // swipe that is refused starts nothing.
    if (!AttemptSwipeMove(Gesture, FAttackBranchPermittance::All()) && Gesture == Gesture_Tap) StartCombo();
}

bool UPlayerCombatComponent::AttemptSwipeMove(EInputGestures Gesture, FAttackBranchPermittance Allowed) {
    ACombatCharacter& Fighter = GetFighter();
    // Has to be read before ChangeState puts the fighter into the new attack. It is written even
    // when the gesture turns out not to start a swipe.
    CombatFlags.SwipeFromNeutral = !Fighter.IsPerformingAnyAttack();

    const auto Move = std::ranges::find(SwipeMoves, Gesture, &FSwipeMove::Gesture);
    // The test for the end comes first because the later ones dereference Move. With
    // MaxConsecutiveSwipes at 2, counts 0 and 1 pass and a third swipe in the chain is refused.
    if (Move == std::end(SwipeMoves) || !(Allowed.*Move->Permission) || Fighter.IsAttackTypeDisabled(Move->Type) ||
        !AllowsSwipes(Fighter.TutorialMode) || SwipeCount >= MaxConsecutiveSwipes) {
        return false;
    }

    // Earlier taps must not get into the names of the hits that follow: after this swipe the next
    // tap asks for "SwipeAttack_T", whatever combo came before it.
    ComboHistory.clear();
    // The state is set before the event is called, so the script already runs inside the new
    // attack.
    ChangeState(Move->State);
    Fighter.FindAndCallFunction(Move->Event, Move->Type);
    ++SwipeCount;
    Fighter.BroadcastAttackInput(Move->Type);
    return true;
}

bool UPlayerCombatComponent::StartCombo() {
    ACombatCharacter& Fighter = GetFighter();
    const FName FirstHit = "Attack_T";
    // Both tests come before any change, so a refused combo leaves the state and the history as
    // they were.
    if (Fighter.IsAttackTypeDisabled(EAttack::NormalAttack) ||
        !Fighter.HasScriptFunction(FirstHit, EAttack::NormalAttack)) {
        return false;
    }

    ChangeState(ComboAttack);
    // The history starts with the tap that played "Attack_T", so a second tap makes PlayNextHit
    // build "Attack_T_T".
    ComboHistory = {Gesture_Tap};
    Fighter.FindAndCallFunction(FirstHit, EAttack::NormalAttack);
    Fighter.NotifyBuffsComboStarted();
    Fighter.SetPerfectBlockWindow(false);
    Fighter.BroadcastAttackInput(EAttack::NormalAttack);
    return true;
}

// ---- Chains

bool UPlayerCombatComponent::ContinueAttack(EInputGestures Gesture, FAttackBranchPermittance Allowed) {
    const EAttackResult Result = GetFighter().GetLastAttackResult();
    // A dash attack has to connect before anything may follow it. This stands before the swipe
    // attempt, so it holds for swipes as well as taps.
    if (IsPerformingDashAttack() && (Result == EAttackResult::Miss || Result == EAttackResult::Blocked)) return false;
    if (AttemptSwipeMove(Gesture, Allowed)) return true;
    if (Gesture != Gesture_Tap) return false;

    if (IsPerformingComboAttack()) {
        // Inside a combo the tap extends the current sequence through the history instead of
        // starting again at the first hit.
        return Allowed.AllowCombos && !GetFighter().IsAttackTypeDisabled(EAttack::NormalAttack) &&
               PlayNextHit("Attack");
    }
    // AllowCombos picks between two follow-ups here: a fresh combo from "Attack_T", or the tag
    // attack's own next hit.
    if (IsPerformingTagAttack()) return Allowed.AllowCombos ? StartCombo() : PlayNextHit("TagAttack");
    if (!Allowed.AllowCombos) return PlayNextHit("SwipeAttack");
    // A window that would lead into a combo leads nowhere once the swipes have had their combos.
    if (CombosAfterSwipeCount >= MaxNumberOfCombosAfterSwipe) return false;
    // StartFirstMove sets this back to zero. With a limit of 1, a chain of swipe, combo, swipe
    // cannot lead into a second combo.
    ++CombosAfterSwipeCount;
    return StartCombo();
}

/// The event of a hit is named after the gestures that led to it, as in "Attack_T_T".
bool UPlayerCombatComponent::PlayNextHit(FString ChainName) {
    // The new tap is added to the name here but to the history only once the hit is accepted, so a
    // refused tap leaves no trace. A history of two taps and the chain name "Attack" give
    // "Attack_T_T_T".
    for (const EInputGestures Earlier : ComboHistory) AppendGestureSuffix(ChainName, Earlier);
    AppendGestureSuffix(ChainName, Gesture_Tap);

    // The current state must belong to a chain. FindChain can return null, which MakeVulnerable
    // allows for and this line does not.
    const FChain& Chain = *FindChain(CombatState);
    if (!CanContinueCombo() || !GetFighter().HasScriptFunction(ChainName, Chain.Type)) return false;
    // Must come before ChangeState, which leaves the window state that is tested here.
    if (CombatState == DashBackAttackWindow) CountDashBackAttack();
    ChangeState(Chain.Attack);
    ComboHistory.push_back(Gesture_Tap);
    GetFighter().FindAndCallFunction(ChainName, Chain.Type);
    GetFighter().BroadcastAttackInput(Chain.Type);
    return true;
}

// Does nothing unless a combo attack is still being performed, so a call that arrives after the
// fighter was hit or swapped opens no window.
void UPlayerCombatComponent::AttemptNextCombo(FAttackBranchPermittance Allowed, float WindowTime,
                                              float VulnerableTime) {
    if (IsPerformingComboAttack()) OpenWindow(Allowed, WindowTime, VulnerableTime);
}

void UPlayerCombatComponent::AttemptComboEnder(FAttackBranchPermittance Allowed, float WindowTime,
                                               float VulnerableTime) {
    AttemptNextCombo(Allowed, WindowTime, VulnerableTime);
}

void UPlayerCombatComponent::AttemptBranchSwipeAttack(FAttackBranchPermittance Allowed, float WindowTime,
                                                      float VulnerableTime) {
    if (GetFighter().IsPerformingMovementAttack()) OpenWindow(Allowed, WindowTime, VulnerableTime);
}

void UPlayerCombatComponent::AttemptBranchTagAttack(FAttackBranchPermittance Allowed, float WindowTime,
                                                    float VulnerableTime) {
    if (IsPerformingTagAttack()) OpenWindow(Allowed, WindowTime, VulnerableTime);
}

// Decides how an attack goes on, in fixed order: a waiting swap or special, then the queued
// gestures, then an open window for new input, and last the end of the chain.
void UPlayerCombatComponent::OpenWindow(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) {
    if (!GetFighter().IsActiveInFight() || BranchIntoRequest(Allowed)) return;

    while (!GestureQueue.empty()) {
        const EInputGestures Oldest = GestureQueue.front();
        // Each gesture leaves the queue whether or not it is accepted. With a swipe up and a tap
        // queued and AllowJump false, the swipe is dropped and the tap gets its chance.
        GestureQueue.erase(GestureQueue.begin());
        if (ContinueAttack(Oldest, Allowed)) return;
    }
    // Without a window there is nothing to wait for, so the fighter goes straight into recovery.
    if (WindowTime <= 0.0f) return EndChain(VulnerableTime);

    ChangeState(FindChain(CombatState)->Window);
    ComboWindowRemaining = WindowTime;
    SavedVulnerableTime = VulnerableTime;
    // HandleGesture passes these to ContinueAttack, so a gesture made during the window meets the
    // same limits as one queued before it.
    SavedFollowUpFlags = Allowed;
}

/// A swap or a special that was asked for meanwhile comes before any gesture.
bool UPlayerCombatComponent::BranchIntoRequest(FAttackBranchPermittance Allowed) {
    ACombatCharacter& Fighter = GetFighter();
    // IsSwapPending must stay first, because it guards the access to QueuedSwap in the next test.
    if (IsSwapPending() && IsFreeToSwap(QueuedSwap->bForced) && SwipeCount < MaxConsecutiveSwipes) {
        // A copy, because PerformSwapOut empties QueuedSwap as it starts.
        const FQueuedSwap Swap = *QueuedSwap;
        Fighter.NotifyBuffsComboEnded();
        // The swap counts as a swipe, and the target is handed the count, so changing fighters
        // does not start the limit afresh.
        ++SwipeCount;
        if (Swap.Target) Swap.Target->SetPendingAttackInput(SwipeCount);
        PerformSwapOut(Swap.Target, Swap.bForced, Swap.bTagAttack);
        // PerformSwapOut returns nothing, so the state tells whether the fighter left. If it did
        // not, the caller goes on with the queued gestures.
        return IsIn(TagOut);
    }

    const FSpecialMoveContext Context{
        .bDuringCombo = true, .bDuringMovement = Allowed.AllowSpecials, .bDuringTag = Allowed.AllowSpecials};
    // StartPendingSpecial makes the same test, but the buffs must hear that the combo ended only
    // if the special can take its place.
    if (PendingSpecial == EAttack::None || !Fighter.CanPerformSpecialMove(PendingSpecial, Context)) return false;
    Fighter.NotifyBuffsComboEnded();
    return StartPendingSpecial(Context);
}

void UPlayerCombatComponent::EndChain(float VulnerableTime) {
    ClearGestures();
    MakeVulnerable(VulnerableTime);
    GetFighter().NotifyBuffsComboEnded();
}

void UPlayerCombatComponent::MakeVulnerable(float VulnerableTime) {
    const FChain* Chain = FindChain(CombatState);
    // In a chain, a fighter already recovering is left alone, so a repeated call does not restart
    // the vulnerable window. Outside one, only SpecialAttack leads to a recovery.
    if (Chain ? IsIn(Chain->Recovery) : !IsIn(SpecialAttack)) return;
    ChangeState(Chain ? Chain->Recovery : SpecialRecovery);
    StartVulnerableWindow(VulnerableTime);
}

// ---- Specials

bool UPlayerCombatComponent::AttemptSpecialMove(EAttack Type) {
    ACombatCharacter& Fighter = GetFighter();
    // A forced swap that is waiting outranks any special, so it cannot be pushed out by the resets
    // below.
    if ((QueuedSwap && QueuedSwap->bForced) || !Fighter.IsSpecialMoveUnlocked(Type)) return false;
    Fighter.BroadcastAttackInput(Type);

    // Asking again for the waiting special can cancel it. The first repeat starts the double-tap
    // time and keeps the request; another repeat while that time is above zero removes it.
    if (Type == PendingSpecial) {
        if (SpecialDequeuingDoubleTapTime > 0.0f) PendingSpecial = EAttack::None;
        SpecialDequeuingDoubleTapTime = PendingSpecial == EAttack::None ? 0.0f : DequeuingDoubleTapTime;
        return false;
    }

    // Asking for a different special gives up the waiting one, even if the new one can neither
    // start nor wait.
    PendingSpecial = EAttack::None;
    if (Fighter.CanPerformSpecialMove(Type)) {
        QueuedSwap.reset();
        AttemptSpecialOrSuper(Type);
        return true;
    }
    if (SpecialQueuingAllowed && Fighter.HasEnoughPowerForSpecialMove(Type) && !IsIn(ScriptedControl) &&
        !Fighter.IsSpecialMoveDefensive(Type) && !IsPerformingSpecialAttack()) {
        // A queued special still returns false, since true means that it started now. The swap
        // request is dropped even when the type is disabled and nothing is queued.
        if (!Fighter.IsAttackTypeDisabled(Type)) PendingSpecial = Type;
        QueuedSwap.reset();
    }
    return false;
}

bool UPlayerCombatComponent::IsSpecialMovePending(EAttack Type) const {
    return Type == PendingSpecial && !IsCombatPaused();
}

bool UPlayerCombatComponent::StartPendingSpecial(FSpecialMoveContext Context) {
    if (PendingSpecial == EAttack::None || !GetFighter().CanPerformSpecialMove(PendingSpecial, Context)) return false;
    // The slot is emptied before the move starts, so the same request cannot start a second time.
    AttemptSpecialOrSuper(std::exchange(PendingSpecial, EAttack::None));
    return true;
}

void UPlayerCombatComponent::AttemptSpecialOrSuper(EAttack Type) {
    ACombatCharacter& Fighter = GetFighter();
    if (Type == EAttack::SuperMove) {
        // A super move that does not start costs nothing and leaves the state unchanged.
        if (!Fighter.StartSuperMoveLevel()) return;
        ChangeState(SuperMove);
    } else {
        // State and type are set before the script runs. A defensive special is held until
        // ReleaseSpecialMove, which compares its type with CurrentSpecialType.
        ChangeState(Fighter.IsSpecialMoveDefensive(Type) ? DefensiveSpecial : SpecialAttack);
        CurrentSpecialType = Type;
        // Only its own notifies end a special, so without a script or a montage the fighter would hang.
        const bool bStarted = Fighter.FindAndCallFunction("StartSpecial", Type);
        // The montage is required only if the fighter is still in SpecialAttack, so a defensive
        // special may do without one. Returning here also skips the payment.
        if (!bStarted || (IsIn(SpecialAttack) && !Fighter.IsPlayingCustomAnim())) return ReturnToIdle();
    }
    PayFor(Type);
}

bool UPlayerCombatComponent::ReleaseSpecialMove(EAttack Type) {
    // Letting go of a button ends only the defensive special that belongs to it.
    if (!IsIn(DefensiveSpecial) || Type != CurrentSpecialType) return false;
    ReturnToIdle();
    return true;
}

void UPlayerCombatComponent::EndSpecial() {
    // A call that comes after the special was already left must not stop the animation of whatever
    // followed.
    if (!IsIn(SpecialAttack, SpecialRecovery)) return;
    GetFighter().StopCustomAnim(SpecialEndBlendTime);
    ReturnToIdle();
}

void UPlayerCombatComponent::StartSuperMove(bool bAsVictim) {
    ChangeState(bAsVictim ? SuperMoveVictim : SuperMove);
}
