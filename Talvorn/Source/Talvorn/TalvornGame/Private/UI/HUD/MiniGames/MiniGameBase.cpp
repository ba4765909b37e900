/*
 * Carries a mini-game from start to end: it wires up the listeners, slows time, counts down and
 * reports the score. StartMiniGame resets the state, so one widget can be played again and again.
 * EndMiniGame is the normal way out and calls the finish listener, while Abort leaves silently.
 * Only a player's game is put on the screen here, so an AI's game must end itself or add itself to
 * the viewport to be ticked.
 */
#include "UI/HUD/MiniGames/MiniGameBase.h"

#include "Combat/CombatAttack.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "UI/HUD/UMGHUD.h"

REFLECT(UUMGHUDMiniGameBase) {
    ABSTRACT();
    FIELDS(CurrentHUD, CurrentDuration, CurrentNumInputs, MaxNumInputs, CurrentInstigator, InstigatorEnemy, IsActive,
           IsAI, IsInfiniteLifetime);
    FUNCTIONS(OutroFinished, GetScore);
}

void UUMGHUDMiniGameBase::FListener::Call(float Value) const {
    if (Target && !Function.IsNone()) Target->CallByName(Function, Value);
}

void UUMGHUDMiniGameBase::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                        UCombatAttackBase* Attack) {
    // The target enums index this array, so its order must match theirs. Attack and the override
    // object may be null, in which case FListener::Call does nothing.
    const std::array<UObject*, 3> Targets{&Instigator, Attack, Init.DelegateOverrideObject.Get()};
    m_OnUpdated = {Targets[EnumIndex(Init.OnUpdateTarget)], Init.OnUpdatedFunctionName};
    m_OnFinished = {Targets[EnumIndex(Init.OnFinishTarget)], Init.OnFinishFunctionName};

    CurrentDuration = Init.MaxDuration;
    MaxNumInputs = Init.MaxInputCount;
    CurrentNumInputs = 0;
    CurrentInstigator = &Instigator;
    InstigatorEnemy = Instigator.GetEnemyCharacter();
    IsAI = !Instigator.IsPlayerControlled();
    IsInfiniteLifetime = Init.IsInfiniteLifetime;
    // Reads CurrentInstigator, so it must follow the assignment above.
    DilateTime(Init);

    if (!IsAI) AddToViewport(ZOrder);
    IsActive = true;
    PlayIntroAnim();
}

void UUMGHUDMiniGameBase::DilateTime(const FMinigameInitProperties& Init) const {
    using enum EMiniGameTimeScaleCharacterType;
    ACombatGameMode* Fight = GetFight();
    if (!Fight || Init.WhoToTimeDilate == None) return;
    if (Init.WhoToTimeDilate == All) {
        Fight->SetAllCharactersTimeDilation(Init.TimeDilation);
    } else if (CurrentInstigator->IsPlayerCharacter() == (Init.WhoToTimeDilate == OpponentOnly)) {
        Fight->SetAllPlayerCharactersTimeDilation(Init.TimeDilation);
    } else {
        Fight->SetAllAICharactersTimeDilation(Init.TimeDilation);
    }
}

void UUMGHUDMiniGameBase::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    if (!IsActive) return;
    // With an infinite lifetime CurrentDuration stays at MaxDuration, which must still be above
    // zero or the first tick ends the game.
    if (!IsInfiniteLifetime) CurrentDuration -= InDeltaTime;
    if (CurrentDuration <= 0 || !CurrentInstigator) EndMiniGame();
}

void UUMGHUDMiniGameBase::Deactivate() {
    IsActive = false;
    m_OnUpdated = {};
    m_OnFinished = {};
    // Resets time for all fighters, whichever side DilateTime had changed.
    if (ACombatGameMode* Fight = GetFight()) Fight->SetAllCharactersTimeDilation(1);
}

void UUMGHUDMiniGameBase::EndMiniGame() {
    if (!IsActive) return;
    // Deactivate clears m_OnFinished, so a copy is needed for the call. Deactivating first also
    // lets the listener start a game without having it shut down afterwards.
    const FListener OnFinished = m_OnFinished;
    Deactivate();
    OnFinished.Call(GetScore());
    // The listener may have started this game again, or another.
    if (IsActive) return;
    PlayOutroAnim();
    if (CurrentHUD && CurrentHUD->CurrentMiniGame.Get() == this) CurrentHUD->CurrentMiniGame = nullptr;
}

void UUMGHUDMiniGameBase::Abort() {
    if (IsActive) Deactivate();
    RemoveFromParent();
}

void UUMGHUDMiniGameBase::OutroFinished() {
    // If the game was started again during its outro, the widget must stay on the screen.
    if (!IsActive) RemoveFromParent();
}

void UUMGHUDMiniGameBase::ReportScoreAndEnd() {
    // EndMiniGame clears both listeners, so progress has to be reported before it.
    ReportProgress(GetScore());
    EndMiniGame();
}

void UUMGHUDMiniGameBase::CountInput() {
    // The first input reports 1. With MaxNumInputs at 5, the fifth reports 5 and then ends the
    // game.
    ReportProgress(static_cast<float>(++CurrentNumInputs));
    if (CurrentNumInputs >= MaxNumInputs) EndMiniGame();
}

int32 UUMGHUDMiniGameBase::GetAINumInputs() const {
    // Rounds down: 10 inputs at an AI score of 0.75 give 7.5, hence 7.
    return TruncToInt(static_cast<float>(MaxNumInputs) * CurrentInstigator->GetAIMiniGameScore());
}
