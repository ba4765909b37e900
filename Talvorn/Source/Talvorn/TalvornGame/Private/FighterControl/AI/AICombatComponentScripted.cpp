// The times when the AI follows somebody else's plan: a throw's, or a script's.

#include "Combat/Fighter/CombatCharacter.h"
#include "FighterControl/AI/AICombatComponent.h"

using enum EAIState;

// ---- Throws

void UAICombatComponent::StartThrow(const FThrowDefinition& Throw) {
    Super::StartThrow(Throw);
    // The current state is read before ChangeState replaces it, so a throw that grew out of a
    // special is kept apart as SpecialThrow.
    ChangeState(IsPerformingSpecialAttack() ? SpecialThrow : Throwing);
}

void UAICombatComponent::StartBeingThrown(const FThrowDefinition& Throw) {
    Super::StartBeingThrown(Throw);
    // Thrown marks the victim's side; PlayNextThrowAnim and OnThrowPartOver use it to tell which
    // half of the throw to play and when it is over.
    ChangeState(Thrown);
}

void UAICombatComponent::PlayNextThrowAnim() {
    // A call that arrives after the throw has been broken off is ignored, so it cannot replace a
    // newer animation.
    if (IsIn(SpecialThrow, Throwing, Thrown)) PlayNextThrowPart(IsIn(Thrown));
}

void UAICombatComponent::OnThrowPartOver() {
    // Between parts nothing happens here. Once the throw is over, a fighter with no get-up
    // animation to play goes straight to idle instead of waiting in GettingUp.
    if (IsThrowOver(IsIn(Thrown))) PlayGetUpAfterThrow(IsIn(Thrown)) ? ChangeState(GettingUp) : ReturnToIdle();
}

// ---- Scripts

void UAICombatComponent::EnterScriptedControl() {
    Super::EnterScriptedControl();
    ChangeState(ScriptedControl);
}

void UAICombatComponent::TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName) {
    Super::TakeScriptedControl(CallbackObject, CallbackFunctionName);
    // During an attack the state is left alone and the delegate is not run from here. Otherwise
    // the state is set first, so the callback already finds the fighter under scripted control.
    if (GetFighter().IsPerformingAnyAttack()) return;
    ChangeState(ScriptedControl);
    ScriptedControlDelegate.Execute();
}

void UAICombatComponent::ReleaseScriptedControl() {
    // Without this test a stray release would push a fighter in some other state, such as a hit
    // reaction, to idle.
    if (!IsUnderScriptedControl()) return;
    Super::ReleaseScriptedControl();
    ReturnToIdle();
}

void UAICombatComponent::PlayScriptedAnim(UAnimMontage* Montage, float PlayRate, float DesiredTranslation) {
    ACombatCharacter& Fighter = GetFighter();
    if (Fighter.PlayCustomAnim(Montage, PlayRate, MontageOwnBlend, DesiredTranslation) <= 0.0f) return;
    // The type is read from the current montage, so this has to follow a successful
    // PlayCustomAnim. If nothing played, both the pending type and the state keep their values.
    Fighter.SetPendingGetUpType(Fighter.GetCurrentMontageGetUpType());
    ChangeState(HitReact);
}

void UAICombatComponent::PlayScriptedMiscAnim(ECombatMiscAnimType Type) {
    // Shares the HitReact state with real hits, but unlike PlayScriptedAnim leaves the pending
    // get-up type unchanged.
    if (GetFighter().PlayMiscAnim(Type) > 0.0f) ChangeState(HitReact);
}
