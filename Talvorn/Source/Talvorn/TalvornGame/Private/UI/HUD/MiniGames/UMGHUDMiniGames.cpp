/*
 * Creates the HUD's mini-games once and sends each request to the right one. StartMiniGame picks
 * the widget by the type held in the properties variant, configures it and makes it
 * CurrentMiniGame. Touches, gestures and deaths are then passed to that game until it ends or is
 * aborted.
 */
#include "UI/HUD/MiniGames/MiniGames.h"
#include "UI/HUD/UMGHUD.h"

void UUMGHUD::CreateMiniGames() {
    const auto Create = [this]<class FGame>(const TSubclassOf<FGame>& Class) {
        FGame* Game = CreateWidget<FGame>(this, Class);
        // EndMiniGame uses this link to clear CurrentMiniGame when the game is over.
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

namespace {

// Merges several lambdas into one visitor for std::visit, which picks the overload by the type
// held. A variant type without a matching lambda fails to compile.
template <class... FCases>
struct FOverloaded : FCases... {
    using FCases::operator()...;
};

/// The game ready to start, or null when the layout has none of that kind.
template <class FGame, class FProperties>
UUMGHUDMiniGameBase* Configured(FGame* Game, const FProperties& Properties) {
    if (Game) Game->Configure(Properties);
    return Game;
}

}  // namespace

void UUMGHUD::StartMiniGame(const FMinigameInitProperties& Init, const FMiniGameProperties& Properties,
                            ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
    // The game takes its instigator by reference, so there must be a fighter.
    if (!Fighter) return;
    UUMGHUDMiniGameBase* Game = std::visit(
        FOverloaded{
            [&](const FMashMinigameProperties&) -> UUMGHUDMiniGameBase* { return MashMiniGame.Get(); },
            [&](const FSwipeMinigameInitProperties& Game) { return Configured(SwipeMiniGame.Get(), Game); },
            [&](const FMultiSelectMinigameProperties& Game) { return Configured(MultiSelectMiniGame.Get(), Game); },
            [&](const FMultiStabMinigameProperties& Game) { return Configured(MultiStabMiniGame.Get(), Game); },
            [&](const FMultiSwipeStabMinigameProperties& Game) {
                return Configured(MultiSwipeStabMiniGame.Get(), Game);
            },
            [&](const FSlotMachineMinigameProperties& Game) { return Configured(SlotMachineMiniGame.Get(), Game); },
            [&](const FAccuracyMeterMinigameProperties& Game) { return Configured(AccuracyMeterMiniGame.Get(), Game); },
            [&](const FHoldNChargeMinigameProperties& Game) { return Configured(HoldNChargeMiniGame.Get(), Game); },
            [&](const FHazardPlacementMinigameProperties& Game) {
                return Configured(HazardPlacementMiniGame.Get(), Game);
            },
        },
        Properties);
    if (!Game) return;
    // Must be set before the start, because an AI's game can end inside StartMiniGame and clear it
    // again. Set afterwards, it would point to a finished game.
    CurrentMiniGame = Game;
    Game->StartMiniGame(Init, *Fighter, Attack);
}

// The flag names the side whose game may stay: with true, a player's game is aborted and an AI's
// game goes on. The finish listener isn't called.
void UUMGHUD::RemoveMiniGameOfOtherSide(bool bIsAISide) {
    if (!CurrentMiniGame || CurrentMiniGame->IsAI == bIsAISide) return;
    CurrentMiniGame->Abort();
    CurrentMiniGame = nullptr;
}

bool UUMGHUD::HandleMiniGameTouch(int32 TouchIndex, ETouchType Type, FVector2D Location) {
    // CurrentMiniGame can still point to a game that is no longer active, so both are checked.
    // False means that no game used the touch.
    return CurrentMiniGame && CurrentMiniGame->IsActive && CurrentMiniGame->HandleTouch(TouchIndex, Type, Location);
}

bool UUMGHUD::HandleMiniGameGesture(EInputGestures Gesture, FVector2D) {
    return CurrentMiniGame && CurrentMiniGame->IsActive && CurrentMiniGame->HandleGesture(Gesture);
}

void UUMGHUD::NotifyMiniGameCharacterKilled(ACombatCharacter* Fighter) {
    // Needs no IsActive check here, since EndMiniGame ignores a game that has already ended.
    if (CurrentMiniGame) CurrentMiniGame->OnCharacterKilled(Fighter);
}
