/*
 * Runs the mini-games that measure the player's input: counted presses, counted swipes and one
 * well-timed press. The counting games send each input through CountInput, which reports the new
 * total and ends the game at the maximum. The timed game turns the position of a looping animation
 * into a score and ends on the first press. An AI fighter plays each of them to the end inside
 * StartMiniGame, with a result based on its own mini-game score.
 */
#include "Combat/Fighter/CombatCharacter.h"
#include "UI/Button.h"
#include "UI/HUD/MiniGames/MiniGames.h"
#include "UI/WidgetAnimation.h"

REFLECT(UUMGHUDMiniGameCounting) {
    ABSTRACT();
}

// Reports each count from 1 up to the AI's total in one call, so the update listener gets the same
// series as from a player. A total of 0 skips the loop and just ends the game.
void UUMGHUDMiniGameCounting::PlayAsAI() {
    CurrentNumInputs = GetAINumInputs();
    for (int32 Count = 1; Count <= CurrentNumInputs; ++Count) ReportProgress(static_cast<float>(Count));
    EndMiniGame();
}

// ---- Mash

REFLECT(UUMGHUDMiniGameMash) {
    FIELDS(mMainButton, MiniGameMashInitialized);
    FUNCTIONS(OnButtonPressed);
}

void UUMGHUDMiniGameMash::Initialize() {
    Super::Initialize();
    MiniGameMashInitialized = true;
    if (mMainButton) mMainButton->OnPressed.Add(this, &ThisClass::OnButtonPressed);
}

void UUMGHUDMiniGameMash::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                        UCombatAttackBase* Attack) {
    Super::StartMiniGame(Init, Instigator, Attack);
    if (IsAI) PlayAsAI();
}

void UUMGHUDMiniGameMash::OnButtonPressed() {
    if (!IsActive) return;
    // Comes before the count, because CountInput may end the game and start the outro.
    PlayMashedAnim();
    CountInput();
}

// ---- Swipe

REFLECT(UUMGHUDMiniGameSwipe) {}

void UUMGHUDMiniGameSwipe::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                         UCombatAttackBase* Attack) {
    Super::StartMiniGame(Init, Instigator, Attack);
    InitializeArrow(SwipeProperties.GestureType, SwipeProperties.SwipePosition);
    if (IsAI) PlayAsAI();
}

bool UUMGHUDMiniGameSwipe::HandleGesture(EInputGestures Gesture) {
    // A wrong swipe costs nothing, and it returns true just as a matching one does.
    if (Gesture == SwipeProperties.GestureType) CountInput();
    return true;
}

// ---- Accuracy

REFLECT(UUMGHUDMiniGameAccuracyMeter) {
    FIELDS(mMainButton, PerfectZoneTime, LoopAnimName, IndicatorSpeed, CurrentScore, FakedAIPerfomance,
           AccuracyMeterInitialized);
    FUNCTIONS(OnButtonPressed);
}

void UUMGHUDMiniGameAccuracyMeter::Initialize() {
    Super::Initialize();
    AccuracyMeterInitialized = true;
    if (mMainButton) mMainButton->OnPressed.Add(this, &ThisClass::OnButtonPressed);
}

void UUMGHUDMiniGameAccuracyMeter::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                                 UCombatAttackBase* Attack) {
    // Has to come before Super::StartMiniGame, which plays the intro; afterwards it would stop
    // that too.
    StopAllAnimations();
    Super::StartMiniGame(Init, Instigator, Attack);
    CurrentScore = IsAI ? Instigator.GetAIMiniGameScore() : 0.0f;
    if (IsAI) ReportScoreAndEnd();
}

void UUMGHUDMiniGameAccuracyMeter::OnButtonPressed() {
    if (!IsActive) return;
    // If the loop isn't playing, the score stays at the 0 set by StartMiniGame and the press still
    // ends the game.
    if (UWidgetAnimation* Loop = FindAnimation(LoopAnimName); IsAnimationPlaying(Loop)) {
        const float Time = Loop->GetCurrentTime();
        const float ZoneLength = Loop->GetEndTime() - PerfectZoneTime;
        CurrentScore = Time > PerfectZoneTime ? 1.0f : ZoneLength > 0 ? Clamp(Time / ZoneLength, 0, 1) : 0.0f;
    }
    ReportScoreAndEnd();
}
