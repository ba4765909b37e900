// How an AI fighter enters and leaves the ring: by choice, by force, to assist, or knocked out.

#include "Combat/DamageTypes.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "FighterControl/AI/AICombatComponent.h"

using enum EAIState;

// ---- Leaving

int32 UAICombatComponent::GetSwapPriority() const {
    // Without a swap behaviour the priority is 1. TrySwap refuses when this value exceeds the
    // highest among the teammates: 3 against 2 stays in the ring, while 2 against 2 may leave.
    return MyBehavior && MyBehavior->SwapBehavior ? MyBehavior->SwapBehavior->GetSwapPriority() : 1;
}

bool UAICombatComponent::CanSwapNow(bool bForced) const {
    const ACombatCharacter& Fighter = GetFighter();
    if (!Fighter.CanStartAttack(ECombatAttackType::NormalAttack) || !Fighter.CanSwap(bForced)) return false;

    // No running away from a special that is under way, or about to be.
    const ACombatCharacter* Enemy = Fighter.GetEnemyCharacter();
    // Without an enemy, Queued stays None, and that is what keeps the test below from reaching
    // through a null pointer. The test holds for forced swaps too.
    const ECombatAttackType Queued = Enemy ? Enemy->GetQueuedSpecial() : ECombatAttackType::None;
    if (IsEnemyUsingOffensiveSpecial() || (Queued != ECombatAttackType::None && Enemy->CanPerformSpecialMove(Queued))) {
        return false;
    }
    return IsSwapAllowedInTutorial(bForced);
}

bool UAICombatComponent::TrySwap() {
    if (!CanSwapNow(false) || GetSwapPriority() > GetFighter().GetHighestTeammateSwapPriority()) return false;

    ACombatCharacter* Target = nullptr;
    const UAICombatSwapBehavior* SwapBehavior = MyBehavior->SwapBehavior;
    // Reading SwapASAP also clears it, so one request leads to one attempt. A request made while
    // CanSwapNow refuses is kept, because the method returns before this line. When the request
    // decides, ShouldSwap is not asked and Target stays null.
    if (!std::exchange(MyBehavior->SwapASAP, false) && !(SwapBehavior && SwapBehavior->ShouldSwap(Target)))
        return false;
    PerformSwapOut(Target, false, true);
    return true;
}

bool UAICombatComponent::AttemptSwapOut(ACombatCharacter* Target, bool bForced) {
    if (!CanSwapNow(bForced)) return false;
    // A voluntary swap asks for a tag attack and a forced one does not. True means that the swap
    // was permitted; PerformSwapOut may still leave it to others.
    PerformSwapOut(Target, bForced, !bForced);
    return true;
}

bool UAICombatComponent::AttemptTagAttackSwap(ACombatCharacter* Target, bool) {
    // The tag attack has lighter conditions than CanSwapNow: it asks just whether a normal attack
    // could start.
    if (!GetFighter().CanStartAttack(ECombatAttackType::NormalAttack)) return false;
    PerformSwapOut(Target, false, true);
    return true;
}

void UAICombatComponent::PerformSwapOut(ACombatCharacter* Target, bool bForced, bool bTagAttack) {
    ACombatCharacter& Fighter = GetFighter();
    ACombatGameMode& GameMode = *GetCombatGameMode();
    // The order matters because evaluation stops at the first success: teammates may take over the
    // swap, then opponents, and the tag-out animation is played if neither does. If it cannot
    // play, the state is left alone.
    if (GameMode.LetTeammatesHandleSwap(&Fighter, Target, bForced) ||
        GameMode.LetOpponentsHandleSwap(&Fighter, Target, bForced) ||
        Fighter.PlayMiscAnim(ECombatMiscAnimType::TagOut) <= 0.0f) {
        return;
    }

    ClearBlockButtonHeld();
    // A fighter already on its way out must not ask the game mode for a second swap.
    if (IsIn(TagOut)) return;
    ChangeState(TagOut);
    // With nobody to take its place the fighter must stay, or its side would have no one in the ring.
    if (!GameMode.SwapCharacter(&Fighter, Target, bForced, bTagAttack) && Fighter.IsActiveInFight()) {
        CancelCurrentActions(LoopBlendTime);
    }
}

bool UAICombatComponent::PerformSwapToReplacement(ACombatCharacter* Replacement) {
    // The replacement has to be accepted before this fighter gives up its place; on refusal
    // nothing about it has changed and the caller can try another way.
    if (!GetCombatGameMode()->SwapInCharacter(&GetFighter(), Replacement)) return false;
    const bool bAnimated = GetFighter().PlayMiscAnim(ECombatMiscAnimType::TagOut) > 0.0f;
    GetFighter().OnSwappedOut();
    AIState = TagOut;
    // With no animation there is no montage end to wait for, so the handler is called by hand. It
    // must come after AIState is set, so that it finds the fighter in TagOut.
    if (!bAnimated) OnMontageOver();
    return true;
}

bool UAICombatComponent::ForceToSwapOut() {
    if (!GetCombatGameMode()->CanSwapCharacter(&GetFighter(), true)) return false;
    // IsInThrow has to be asked before the state changes. The enemy is released from the throw's
    // movement, since its partner is about to leave.
    if (ACombatCharacter* Enemy = GetFighter().GetEnemyCharacter(); Enemy && IsInThrow()) Enemy->EndPuppetMove();
    ChangeState(ForcedOut);
    return true;
}

// ---- Entering

void UAICombatComponent::OnEnteredRing() {
    ACombatCharacter& Fighter = GetFighter();
    Fighter.OnSwappedIn();
    // The threshold is a share of the health on entry, not of full health, and is rounded down:
    // 333 health at 0.5 gives 166. It is set afresh at each entry.
    SwapHealthThreshold = TruncToInt(Fighter.Health * Fighter.AICombatDefinition.SwapHPPercent);
    TimeInRing = 0.0f;
}

void UAICombatComponent::SwapIn(bool bForced) {
    // A fighter forced in waits for a normal delay, while one that swaps in freely has no delay
    // left to wait out.
    AttackDelayRemaining = bForced ? GetNextAttackDelay() : 0.0f;
    ChangeState(TagIn);
    GetFighter().SetHiddenWithProps(false);
}

void UAICombatComponent::StartTagAttack() {
    ChangeState(TagAttack);
    // If the script cannot start the attack, the fighter falls back to idle, but it has entered
    // the ring all the same, so OnEnteredRing runs in both cases.
    if (!GetFighter().FindAndCallFunction("StartTagAttack", ECombatAttackType::TagAttack)) ReturnToIdle();
    OnEnteredRing();
}

bool UAICombatComponent::ForceToSwapIn() {
    // A special or super move, such as an assist still under way, is not cut short; the caller
    // learns of the refusal from the result.
    if (IsPerformingSpecialAttack() || IsPerformingSuperMove()) return false;
    ChangeState(TagIn);
    return true;
}

void UAICombatComponent::StopAssisting() {
    // Cancelling comes first so that Inactive is the state that remains.
    CancelCurrentActions(0.0f);
    ChangeState(Inactive);
}

// ---- Knock-outs

void UAICombatComponent::OnKnockedOut(TSubclassOf<UDamageTypeCombat> DamageType, ACombatCharacter*, bool bKeepPosition,
                                      ACombatCharacter* Replacement) {
    ACombatCharacter& Fighter = GetFighter();
    ACombatGameMode& GameMode = *GetCombatGameMode();
    // The cinematic has already shown the fighter falling.
    const bool bBySuper = DamageType == UDamageTypeSuperMove::StaticClass();

    // Here the knock-out may decide the fight, so no replacement is looked for and the fighter
    // stays in view. After a super move it goes straight to the lying loop without a blend and
    // waits in KODelay instead of falling through KOStart.
    if (Fighter.IsLastActive() || Fighter.bKOEndsFight) {
        GameMode.CheckForEndOfCombat(&Fighter);
        if (bBySuper) Fighter.PlayKOLoop(0.0f, Fighter.KnockOutLoopType);
        return ChangeState(bBySuper ? KODelay : KOStart);
    }

    if (!Replacement || !PerformSwapToReplacement(Replacement)) {
        // Reached without a replacement or when the swap to it was refused. A fighter beaten by a
        // super move is hidden at once; any other leaves through RingOut. The null target names no
        // particular successor.
        ChangeState(bBySuper ? Inactive : RingOut);
        if (bBySuper) Fighter.SetHiddenWithProps(true);
        GameMode.SwapCharacter(&Fighter, nullptr, true, false, bKeepPosition);
    }
    // Checked after the swap, so that the game mode judges the new line-up and not the one with
    // the beaten fighter still in place.
    GameMode.CheckForEndOfCombat(&Fighter);
}

void UAICombatComponent::OnResurrected() {
    // Coming back to life does not put the fighter in the ring; it waits as Inactive until a swap
    // or an assist brings it in.
    ChangeState(Inactive);
    GetFighter().PlayIdleLoop(LoopBlendTime);
}
