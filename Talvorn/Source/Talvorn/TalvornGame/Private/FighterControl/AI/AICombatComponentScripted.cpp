// The times when the AI follows somebody else's plan: a throw's, or a script's.

#include "Combat/CombatCharacter.h"
#include "FighterControl/AICombatComponent.h"

using enum EAIState;

// ---- Throws

void UAICombatComponent::StartThrow(const FThrowDefinition& Throw) {
    Super::StartThrow(Throw);
    ChangeState(IsPerformingSpecialAttack() ? SpecialThrow : Throwing);
}

void UAICombatComponent::StartBeingThrown(const FThrowDefinition& Throw) {
    Super::StartBeingThrown(Throw);
    ChangeState(Thrown);
}

void UAICombatComponent::PlayNextThrowAnim() {
    const ACombatCharacter* Victim = IsIn(Thrown) ? &GetFighter() : GetFighter().GetEnemyCharacter();
    if (!Victim || !IsIn(SpecialThrow, Throwing, Thrown)) return;

    const auto& Parts = IsIn(Thrown) ? CurrentThrow.VictimAnimations : CurrentThrow.InitiatorAnims;
    if (++ThrowAnimIndex >= std::ssize(Parts)) return;
    const FAnimDefinition& Anim = Parts[ThrowAnimIndex].ThrowAnims.Get(Victim->GetMeshType());
    GetFighter().PlayCustomAnim(Anim.AnimMontage, Anim.AnimPlayRate);
}

void UAICombatComponent::OnThrowPartOver() {
    const bool bVictim = IsIn(Thrown);
    const auto& Parts = bVictim ? CurrentThrow.VictimAnimations : CurrentThrow.InitiatorAnims;
    if (ThrowAnimIndex < std::ssize(Parts) - 1 && GetFighter().bInPuppetMove) return;

    if (!bVictim) GetFighter().ReleaseThrow();
    const ECombatGetUpType GetUp = bVictim ? CurrentThrow.VictimGetUpType : CurrentThrow.InitiatorGetUpType;
    if (CombatFlags.ThrowInterrupted || GetUp == ECombatGetUpType::None) return ReturnToIdle();
    GetFighter().PlayGetUpType(GetUp);
    ChangeState(GettingUp);
}

// ---- Scripts

void UAICombatComponent::EnterScriptedControl() {
    Super::EnterScriptedControl();
    ChangeState(ScriptedControl);
}

void UAICombatComponent::TakeScriptedControl(UObject* CallbackObject, FName CallbackFunctionName) {
    Super::TakeScriptedControl(CallbackObject, CallbackFunctionName);
    ScriptedControlDelegate = {CallbackObject, [=] { CallbackObject->CallByName(CallbackFunctionName); }};
    if (GetFighter().IsPerformingAnyAttack()) return;
    ChangeState(ScriptedControl);
    ScriptedControlDelegate.Execute();
}

void UAICombatComponent::ReleaseScriptedControl() {
    if (!IsUnderScriptedControl()) return;
    Super::ReleaseScriptedControl();
    ReturnToIdle();
}

void UAICombatComponent::PlayScriptedAnim(UAnimMontage* Montage, float PlayRate, float DesiredTranslation) {
    ACombatCharacter& Fighter = GetFighter();
    if (Fighter.PlayCustomAnim(Montage, PlayRate, MontageOwnBlend, DesiredTranslation) <= 0.0f) return;
    Fighter.SetPendingGetUpType(Fighter.GetCurrentMontageGetUpType());
    ChangeState(HitReact);
}

void UAICombatComponent::PlayScriptedMiscAnim(ECombatMiscAnimType Type) {
    if (GetFighter().PlayMiscAnim(Type) > 0.0f) ChangeState(HitReact);
}
