/*
 * Takes one match through its states. StartPlay, the tick and a joining player all go through
 * StartMatchIfReady, so a mode that is not ready at first is asked again later. Starting the match
 * restarts the first player, who gets a pawn.
 */
#include "World/GameMode.h"

#include "World/PlayerController.h"
#include "World/World.h"

REFLECT(AGameMode) {
    FIELDS(DefaultPawnClass, PlayerControllerClass);
    FUNCTIONS(GetMatchState, HasMatchStarted);
}

AGameMode::AGameMode() : PlayerControllerClass(APlayerController::StaticClass()) {}

void AGameMode::HandleStartingNewPlayer(APlayerController* NewPlayer) {
    // A player who joins while the state is still EnteringMap gets no pawn here;
    // HandleMatchHasStarted provides it.
    if (m_MatchState == EMatchState::InProgress) {
        RestartPlayer(NewPlayer);
    } else {
        StartMatchIfReady();
    }
}

void AGameMode::StartPlay() {
    if (m_MatchState == EMatchState::EnteringMap) m_MatchState = EMatchState::WaitingToStart;
    GetWorld()->BeginPlay();
    StartMatchIfReady();
}

void AGameMode::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    StartMatchIfReady();
}

void AGameMode::StartMatchIfReady() {
    if (m_MatchState == EMatchState::WaitingToStart && ReadyToStartMatch()) StartMatch();
}

void AGameMode::StartMatch() {
    // LeavingMap also counts as started, so a map that is being left cannot start its match.
    if (HasMatchStarted()) return;
    m_MatchState = EMatchState::InProgress;
    HandleMatchHasStarted();
}

void AGameMode::HandleMatchHasStarted() {
    if (APlayerController* Player = GetWorld()->GetFirstPlayerController()) RestartPlayer(Player);
}

void AGameMode::RestartPlayer(AController* NewPlayer) {
    if (APawn* Pawn = GetWorld()->SpawnActor<APawn>(DefaultPawnClass)) NewPlayer->Possess(Pawn);
}

void AGameMode::StartToLeaveMap() {
    m_MatchState = EMatchState::LeavingMap;
}
