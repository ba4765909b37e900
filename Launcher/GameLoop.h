#pragma once

#include "Object/Object.h"

#include <chrono>

class FFonts;
class FWindow;
class UEngine;
struct FOptions;

/// Starts the engine, steps it, and shuts it down. In a window a frame lasts as long as it really took; without one it
/// lasts 1/60 s, and nothing is drawn.
class FGameLoop {
public:
    static constexpr float StepSeconds = 1.f / 60;

    /// Window is null for a headless run.
    FGameLoop(FFonts& Fonts, FWindow* Window);
    ~FGameLoop();

    /// Starts the game in its first map. If it cannot, an exit has been asked for.
    void Start(const FOptions& Options);
    /// Runs one frame, and returns its length in seconds.
    float Step();
    /// Seeds the random generator now, and again whenever a map is opened.
    void SetSeed(uint64 Seed);

    UEngine& GetEngine() const { return *m_Engine; }
    /// Null for a headless run.
    FWindow* GetWindow() const { return m_Window; }

private:
    using FClock = std::chrono::steady_clock;

    void OnPreLoadMap();
    /// Returns the seconds since the last frame began.
    float WaitForNextFrame(float Interval);
    void LogFrameTimes() const;

    FFonts& m_Fonts;
    FWindow* m_Window;
    TObjectPtr<UEngine> m_Engine;
    std::optional<uint64> m_Seed;
    FClock::time_point m_FrameStart = FClock::now();
    /// How many drawn frames took how many tenths of a millisecond.
    std::map<int32, int32> m_FrameTimes;
};
