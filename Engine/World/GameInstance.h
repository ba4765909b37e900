#pragma once

#include "Object/Object.h"

class APlayerController;
class FTimerManager;
class UWorld;

/// The game's state that outlives every map.
class UGameInstance : public UObject {
    DECLARE_CLASS(UGameInstance, UObject)
public:
    UGameInstance();
    ~UGameInstance() override;

    /// Called once, before the first map is loaded.
    virtual void Init();
    /// Called once at exit, after the last world has gone.
    virtual void Shutdown();
    /// Sees every console line first. Returns whether the line was handled.
    virtual bool Exec(UWorld* World, const FString& Command);
    /// The console's "open URL". The base starts the travel.
    virtual bool HandleOpenCommand(const FString& URL, UWorld* World);

    UWorld* GetWorld() const override;
    APlayerController* GetFirstLocalPlayerController() const;
    /// Runs on real time, also while paused, and across travel.
    FTimerManager& GetTimerManager() const { return *m_Timers; }

private:
    std::unique_ptr<FTimerManager> m_Timers;
};
