/*
 * Runs the flurry games, in which each tap or swipe plays a stab animation and counts as one
 * input. OnInput stores a request in CanStartNextAnim, and StabIfFree carries it out as soon as
 * the animated fighter is free, either at once or on a later tick. The AI needs no request and
 * stabs whenever it can. The flurry stops at the maximum count, on a miss, when the enemy is out
 * of reach or when input stays away too long.
 */
#include "Animation/AnimMontage.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Core/Random.h"
#include "UI/Button.h"
#include "UI/HUD/MiniGames/MiniGames.h"

REFLECT(UUMGHUDMiniGameStabBase) {
    FIELDS(StabProperties, CanStartNextAnim, CurrentLastInputTime);
}

bool UUMGHUDMiniGameStabBase::IsEnemyInReach() const {
    return CurrentInstigator->GetEnemyDistance() < StabProperties.MaxEnemyDistance;
}

bool UUMGHUDMiniGameStabBase::HasMissed() const {
    return CurrentInstigator->GetLastAttackResult() == EAttackResult::Miss;
}

void UUMGHUDMiniGameStabBase::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                            UCombatAttackBase* Attack) {
    Super::StartMiniGame(Init, Instigator, Attack);
    // Checked after Super::StartMiniGame, because EndMiniGame ignores a game that isn't active and
    // the finish listener would never hear of the cancelled flurry.
    if (!IsEnemyInReach() || (StabProperties.CancelIfMiss && HasMissed())) return EndMiniGame();
    CurrentLastInputTime = 0;
    CanStartNextAnim = false;
    SetVisibilityOf(GetHint(), IsAI ? EVisibility::Collapsed : EVisibility::HitTestInvisible);
    if (!IsAI) return;
    // The AI's flurry takes time too, and only a widget on the screen ticks.
    MaxNumInputs = GetAINumInputs();
    AddToViewport(ZOrder);
}

void UUMGHUDMiniGameStabBase::OnInput() {
    if (!IsActive || IsAI || !CurrentInstigator) return;
    // This is a flag and not a counter, so several presses during one animation lead to a single
    // further stab.
    CanStartNextAnim = true;
    CurrentLastInputTime = 0;
    StabIfFree();
}

void UUMGHUDMiniGameStabBase::StabIfFree() {
    ACombatCharacter* Animated =
        StabProperties.PlayAnimOnVictim ? CurrentInstigator->GetEnemyCharacter() : CurrentInstigator.Get();
    // Returns with CanStartNextAnim still set, so the next tick tries again.
    if (!Animated || Animated->IsPlayingCustomAnim()) return;
    if (const auto& Stabs = StabProperties.RandomAnimations; !Stabs.empty()) {
        Animated->PlayCustomAnim(Stabs[RandIndex(std::ssize(Stabs))]);
    }
    CanStartNextAnim = false;
    // Counts the stab even if there are no animations to choose from, and may end the game.
    CountInput();
}

void UUMGHUDMiniGameStabBase::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // The base tick ends the game once the instigator is gone, so this check also protects the
    // uses of CurrentInstigator below.
    if (!IsActive) return;
    if (CanStartNextAnim || IsAI) StabIfFree();
    if (!IsEnemyInReach() || HasMissed() || CurrentLastInputTime > StabProperties.NoInputCancelTime) EndMiniGame();
    CurrentLastInputTime += InDeltaTime;
}

void UUMGHUDMiniGameStabBase::OnCharacterKilled(ACombatCharacter* Fighter) {
    if (StabProperties.CancelIfVictimDies && Fighter == InstigatorEnemy.Get()) EndMiniGame();
}

REFLECT(UUMGHUDMiniGameMultiStab) {
    FIELDS(mTapText, mMainButton, MultiStabInitialized);
    FUNCTIONS(OnButtonPressed);
}

void UUMGHUDMiniGameMultiStab::Initialize() {
    Super::Initialize();
    MultiStabInitialized = true;
    if (mMainButton) mMainButton->OnPressed.Add(this, &ThisClass::OnButtonPressed);
}

REFLECT(UUMGHUDMiniGameMultiSwipeStab) {
    FIELDS(mSwipeText);
}

bool UUMGHUDMiniGameMultiSwipeStab::HandleGesture(EInputGestures Gesture) {
    if (IsAI) return false;
    // Relies on the swipe gestures standing next to each other in the enum, from SwipeRight to
    // SwipeDown.
    if (Gesture >= EInputGestures::Gesture_SwipeRight && Gesture <= EInputGestures::Gesture_SwipeDown) OnInput();
    return true;
}
