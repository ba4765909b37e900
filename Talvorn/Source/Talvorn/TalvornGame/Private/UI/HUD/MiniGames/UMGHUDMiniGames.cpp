#include "UI/HUD/MiniGames/MiniGames.h"
#include "UI/HUD/UMGHUD.h"

void UUMGHUD::CreateMiniGames() {
    const auto Create = [this]<class FGame>(const TSubclassOf<FGame>& Class) {
        FGame* Game = CreateWidget<FGame>(this, Class);
        if (Game) Game->CurrentHUD = this;
        return Game;
    };
    MashMiniGame = Create(MashMiniGameBluePrint);
    SwipeMiniGame = Create(SwipeMiniGameBluePrint);
    MultiSelectMiniGame = Create(MultiSelectMiniGameBluePrint);
    MultiStabMiniGame = Create(MultiStabMiniGameBluePrint);
    MultiSwipeStabMiniGame = Create(MultiSwipeStabMiniGameBluePrint);
    SlotMachineMiniGame = Create(SlotMachineMiniGameBluePrint);
    AccuracyMeterMiniGame = Create(AccuracyMeterMiniGameBluePrint);
    HoldNChargeMiniGame = Create(HoldNChargeMiniGameBluePrint);
    HazardPlacementMiniGame = Create(HazardPlacementMiniGameBluePrint);
}

template <class FGame, class... FProperties>
void UUMGHUD::StartMiniGame(FGame* Game, const FMinigameInitProperties& Init, ACombatCharacter* Fighter,
                            UCombatAttackBase* Attack, const FProperties&... Properties) {
    if (!Game || !Fighter) return;
    CurrentMiniGame = Game;
    (Game->Configure(Properties), ...);
    Game->StartMiniGame(Init, *Fighter, Attack);
}

void UUMGHUD::StartMashMiniGame(const FMinigameInitProperties& Init, ACombatCharacter* Fighter,
                                UCombatAttackBase* Attack) {
    StartMiniGame(MashMiniGame.Get(), Init, Fighter, Attack);
}

void UUMGHUD::StartSwipeMiniGame(const FMinigameInitProperties& Init, const FSwipeMinigameInitProperties& Game,
                                 ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
    StartMiniGame(SwipeMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::StartMultiSelectMiniGame(const FMinigameInitProperties& Init, const FMultiSelectMinigameProperties& Game,
                                       ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
    StartMiniGame(MultiSelectMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::StartMultiStabMiniGame(const FMinigameInitProperties& Init, const FMultiStabMinigameProperties& Game,
                                     ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
    StartMiniGame(MultiStabMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::StartMultiSwipeStabMiniGame(const FMinigameInitProperties& Init,
                                          const FMultiSwipeStabMinigameProperties& Game, ACombatCharacter* Fighter,
                                          UCombatAttackBase* Attack) {
    StartMiniGame(MultiSwipeStabMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::StartSlotMachineMiniGame(const FMinigameInitProperties& Init, const FSlotMachineMinigameProperties& Game,
                                       ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
    StartMiniGame(SlotMachineMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::StartAccuracyMeterMiniGame(const FMinigameInitProperties& Init,
                                         const FAccuracyMeterMinigameProperties& Game, ACombatCharacter* Fighter,
                                         UCombatAttackBase* Attack) {
    StartMiniGame(AccuracyMeterMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::StartHoldNChargeMiniGame(const FMinigameInitProperties& Init, const FHoldNChargeMinigameProperties& Game,
                                       ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
    StartMiniGame(HoldNChargeMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::StartHazardPlacementMiniGame(const FMinigameInitProperties& Init,
                                           const FHazardPlacementMinigameProperties& Game, ACombatCharacter* Fighter,
                                           UCombatAttackBase* Attack) {
    StartMiniGame(HazardPlacementMiniGame.Get(), Init, Fighter, Attack, Game);
}

void UUMGHUD::RemoveMiniGameOfOtherSide(bool bIsAISide) {
    if (!CurrentMiniGame || CurrentMiniGame->IsAI == bIsAISide) return;
    CurrentMiniGame->Abort();
    CurrentMiniGame = nullptr;
}

bool UUMGHUD::HandleMiniGameTouch(int32 TouchIndex, ETouchType Type, FVector2D Location) {
    return CurrentMiniGame && CurrentMiniGame->IsActive && CurrentMiniGame->HandleTouch(TouchIndex, Type, Location);
}

bool UUMGHUD::HandleMiniGameGesture(EInputGestures Gesture, FVector2D) {
    return CurrentMiniGame && CurrentMiniGame->IsActive && CurrentMiniGame->HandleGesture(Gesture);
}

void UUMGHUD::NotifyMiniGameCharacterKilled(ACombatCharacter* Fighter) {
    if (CurrentMiniGame) CurrentMiniGame->OnCharacterKilled(Fighter);
}
