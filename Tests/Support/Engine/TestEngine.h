#pragma once

#include "World/Engine.h"
#include "World/World.h"

#include <functional>
#include <source_location>

/// The classes that a test's engine is made of; an empty name means the engine's own base class.
struct FTestEngineClasses {
    FString GameInstance{};
    FString GameSingleton{};
    FString ViewportClient{};
};

/// A running engine without a window, stepped by hand. It starts in an empty map. Only one may live at a time.
class FTestEngine {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    explicit FTestEngine(const FTestEngineClasses& Classes = {});
    ~FTestEngine();
    FTestEngine(const FTestEngine&) = delete;
    FTestEngine& operator=(const FTestEngine&) = delete;

    UWorld& World() const { return *GEngine->GetWorld(); }
    APlayerController& Player() const { return *World().GetFirstPlayerController(); }
    /// Replaces the world with one that holds no more than these two.
    void OpenEmptyMap(UClass* GameMode = nullptr, UClass* LevelScript = nullptr);
    template <class T>
    T* Spawn(const FVector& Location = {}, const FRotator& Rotation = {}) {
        return World().SpawnActor<T>(T::StaticClass(), Location, Rotation);
    }

    /// One frame. Objects that only plain pointers hold are freed by it.
    void Step(float DeltaTime = FrameTime);
    /// The nearest whole number of frames.
    void Run(float Seconds);
    /// Steps until the condition holds, for at most that much game time, which passes at real time while the game waits
    /// on the network. A wait that runs out fails the test where it was called (see `PumpUntil`).
    void RunUntil(const std::function<bool()>& Condition, float MaxSeconds = 10,
                  std::source_location Where = std::source_location::current());
};
