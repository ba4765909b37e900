/*
 * Steers the course of a move from its animation: when the next attack may follow, when a move or
 * throw ends, who is hidden or unhittable, and how fast time runs. Many of the notifies hand a
 * single call to the fighter. The combo windows share one gate and differ in the call that opens
 * them. The time notifies share filters and a map of runs, m_Runs, keyed by character, so that one
 * notify object can serve several characters and NotifyEnd restores normal speed just where it was
 * changed.
 */
#include "FighterControl/Notifies/FlowNotifies.h"

#include "Animation/AnimMontage.h"
#include "App/PersistentGameData.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "Core/Containers.h"
#include "FighterControl/CharacterProp.h"
#include "FighterControl/Notifies/NotifyOwner.h"

namespace {

// Holds for the enemy side alone; the fall of the last player character does not count.
bool IsLastEnemyDown(const ABaseGameCharacter& Character) {
    return !Character.IsPlayerCharacter() && Character.Health <= 0 && Character.IsLastActive();
}

// An empty list places no restriction, so a filter left unset lets everything through.
template <class T>
bool IsEmptyOrHas(const std::vector<T>& Allowed, T Value) {
    return Allowed.empty() || HasElement(Allowed, Value);
}

}  // namespace

// Any type other than AllCharacterTypes and Player matches the characters that are not the
// player's.
bool IsOfCharacterType(const ABaseGameCharacter& Character, ECharacterType Type) {
    return Type == ECharacterType::AllCharacterTypes ||
           (Type == ECharacterType::Player) == Character.IsPlayerCharacter();
}

// ---- Combo windows

REFLECT(UComboWindowNotify) {
    ABSTRACT();
    FIELDS(ComboWindow, NormalInputDelay, AttackPermittance, CancelIfLastAttackBlocked, CancelIfLastAttackMissed);
}
REFLECT(UAnimNotify_AttemptNextCombo) {}
REFLECT(UAnimNotify_AttemptComboEnder) {}
REFLECT(UAnimNotify_AttemptBranchSwipeAttack) {}
REFLECT(UAnimNotify_AttemptBranchTagAttack) {}

// Decides once, when the notify fires, from the result of the last attack. If that was blocked or
// missed and the matching flag is set, the fighter becomes vulnerable instead of getting a window,
// with the same input delay the window would have used.
void UComboWindowNotify::NotifyFighter(ACombatCharacter& Fighter) {
    const EAttackResult Result = Fighter.GetLastAttackResult();
    if ((CancelIfLastAttackBlocked && Result == EAttackResult::Blocked) ||
        (CancelIfLastAttackMissed && Result == EAttackResult::Miss)) {
        Fighter.MakeVulnerable(NormalInputDelay);
    } else {
        OpenWindow(Fighter);
    }
}

// By default every branch is permitted and the window has no length, with an input delay of 0.2.
UAnimNotify_AttemptNextCombo::UAnimNotify_AttemptNextCombo() {
    ComboWindow = 0.0f;
    NormalInputDelay = 0.2f;
    AttackPermittance = FAttackBranchPermittance::All();
}

UAnimNotify_AttemptBranchSwipeAttack::UAnimNotify_AttemptBranchSwipeAttack() {
    AttackPermittance = {.AllowProjDash = true, .AllowDashBack = true, .AllowJump = true};
}

void UAnimNotify_AttemptNextCombo::OpenWindow(ACombatCharacter& Fighter) const {
    Fighter.OnComboNotify(AttackPermittance, ComboWindow, NormalInputDelay);
}

void UAnimNotify_AttemptComboEnder::OpenWindow(ACombatCharacter& Fighter) const {
    Fighter.OnComboEnderNotify(AttackPermittance, ComboWindow, NormalInputDelay);
}

void UAnimNotify_AttemptBranchSwipeAttack::OpenWindow(ACombatCharacter& Fighter) const {
    Fighter.OnSwipeBranchNotify(AttackPermittance, ComboWindow, NormalInputDelay);
}

void UAnimNotify_AttemptBranchTagAttack::OpenWindow(ACombatCharacter& Fighter) const {
    Fighter.OnTagBranchNotify(AttackPermittance, ComboWindow, NormalInputDelay);
}

// ---- The course of an attack

REFLECT(UAnimNotify_MakeVulnerable) {
    FIELDS(NormalInputDelay);
}

void UAnimNotify_MakeVulnerable::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.MakeVulnerable(NormalInputDelay);
}

REFLECT(UAnimNotify_SetInputDelay) {
    FIELDS(InputDelay);
}

void UAnimNotify_SetInputDelay::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.SetInputDelay(InputDelay);
}

REFLECT(UAnimNotify_ClearComboStunned) {
    FIELDS(NormalInputDelay);
}

// Frees the enemy, not the fighter whose animation carries the notify.
void UAnimNotify_ClearComboStunned::NotifyFighter(ACombatCharacter& Fighter) {
    if (ACombatCharacter* Enemy = Fighter.GetEnemyCharacter()) Enemy->ClearAttackLock();
}

REFLECT(UAnimNotify_EndCombo) {}

void UAnimNotify_EndCombo::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.OnEndComboNotify();
}

REFLECT(UAnimNotify_EndSpecial) {}

void UAnimNotify_EndSpecial::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.EndSpecial();
}

REFLECT(UAnimNotify_EndScriptedAnim) {}

void UAnimNotify_EndScriptedAnim::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StopScriptedControl();
}

REFLECT(UAnimNotify_AssistEnd) {}

void UAnimNotify_AssistEnd::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.OnAssistEnded();
}

REFLECT(UAnimNotify_StartSuperCinema) {}

void UAnimNotify_StartSuperCinema::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.StartSuperMoveLevel();
}

REFLECT(UAnimNotify_AttemptThrow) {
    FIELDS(ThrowData);
}

void UAnimNotify_AttemptThrow::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.AttemptThrow(ThrowData);
}

REFLECT(UAnimNotify_AttemptNextPartOfThrow) {}

void UAnimNotify_AttemptNextPartOfThrow::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.AttemptNextPartOfThrow();
}

REFLECT(UAnimNotify_ReleaseThrow) {}

void UAnimNotify_ReleaseThrow::NotifyFighter(ACombatCharacter& Fighter) {
    Fighter.ReleaseThrow();
}

REFLECT(UAnimNotify_CombatScript) {
    FIELDS(ExecutionType, FunctionName);
}

void UAnimNotify_CombatScript::NotifyFighter(ACombatCharacter& Fighter) {
    if (MayRun(Fighter)) Fighter.FindAndCallFunction(FunctionName);
}

// The condition is tested at the moment the notify fires, and a script held back then is not
// called later. Execution types without a case of their own run unconditionally.
bool UAnimNotify_CombatScript::MayRun(const ACombatCharacter& Fighter) const {
    switch (ExecutionType) {
        case ECombatScriptExecutionType::OnlyWhileAttacking: return Fighter.IsPerformingAnyAttack();
        case ECombatScriptExecutionType::OnlyWhileAlive: return Fighter.IsAlive();
        case ECombatScriptExecutionType::OnlyWhileMatchActive: return !Fighter.IsFightOver();
        default: return true;
    }
}

// ---- Out of sight and out of reach

REFLECT(UAnimNotify_SetHidden) {
    FIELDS(Hidden, CharacterType);
}

// Handles any game character, while the props below are a matter for fighters alone.
void UAnimNotify_SetHidden::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/) {
    auto* Character = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    if (!Character) return;
    if (IsOfCharacterType(*Character, CharacterType)) Character->SetActorHiddenInGame(Hidden);

    // The props follow the notify on either side: a fighter the filter leaves in sight still puts away what it holds.
    auto* Fighter = Cast<ACombatCharacter>(Character);
    if (!Fighter) return;
    if (Hidden) {
        Fighter->ChangeAllPropsVisibility(true);
    } else {
        Fighter->ResetAllPropsVisibility();
    }
}

REFLECT(UAnimNotify_SetUnhittable) {
    FIELDS(ProjectileTypes, Hazards, AttackTypes);
}

void UAnimNotify_SetUnhittable::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/,
                                            float /*TotalDuration*/) {
    Apply(MeshComp, true);
}

void UAnimNotify_SetUnhittable::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/) {
    Apply(MeshComp, false);
}

// Begin and end go through the same settings, so each protection switched on at the start is
// switched off at the end.
void UAnimNotify_SetUnhittable::Apply(const USkeletalMeshComponent* MeshComp, bool bOn) const {
    ACombatCharacter* Fighter = GetNotifyOwner(MeshComp);
    if (!Fighter) return;

    for (const EProjectileCollisionType Type : ProjectileTypes) Fighter->SetUnhittableFlag(Type, bOn);
    if (Hazards) Fighter->SetUnhittableToHazards(bOn);
    Fighter->SetUnhittableAttackTypes(AttackTypes, bOn);
}

// ---- Time

REFLECT(UTimeDilationNotify) {
    ABSTRACT();
    FIELDS(OnlyOnLastEnemyDeath, OnlyOnLastAttackResults, OnlyGameTypes, OnlyCharacterType);
}

// All four filters must pass. The last attack result and the enemy's death can change during the
// animation, so the answer may differ from one call to the next.
bool UTimeDilationNotify::PassesFilters(const ABaseGameCharacter& Character) const {
    return IsEmptyOrHas(OnlyOnLastAttackResults, Character.GetLastAttackResult()) &&
           IsEmptyOrHas(OnlyGameTypes, UPersistentGameData::Get().GetGameModeType()) &&
           IsOfCharacterType(Character, OnlyCharacterType) && (!OnlyOnLastEnemyDeath || IsLastEnemyDown(Character));
}

// The filters are asked on every call, so a ramp that ticks through here can take hold midway,
// once they pass. If they fail later, the last dilation stays until NotifyEnd.
void UTimeDilationNotify::ApplyIfAllowed(ABaseGameCharacter& Character, float Dilation) {
    if (!PassesFilters(Character)) return;
    // Creates the run if there is none, which the play rate notify relies on, and otherwise leaves
    // the run's timing untouched. Without the mark NotifyEnd would not restore the speed.
    m_Runs[&Character].bApplied = true;
    Apply(Character, Dilation);
}

void UTimeDilationNotify::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/) {
    auto* Character = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    // Taking the run out of the map ends it, so nothing is left over for the next playing. A mesh
    // without a character finds no run, which keeps the dereference below from being reached with
    // null.
    const auto Run = m_Runs.extract(Character);
    // Goes back to normal speed, not to the dilation that was in force when the notify began.
    if (Run && Run.mapped().bApplied) Apply(*Character, 1.0f);
}

REFLECT(UAnimNotify_AdjustPlayRate) {
    FIELDS(NewPlayRate, AutoAdjustTime, ApplyToProps);
}

FString UAnimNotify_AdjustPlayRate::GetNotifyName() const {
    return fmt::format("PlayRate ({:.2f})", AutoAdjustTime);
}

// Acts on montages only. With AutoAdjustTime set, the rate is worked out so that the notify's
// stretch lasts that long: a duration of 1.0 and an AutoAdjustTime of 0.5 give a rate of 2. Below
// CombatEpsilon, where the division would blow up, NewPlayRate is used as it stands.
void UAnimNotify_AdjustPlayRate::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation,
                                             float TotalDuration) {
    auto* Character = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    if (!Character || !Cast<UAnimMontage>(Animation)) return;
    ApplyIfAllowed(*Character, AutoAdjustTime >= CombatEpsilon ? TotalDuration / AutoAdjustTime : NewPlayRate);
}

void UAnimNotify_AdjustPlayRate::Apply(ABaseGameCharacter& Character, float Dilation) const {
    Character.SetPlayRateTimeDilation(Dilation);
    const auto* Fighter = Cast<ACombatCharacter>(&Character);
    if (!Fighter) return;

    // Props named here keep pace with the body. NotifyEnd comes through this method as well, so
    // they return to normal speed together with the fighter.
    for (const FName& Name : ApplyToProps) {
        if (ACharacterPropAnimated* Prop = Fighter->GetAnimatedProp(Name)) Prop->SetPlayRateTimeDilation(Dilation);
    }
}

REFLECT(UAnimNotify_TimeScale) {
    FIELDS(DebugDisableTimeScaleNotifies, TimeScale, RampUpTime, RampDownTime);
}

FString UAnimNotify_TimeScale::GetNotifyName() const {
    return fmt::format("TimeScale ({}%)", static_cast<int32>(TimeScale * 100.0f));
}

void UAnimNotify_TimeScale::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/,
                                        float TotalDuration) {
    auto* Character = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    if (!Character || DebugDisableTimeScaleNotifies) return;
    // Tested before a run exists, so a last enemy that dies after this moment does not start the
    // slowdown.
    if (OnlyOnLastEnemyDeath && !IsLastEnemyDown(*Character)) return;

    // NotifyTick does nothing without this entry. The current dilation is remembered so that the
    // ramp up starts from the speed in force rather than jumping.
    m_Runs[Character] = {.TotalDuration = TotalDuration, .StartingTimeScale = Character->CustomTimeDilation};
    // With no ramp the scale takes effect at once instead of a tick later.
    if (RampUpTime == 0.0f) ApplyIfAllowed(*Character, TimeScale);
}

void UAnimNotify_TimeScale::NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/,
                                       float FrameDeltaTime) {
    auto* Character = GetNotifyOwner<ABaseGameCharacter>(MeshComp);
    const auto Run = m_Runs.find(Character);
    if (Run == m_Runs.end()) return;

    Run->second.CurrentDuration += FrameDeltaTime;
    ApplyIfAllowed(*Character, GetScale(Run->second));
}

// The ramp down is tested first and wins where the two ramps overlap. For a duration of 2, a
// TimeScale of 0.2 and a RampDownTime of 0.5, the time left at 1.75 is 0.25, halfway along the
// ramp, which gives 0.6. The ramp up runs the same way from the starting scale, and between the
// ramps TimeScale holds.
float UAnimNotify_TimeScale::GetScale(const FRun& Run) const {
    const float TimeLeft = Run.TotalDuration - Run.CurrentDuration;
    if (RampDownTime > 0.0f && TimeLeft <= RampDownTime) return std::lerp(1.0f, TimeScale, TimeLeft / RampDownTime);
    if (RampUpTime > 0.0f && Run.CurrentDuration <= RampUpTime) {
        return std::lerp(Run.StartingTimeScale, TimeScale, Run.CurrentDuration / RampUpTime);
    }
    return TimeScale;
}

// Slows or speeds up all characters through the game mode, not just the one that carries the
// notify. Without a combat game mode nothing changes.
void UAnimNotify_TimeScale::Apply(ABaseGameCharacter& Character, float Dilation) const {
    if (ACombatGameMode* GameMode = Character.GetCombatGameMode()) GameMode->SetAllCharactersTimeDilation(Dilation);
}
