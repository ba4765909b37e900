#pragma once

#include "World/Actor.h"

class AController;
class APlayerController;

DECLARE_ENUM(EMatchState, EnteringMap, WaitingToStart, InProgress, LeavingMap);

/// The rules of one map. Opening the map runs InitGame, HandleStartingNewPlayer and StartPlay, in that order; from
/// then on ReadyToStartMatch is asked every frame until the match has started.
class AGameMode : public AActor {
    DECLARE_CLASS(AGameMode, AActor)
public:
    AGameMode();

    /// The level and its script exist; the player has not joined.
    virtual void InitGame() {}
    /// Restarts the player in a running match, or starts a waiting match that is ready.
    virtual void HandleStartingNewPlayer(APlayerController* NewPlayer);
    /// The actors begin play in here. A match that is ready then starts.
    virtual void StartPlay();
    virtual bool ReadyToStartMatch() { return true; }
    /// Runs HandleMatchHasStarted, once.
    virtual void StartMatch();
    /// The base restarts the player.
    virtual void HandleMatchHasStarted();
    /// The base spawns a DefaultPawnClass, if there is one, and has the player possess it.
    virtual void RestartPlayer(AController* NewPlayer);
    /// The world is about to be replaced by another map.
    virtual void StartToLeaveMap();
    void Tick(float DeltaSeconds) override;

    EMatchState GetMatchState() const { return m_MatchState; }
    bool HasMatchStarted() const { return m_MatchState >= EMatchState::InProgress; }

    TSubclassOf<APawn> DefaultPawnClass;
    TSubclassOf<APlayerController> PlayerControllerClass;

private:
    void StartMatchIfReady();

    EMatchState m_MatchState = EMatchState::EnteringMap;
};
