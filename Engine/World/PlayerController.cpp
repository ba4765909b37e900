/*
 * Connects a player's touches, view and console to the rest of the game. InputTouch and
 * CancelTouch queue states for each finger, and Tick releases one per finger, which
 * GetInputTouchState then reports. View calls go to the camera manager spawned in
 * PostInitializeComponents, and have no effect or an empty result without one. Pausing goes to the
 * world, commands and travel to GEngine.
 */
#include "World/PlayerController.h"

#include "World/CheatManager.h"
#include "World/PlayerCameraManager.h"
#include "World/World.h"

REFLECT(APlayerController) {
    FIELDS(PlayerCameraManagerClass, CheatClass, PlayerCameraManager, CheatManager, bShowMouseCursor);
    FUNCTIONS(SetPause, IsPaused, ConsoleCommand, ClientTravel, SetViewTarget, GetViewTarget, GetViewportSize,
              ProjectWorldLocationToScreen);
}

APlayerController::APlayerController()
    : PlayerCameraManagerClass(APlayerCameraManager::StaticClass()), CheatClass(UCheatManager::StaticClass()) {
    // Touches and PostProcessInput keep running during a pause; the latter is told of it by its
    // second argument.
    bTickEvenWhenPaused = true;
}

void APlayerController::PostInitializeComponents() {
    Super::PostInitializeComponents();
    // Created here and not in the constructor, so that a derived class can still choose other
    // classes for both.
    PlayerCameraManager = Cast<APlayerCameraManager>(SpawnOwnedActor(PlayerCameraManagerClass, {}, {}));
    CheatManager = NewObject<UCheatManager>(this, CheatClass);
}

void APlayerController::Possess(APawn* NewPawn) {
    Super::Possess(NewPawn);
    // No blend time is given, so the view cuts to the new pawn.
    SetViewTarget(NewPawn);
}

// ---- Touches

void APlayerController::InputTouch(int32 Finger, const FVector2D& Position, bool bDown) {
    if (Finger < 0 || Finger >= NumTouchSlots) return;
    auto& [Seen, Pending] = m_Touches[Finger];
    // Compares with the newest state, which may still be queued, and not with what the game has
    // seen so far.
    const bool bWasDown = (Pending.empty() ? Seen : Pending.back()).bPressed;
    // Drops a release without a press, such as one that follows CancelTouch.
    if (!bDown && !bWasDown) return;

    const bool bWasDownBeforeThat = (Pending.size() > 1 ? Pending[Pending.size() - 2] : Seen).bPressed;
    // Two pressed states in a row make the last one a move, which the new state replaces, so moves
    // do not pile up. From a lifted finger, press A, move B and move C leave A and C in the queue;
    // a release then replaces C. The press itself is kept.
    const bool bLastWasAMove = !Pending.empty() && bWasDown && bWasDownBeforeThat;
    if (bLastWasAMove) Pending.pop_back();
    Pending.push_back({Position, bDown});
}

void APlayerController::CancelTouch(int32 Finger) {
    if (Finger < 0 || Finger >= NumTouchSlots) return;
    auto& [Seen, Pending] = m_Touches[Finger];
    const FTouchState Last = Pending.empty() ? Seen : Pending.back();
    // Queued behind a press that is still waiting, so the game sees the press before the cancel.
    // The position is the last known one, as a cancel brings none.
    if (Last.bPressed) Pending.push_back({Last.Position, false, true});
}

FTouchState APlayerController::GetInputTouchState(int32 Finger) const {
    return Finger >= 0 && Finger < NumTouchSlots ? m_Touches[Finger].Seen : FTouchState();
}

void APlayerController::Tick(float DeltaSeconds) {
    for (auto& [Seen, Pending] : m_Touches) {
        if (Pending.empty()) continue;
        // Taking one state per tick shows a press and release that arrived between two ticks in
        // two successive ticks. With an empty queue Seen stays, so a resting finger remains down.
        Seen = Pending.front();
        Pending.erase(Pending.begin());
    }
    // Comes after the touches, so that an override reads this tick's states.
    PostProcessInput(DeltaSeconds, IsPaused());
    Super::Tick(DeltaSeconds);
}

void APlayerController::PostProcessInput(float, bool) {}

// ---- Pause and console

bool APlayerController::SetPause(bool bPause) {
    GetWorld()->SetPaused(bPause);
    return true;
}

bool APlayerController::IsPaused() const {
    return GetWorld()->IsPaused();
}

bool APlayerController::ConsoleCommand(const FString& Command) {
    return GEngine->Exec(Command);
}

void APlayerController::ClientTravel(const FString& URL) {
    GEngine->SetClientTravel(URL);
}

// ---- View

void APlayerController::SetViewTarget(AActor* NewViewTarget, float BlendTime) {
    if (PlayerCameraManager) PlayerCameraManager->SetViewTarget(NewViewTarget, BlendTime);
}

AActor* APlayerController::GetViewTarget() const {
    return PlayerCameraManager ? PlayerCameraManager->GetViewTarget() : nullptr;
}

void APlayerController::NotifyDirectorControl(bool) {}

FVector2D APlayerController::GetViewportSize() const {
    return GEngine->GetViewportSize();
}

std::optional<FVector2D> APlayerController::ProjectWorldLocationToScreen(const FVector& WorldLocation) const {
    if (!PlayerCameraManager) return std::nullopt;
    // Uses the view of the last camera update, shakes included. The pixel may lie outside the
    // viewport, since Project refuses only points that are not in front.
    return PlayerCameraManager->GetView().Project(WorldLocation, GetViewportSize());
}

bool APlayerController::DeprojectScreenPositionToWorld(const FVector2D& ScreenPosition, FVector& WorldLocation,
                                                       FVector& WorldDirection) const {
    // Both outputs are left untouched when this fails.
    if (!PlayerCameraManager) return false;
    const FViewInfo& View = PlayerCameraManager->GetView();
    WorldLocation = View.Location;
    WorldDirection = View.Deproject(ScreenPosition, GetViewportSize());
    return true;
}
