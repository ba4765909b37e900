/*
 * Runs the two games that read raw touches. In the first, a held finger makes a score swing up and
 * down between zero and a maximum until it is lifted; in the second, one touch places a hazard in
 * the arena. HandleTouch returns whether the touch was used. For an AI fighter both games finish
 * inside StartMiniGame, with no touch at all.
 */
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/Hazards/HazardBase.h"
#include "UI/HUD/MiniGames/MiniGames.h"
#include "World/Engine.h"

// ---- Hold and charge

REFLECT(UUMGHUDMiniGameHoldNCharge) {
    FIELDS(Holding, Increasing, CurrentHandle, CurrentScore, HoldNChargeProperties);
}

void UUMGHUDMiniGameHoldNCharge::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                               UCombatAttackBase* Attack) {
    Super::StartMiniGame(Init, Instigator, Attack);
    Holding = false;
    Increasing = true;
    // INDEX_NONE stands for no finger, so the first touch that begins can claim the game.
    CurrentHandle = INDEX_NONE;
    CurrentScore = IsAI ? HoldNChargeProperties.MaxScore * Instigator.GetAIMiniGameScore() : 0.0f;
    if (IsAI) EndMiniGame();
}

bool UUMGHUDMiniGameHoldNCharge::HandleTouch(int32 TouchIndex, ETouchType Type, FVector2D) {
    if (TouchIndex != CurrentHandle) {
        // While one finger holds, others are refused. A finger that was already down before the
        // game can't claim it either, since only a new touch counts.
        if (Holding || Type != ETouchType::Began) return false;
        Holding = true;
        CurrentHandle = TouchIndex;
    } else if (Type == ETouchType::Ended) {
        Holding = false;
        CurrentHandle = INDEX_NONE;
        EndMiniGame();
    }
    return true;
}

void UUMGHUDMiniGameHoldNCharge::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // The score stands still until a finger is down, though the base tick already runs the time
    // down.
    if (!IsActive || !Holding) return;
    const float Swung = CurrentScore + HoldNChargeProperties.ScorePerSecond * (Increasing ? InDeltaTime : -InDeltaTime);
    CurrentScore = Clamp(Swung, 0, HoldNChargeProperties.MaxScore);
    // A clamped value means that an end was passed, so the direction turns. With a maximum of 100,
    // 98 + 5 gives 103, which becomes 100, and the next step of 5 leads down to 95. Landing on
    // exactly 100 turns one tick later.
    if (CurrentScore != Swung) Increasing = !Increasing;
    ReportProgress(CurrentScore);
}

// ---- Hazard placement

REFLECT(UUMGHUDMiniGameHazardPlacement) {
    FIELDS(HazardPlacementProperties);
}

// Gives null if no class is set or if it isn't a hazard, so the player's touch then places
// nothing.
TSubclassOf<AHazardBase> UUMGHUDMiniGameHazardPlacement::GetHazardClass() const {
    const UClass* Class = HazardPlacementProperties.HazardBlueprint;
    return Class && Class->IsChildOf<AHazardBase>() ? Class : nullptr;
}

void UUMGHUDMiniGameHazardPlacement::StartMiniGame(const FMinigameInitProperties& Init, ACombatCharacter& Instigator,
                                                   UCombatAttackBase* Attack) {
    Super::StartMiniGame(Init, Instigator, Attack);
    if (!IsAI) return;
    Instigator.SpawnHazard(GetHazardClass());
    EndMiniGame();
}

bool UUMGHUDMiniGameHazardPlacement::HandleTouch(int32, ETouchType Type, FVector2D Location) {
    if (Type != ETouchType::Began) return false;
    if (CurrentInstigator && GetHazardClass()) {
        // Near enough to where the touch's ray meets the line, which lies at X = 0.
        const FViewInfo View = GEngine->GetView();
        const FVector Ray = View.Deproject(Location, GEngine->GetViewportSize());
        const float Along = std::abs(View.Location.X * Ray.X) * Ray.Y + View.Location.Y;
        CurrentInstigator->SpawnCombatActor(GetHazardClass(), {0, Along, 0}, {});
    }
    // The first touch uses up the game even if nothing could be placed.
    EndMiniGame();
    return true;
}
