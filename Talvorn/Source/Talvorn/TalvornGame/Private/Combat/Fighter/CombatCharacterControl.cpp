// The fighter keeps no copy of what it is doing: it asks whichever combat component drives it.

#include "BuffQueries.h"
#include "FighterControl/CombatComponent.h"
#include "FighterControl/MiniGameProperties.h"

// The result is not null: without a component of its own the fighter falls back on the class
// default object, which is why callers use it unchecked. That object is shared by the whole class,
// so its answers are defaults and say nothing about this fighter.
UCombatComponent* ACombatCharacter::GetActiveCombatComponent() const {
    // Auto-play needs both the flag and a component; with the flag set but no component, the
    // manual one still drives.
    if (bAutoPlay && AutoPlayCombatComponent) return AutoPlayCombatComponent;
    // While the fighter is torn down, its other components may outlast this one.
    return CombatComponent ? CombatComponent.Get() : GetMutableDefault<UCombatComponent>();
}

void ACombatCharacter::ReplaceComponent(TObjectPtr<UCombatComponent>& Slot, UCombatComponent* Component) {
    // The old component is destroyed before the slot is refilled, so the two are not registered
    // side by side. Component must therefore differ from the one in the slot. Null is allowed and
    // just empties the slot.
    if (Slot) Slot->DestroyComponent();
    Slot = Component;
    if (Component) Component->RegisterComponent();
}

void ACombatCharacter::SetCombatComponent(UCombatComponent* Component) {
    ReplaceComponent(CombatComponent, Component);
    // The manual component starts driving at once. The auto-play one set below is registered but
    // not activated here; SetAutoPlay does that when it takes over.
    if (Component) Component->Activate();
}

void ACombatCharacter::SetAutoPlayCombatComponent(UCombatComponent* Component) {
    ReplaceComponent(AutoPlayCombatComponent, Component);
}

void ACombatCharacter::SetMaxConsecutiveSwipes(int32 Count) {
    // Written to each combat component, not just the active one, so the limit still holds after a
    // switch of auto-play. A component added later does not receive it.
    for (UCombatComponent* Component : GetComponents<UCombatComponent>()) Component->MaxConsecutiveSwipes = Count;
}

void ACombatCharacter::SetMaxNumberOfCombosAfterSwipe(int32 Count) {
    for (UCombatComponent* Component : GetComponents<UCombatComponent>()) {
        Component->MaxNumberOfCombosAfterSwipe = Count;
    }
}

void ACombatCharacter::SetAutoPlay(bool bOn) {
    // Nothing happens if the state is already right or there is no auto-play component to switch
    // to. RequestAutoPlay leans on the first test when it passes the present state.
    if (bOn == bAutoPlay || !AutoPlayCombatComponent) return;

    // Fetched before bAutoPlay changes, because GetActiveCombatComponent chooses by that flag;
    // afterwards it would return the component that is arriving.
    UCombatComponent* Leaving = GetActiveCombatComponent();
    // The switch is being carried out now, so the request must not stay on the component that
    // leaves, or it could act on it when it drives again.
    Leaving->CombatFlags.AutoPlaySwitchPending = false;
    Leaving->Deactivate();
    bAutoPlay = bOn;
    // With the flag turned, this is the other component. It is activated first and then reset
    // according to whether the fighter is in the fight or waiting.
    GetActiveCombatComponent()->Activate();
    GetActiveCombatComponent()->ResetCombatState(IsActiveInFight());
}

void ACombatCharacter::RequestAutoPlay(bool bOn) {
    if (!IsAlive() || !AutoPlayCombatComponent) return;

    // Asking for the present state takes back a switch that still waits.
    UCombatComponent* Driver = GetActiveCombatComponent();
    // With auto-play off, a request for on sets the pending flag and the target to true. A request
    // for off before the switch happens makes the comparison false again and so cancels it.
    Driver->CombatFlags.AutoPlaySwitchPending = bOn != bAutoPlay;
    Driver->CombatFlags.AutoPlayTarget = bOn;
    // If the driver cannot switch at this moment, the request stays in its flags. Otherwise
    // SetAutoPlay runs now and clears the pending flag itself.
    if (Driver->CanSwitchAutoPlayNow()) SetAutoPlay(bOn);
}

void ACombatCharacter::SetTutorialMode(ECombatTutorialMode NewTutorialMode) {
    // The fighter keeps the mode as well, since only the component active now is told of it.
    TutorialMode = NewTutorialMode;
    GetActiveCombatComponent()->SetTutorialMode(NewTutorialMode);
}

void ACombatCharacter::TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName) {
    // A callback left from an earlier scripted animation is dropped first, so it cannot fire for
    // the control that starts here.
    m_OnScriptedAnimEnded.Unbind();
    GetActiveCombatComponent()->TakeScriptedControl(CallbackObject, CallbackFunctionName);
}

void ACombatCharacter::StopScriptedControl() {
    // Unbound before the release, so that giving up control does not call back a script that was
    // waiting for its animation.
    m_OnScriptedAnimEnded.Unbind();
    GetActiveCombatComponent()->ReleaseScriptedControl();
}

bool ACombatCharacter::IsUnderScriptControl() const {
    return GetActiveCombatComponent()->IsUnderScriptedControl();
}

// ---- What the fighter is doing

bool ACombatCharacter::IsIdle() const {
    return GetActiveCombatComponent()->IsIdle();
}

bool ACombatCharacter::IsBlocking() const {
    return GetActiveCombatComponent()->IsBlocking();
}

bool ACombatCharacter::IsInHitReaction() const {
    return GetActiveCombatComponent()->IsInHitReaction();
}

bool ACombatCharacter::IsKnockedDown() const {
    // Both halves are needed: a pending get-up type says how the fighter will rise, and the hit
    // reaction says that it is still under way.
    return IsInHitReaction() && PendingGetUpType != ECombatGetUpType::None;
}

bool ACombatCharacter::IsInHitImmuneState() const {
    // The one state that counts as immune here is a throw.
    return GetActiveCombatComponent()->IsInThrow();
}

bool ACombatCharacter::CanBeInterrupted(const FCombatHit& Hit) const {
    return GetActiveCombatComponent()->CanBeInterrupted(Hit);
}

ECombatAttackType ACombatCharacter::GetCurrentAttackType() const {
    return GetActiveCombatComponent()->GetCurrentAttackType();
}

bool ACombatCharacter::IsPerformingDash() const {
    return GetActiveCombatComponent()->IsPerformingDash();
}

bool ACombatCharacter::IsPerformingComboAttack() const {
    return GetActiveCombatComponent()->IsPerformingComboAttack();
}

bool ACombatCharacter::IsPerformingComboPastSecondHit() const {
    return GetActiveCombatComponent()->IsPerformingComboPastSecondHit();
}

bool ACombatCharacter::IsPerformingDashAttack() const {
    return GetActiveCombatComponent()->IsPerformingDashAttack();
}

bool ACombatCharacter::IsPerformingJumpAttack() const {
    return GetActiveCombatComponent()->IsPerformingJumpAttack();
}

bool ACombatCharacter::IsPerformingLowAttack() const {
    return GetActiveCombatComponent()->IsPerformingLowAttack();
}

bool ACombatCharacter::IsPerformingTagAttack() const {
    return GetActiveCombatComponent()->IsPerformingTagAttack();
}

bool ACombatCharacter::IsPerformingProjDashBackAttack() const {
    return GetActiveCombatComponent()->IsPerformingProjDashBackAttack();
}

bool ACombatCharacter::IsPerformingSpecialAttack() const {
    return GetActiveCombatComponent()->IsPerformingSpecialAttack();
}

bool ACombatCharacter::IsStartingSuperMove() const {
    return GetActiveCombatComponent()->IsStartingSuperMove();
}

bool ACombatCharacter::IsPerformingSuperMove() const {
    return GetActiveCombatComponent()->IsPerformingSuperMove();
}

bool ACombatCharacter::IsPerformingMovementAttack() const {
    // Four attacks count as movement attacks: dash, low, jump and projectile dash back. Combo and
    // tag attacks are counted separately by IsPerformingAnyAttack.
    return IsPerformingDashAttack() || IsPerformingLowAttack() || IsPerformingJumpAttack() ||
           IsPerformingProjDashBackAttack();
}

bool ACombatCharacter::IsPerformingDefensiveSpecial() const {
    // The special must be running, and its own type decides whether it is defensive. The damage
    // code uses this to find a defense that is being held.
    return IsPerformingSpecialAttack() && IsSpecialMoveDefensive(GetCurrentAttackType());
}

bool ACombatCharacter::IsPerformingAttackOfType(ECombatAttackType InAttackType) const {
    // Each basic type maps to its own query. A super move is matched by its start, so the answer
    // may be false while IsPerformingSuperMove is true.
    switch (InAttackType) {
        case ECombatAttackType::NormalAttack: return IsPerformingComboAttack();
        case ECombatAttackType::DashForwardAttack: return IsPerformingDashAttack();
        case ECombatAttackType::JumpAttack: return IsPerformingJumpAttack();
        case ECombatAttackType::LowAttack: return IsPerformingLowAttack();
        case ECombatAttackType::SuperMove: return IsStartingSuperMove();
        case ECombatAttackType::TagAttack: return IsPerformingTagAttack();
        case ECombatAttackType::ProjDashBackAttack: return IsPerformingProjDashBackAttack();
        // The particular special is not compared: while any special runs, each special type gets
        // true. A type that is neither listed above nor special gets false.
        default: return IsSpecialAttack(InAttackType) && IsPerformingSpecialAttack();
    }
}

bool ACombatCharacter::IsPerformingAnyAttack() const {
    // A defensive special does not count as attacking, while an offensive one does. Super moves
    // count through their start, as in IsPerformingAttackOfType.
    return IsPerformingComboAttack() || IsPerformingMovementAttack() || IsPerformingTagAttack() ||
           (IsPerformingSpecialAttack() && !IsPerformingDefensiveSpecial()) || IsStartingSuperMove();
}

bool ACombatCharacter::MatchesAttackType(ECombatAttackType Type) const {
    // Asks the component itself, which need not agree with the broader grouping of
    // IsPerformingAttackOfType.
    return GetActiveCombatComponent()->IsPerformingAttackOfType(Type);
}

bool ACombatCharacter::IsStillAttacking() const {
    // A fighter who is tagging in counts as attacking even before an attack has begun. One who has
    // been knocked out does not, whatever its component reports.
    return IsAlive() && (IsPerformingAnyAttack() || GetActiveCombatComponent()->IsTaggingIn());
}

bool ACombatCharacter::CanAutoMove() const {
    // Two things hold a fighter in place: the delay after a dash back, and a buff that stops
    // automatic movement.
    return GetActiveCombatComponent()->IsDashBackDelayOver() && !AnyBuff(*this, &UBuffComponent::StopsAutoMovement);
}

float ACombatCharacter::GetAIMiniGameScore() const {
    return GetActiveCombatComponent()->GetAIMiniGameScore();
}

// ---- Commands

void ACombatCharacter::CancelCurrentActions(float BlendTime) {
    GetActiveCombatComponent()->CancelCurrentActions(BlendTime);
}

void ACombatCharacter::ClearAttackLock() {
    // The lock in question is the component's block lockout.
    GetActiveCombatComponent()->ClearBlockLockout();
}

void ACombatCharacter::OnBlockButtonPressed() {
    // The held state lives on the active component, so press and release reach the same place only
    // while that component keeps driving.
    GetActiveCombatComponent()->SetBlockButtonHeld();
}

void ACombatCharacter::OnBlockButtonReleased() {
    GetActiveCombatComponent()->ClearBlockButtonHeld();
}

void ACombatCharacter::SetPerfectBlockWindow(bool bOpen) {
    GetActiveCombatComponent()->SetPerfectBlockWindow(bOpen);
}

bool ACombatCharacter::IsInPerfectBlockWindow() const {
    return GetActiveCombatComponent()->IsInPerfectBlockWindow();
}

void ACombatCharacter::SetPendingAttackInput(int32 SwipeCount) {
    // The count is stored on the active component and is not carried over by SetAutoPlay.
    GetActiveCombatComponent()->SwipeCount = SwipeCount;
}

// ---- Animation notifies

void ACombatCharacter::OnComboNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) {
    // The notify comes from an animation that may still play after the fight is decided. The check
    // keeps it from starting a further attack, and the enders and branches below follow the same
    // rule.
    if (!IsFightOver()) GetActiveCombatComponent()->AttemptNextCombo(Allowed, WindowTime, VulnerableTime);
}

void ACombatCharacter::OnComboEnderNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) {
    if (!IsFightOver()) GetActiveCombatComponent()->AttemptComboEnder(Allowed, WindowTime, VulnerableTime);
}

void ACombatCharacter::OnSwipeBranchNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) {
    if (!IsFightOver()) GetActiveCombatComponent()->AttemptBranchSwipeAttack(Allowed, WindowTime, VulnerableTime);
}

void ACombatCharacter::OnTagBranchNotify(FAttackBranchPermittance Allowed, float WindowTime, float VulnerableTime) {
    if (!IsFightOver()) GetActiveCombatComponent()->AttemptBranchTagAttack(Allowed, WindowTime, VulnerableTime);
}

void ACombatCharacter::OnEndComboNotify() {
    // Not tied to the fight being over, unlike the notifies above, so a combo that is still
    // running can be closed properly.
    GetActiveCombatComponent()->EndCombo();
}

void ACombatCharacter::MakeVulnerable(float VulnerableTime) {
    GetActiveCombatComponent()->MakeVulnerable(VulnerableTime);
}

void ACombatCharacter::SetInputDelay(float Seconds) {
    // An input delay is made by opening a vulnerable window of that length, a different call from
    // the one MakeVulnerable uses.
    GetActiveCombatComponent()->StartVulnerableWindow(Seconds);
}

// Each kind of mini-game has a start of its own for its notify; all of them go the same way, to the active component.

bool ACombatCharacter::StartCinemaMiniGame(const FMinigameInitProperties& Init) {
    // The notify brings no settings for this game, so default mash properties are passed; their
    // type is what selects the kind of game. The result is the component's own answer, as for the
    // other starts below.
    return GetActiveCombatComponent()->StartMiniGame(Init, FMashMinigameProperties{});
}

bool ACombatCharacter::StartMultiStabMiniGame(const FMinigameInitProperties& Init,
                                              const FMultiStabMinigameProperties& Game) {
    return GetActiveCombatComponent()->StartMiniGame(Init, Game);
}

bool ACombatCharacter::StartMultiSwipeStabMiniGame(const FMinigameInitProperties& Init,
                                                   const FMultiSwipeStabMinigameProperties& Game) {
    return GetActiveCombatComponent()->StartMiniGame(Init, Game);
}

bool ACombatCharacter::StartMultiSelectMiniGame(const FMinigameInitProperties& Init,
                                                const FMultiSelectMinigameProperties& Game) {
    return GetActiveCombatComponent()->StartMiniGame(Init, Game);
}

bool ACombatCharacter::StartSlotMachineMiniGame(const FMinigameInitProperties& Init,
                                                const FSlotMachineMinigameProperties& Game) {
    return GetActiveCombatComponent()->StartMiniGame(Init, Game);
}

bool ACombatCharacter::StartAccuracyMeterMiniGame(const FMinigameInitProperties& Init,
                                                  const FAccuracyMeterMinigameProperties& Game) {
    return GetActiveCombatComponent()->StartMiniGame(Init, Game);
}

bool ACombatCharacter::StartHoldNChargeMiniGame(const FMinigameInitProperties& Init,
                                                const FHoldNChargeMinigameProperties& Game) {
    return GetActiveCombatComponent()->StartMiniGame(Init, Game);
}

bool ACombatCharacter::StartHazardPlacementMiniGame(const FMinigameInitProperties& Init,
                                                    const FHazardPlacementMinigameProperties& Game) {
    return GetActiveCombatComponent()->StartMiniGame(Init, Game);
}
