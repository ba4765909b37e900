// The fighter's side of swaps and assists. Its combat component decides, and the game mode changes the ring.

#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/OverTimeComponent.h"

namespace {

/// Where an assistant stands, seen from the fighter in the ring.
constexpr float AssistDistanceAhead = 200.0f;
// Both distances are applied in MoveToAssistPosition, along axes taken from the fighter in the
// ring and not from the world.
constexpr float AssistDistanceAside = 125.0f;

}  // namespace

// The game mode is asked even for a forced swap, and its refusal is final. Forcing skips the
// fighter's own conditions: being alive, a finished cooldown and no buff that disables swaps.
bool ACombatCharacter::CanSwap(bool bForced) const {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    if (!GameMode || !GameMode->CanSwapCharacter(this, bForced)) return false;
    return bForced || (IsAlive() && SwapCooldownRemaining <= 0.0f && !IsSwapDisabledByBuff());
}

bool ACombatCharacter::CanTagIn() const {
    return IsAlive() && !IsAssisting() && GetActiveCombatComponent()->IsReadyToTagIn();
}

bool ACombatCharacter::AttemptSwapOut(ACombatCharacter* NewCharacter, bool Force) {
    // A swap with itself is refused before the component hears of it. AttemptTagAttackSwap has the
    // same guard.
    return NewCharacter != this && GetActiveCombatComponent()->AttemptSwapOut(NewCharacter, Force);
}

bool ACombatCharacter::AttemptTagAttackSwap(ACombatCharacter* InNewCharacter, bool Force) {
    return InNewCharacter != this && GetActiveCombatComponent()->AttemptTagAttackSwap(InNewCharacter, Force);
}

bool ACombatCharacter::ForceToSwapOut() {
    // A fighter who isn't active in the fight gets false, and the component isn't asked to do
    // anything.
    return IsActiveInFight() && GetActiveCombatComponent()->ForceToSwapOut();
}

bool ACombatCharacter::ForceToSwapIn() {
    return IsActiveInFight() && GetActiveCombatComponent()->ForceToSwapIn();
}

bool ACombatCharacter::CanAcceptInput() const {
    return GetActiveCombatComponent()->IsSwapPending();
}

ACombatCharacter* ACombatCharacter::GetSwapTarget() const {
    return GetActiveCombatComponent()->GetPendingSwapTarget();
}

int32 ACombatCharacter::GetSwapPriority() const {
    return GetActiveCombatComponent()->GetSwapPriority();
}

int32 ACombatCharacter::GetHighestTeammateSwapPriority() const {
    // Starts at -1, which is also the answer for a fighter with no teammates, so a caller can tell
    // that from a priority of 0.
    int32 Highest = -1;
    for (const ACombatCharacter* Teammate : GetTeammates()) Highest = std::max(Highest, Teammate->GetSwapPriority());
    return Highest;
}

void ACombatCharacter::StartSwapIn(bool bForced) {
    // The fighter and its props are made visible before the component begins the entrance;
    // StartTagAttackSwapIn keeps the same order.
    SetHiddenWithProps(false);
    GetActiveCombatComponent()->SwapIn(bForced);
}

void ACombatCharacter::StartTagAttackSwapIn() {
    SetHiddenWithProps(false);
    GetActiveCombatComponent()->StartTagAttack();
}

// Resets what is counted per stay in the ring and notes the health at entry. Buffs hear of it
// first, then over-time effects, then the script. The stats are recalculated last, so that they
// include what those callbacks changed.
void ACombatCharacter::OnSwappedIn() {
    SpecialsSinceSwapIn = 0;
    SwapInHealthFraction = GetHealthPercentage();
    ForEachBuff(&UBuffComponent::OnSwapIn);
    ForEachComponent<UOverTimeComponent>(std::mem_fn(&UOverTimeComponent::OnOwnerSwapIn));
    ScriptOnSwapIn();
    RecalculateBuffStats();
}

void ACombatCharacter::OnSwappedOut() {
    // Cleared on leaving, while SpecialsSinceSwapIn is cleared on entering.
    DamageTakenSinceSwapIn = 0;
    ForEachBuff(&UBuffComponent::OnSwapOut);
    ForEachComponent<UOverTimeComponent>(std::mem_fn(&UOverTimeComponent::OnOwnerSwapOut));
    ScriptOnSwapOut();
    RecalculateBuffStats();
}

void ACombatCharacter::OnTeamTaggedOut(ACombatCharacter* OldCharacter, ACombatCharacter* NewCharacter) {
    ScriptOnTeamTaggedOut(OldCharacter, NewCharacter);
    RecalculateBuffStats();
}

void ACombatCharacter::OnOpponentTaggedOut(ACombatCharacter* OldCharacter, ACombatCharacter* NewCharacter) {
    // Here the buffs are told as well, before the script; OnTeamTaggedOut tells just the script.
    // Both end by recalculating the cached stats.
    ForEachBuff([&](UBuffComponent& Buff) { Buff.OnOpponentSwappedOut(OldCharacter, NewCharacter); });
    ScriptOnOpponentTaggedOut(OldCharacter, NewCharacter);
    RecalculateBuffStats();
}

// ---- Assists

bool ACombatCharacter::IsBeingAssisted() const {
    return GetActiveCombatComponent()->CombatFlags.Assisted;
}

bool ACombatCharacter::IsAssisting() const {
    return GetActiveCombatComponent()->IsAssisting();
}

// The argument is ignored: the answer rests on this fighter being in the fight and having no
// assistant yet, so there is one assist at a time.
bool ACombatCharacter::CanBeAssisted(ACombatCharacter*) const {
    return IsActiveInFight() && !IsBeingAssisted();
}

bool ACombatCharacter::CanAssist(ACombatCharacter*) const {
    return !IsAssisting();
}

bool ACombatCharacter::CanEnemyBeAssisted(ACombatCharacter*) const {
    // Judges this fighter's own state: an assist already running, a special attack or the start of
    // a super move rules it out.
    return !IsBeingAssisted() && !IsPerformingSpecialAttack() && !IsStartingSuperMove();
}

void ACombatCharacter::StartBeingAssisted(ACombatCharacter*) {
    // Sets the flag that IsBeingAssisted reads. It has to be paired with StopBeingAssisted, or
    // CanBeAssisted keeps refusing.
    GetActiveCombatComponent()->CombatFlags.Assisted = true;
}

void ACombatCharacter::StopBeingAssisted() {
    GetActiveCombatComponent()->CombatFlags.Assisted = false;
}

void ACombatCharacter::StartAssisting(ACombatCharacter* InAssistedCharacter) {
    GetActiveCombatComponent()->StartAssisting(InAssistedCharacter);
}

void ACombatCharacter::StopAssisting() {
    // The component ends the assist while the fighter is still visible, and then the fighter and
    // its props are hidden.
    GetActiveCombatComponent()->StopAssisting();
    SetHiddenWithProps(true);
}

void ACombatCharacter::ChangeAssistedCharacter(ACombatCharacter* InAssistedCharacter) {
    GetActiveCombatComponent()->ChangeAssistedCharacter(InAssistedCharacter);
}

void ACombatCharacter::MoveToAssistPosition() {
    const ACombatGameMode* GameMode = GetCombatGameMode();
    const ACombatCharacter* InRing = GameMode ? GameMode->GetActiveCharacter(bIsPlayerCharacter) : nullptr;
    // With no game mode or nobody in the ring on this side, the assistant stays where it is.
    if (!InRing) return;

    const FVector Ahead = InRing->GetActorForwardVector();
    // The forward vector turned a quarter in the ground plane. For a fighter at the origin facing
    // (1, 0, 0) this is (0, -1, 0), so the assistant stands at (200, -125, 0), facing the same
    // way.
    const FVector Aside{Ahead.Y, -Ahead.X, 0.0f};
    SetActorLocationAndRotation(InRing->GetActorLocation() + Ahead * AssistDistanceAhead + Aside * AssistDistanceAside,
                                InRing->GetActorRotation());
}

void ACombatCharacter::OnAssistEnded() {
    // The game mode may be holding back a swap until this assist is over, and finishes it here.
    if (ACombatGameMode* GameMode = GetCombatGameMode()) GameMode->CompleteDelayedAssistSwap(this);
}
