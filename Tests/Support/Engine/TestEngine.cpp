#include "Support/Engine/TestEngine.h"

#include "Core/Application.h"
#include "Support/Common/PumpUntil.h"
#include "World/Map.h"

#include <stdexcept>
#include <thread>

FTestEngine::FTestEngine(const FTestEngineClasses& Classes) {
    UEngine* Engine = NewObject<UEngine>();
    Engine->GameInstanceClassName = Classes.GameInstance;
    Engine->GameSingletonClassName = Classes.GameSingleton;
    Engine->GameViewportClientClassName = Classes.ViewportClient;
    Engine->MapFolders.push_back("/Test/Maps");
    if (!Engine->Init()) {
        Engine->Shutdown();
        throw std::runtime_error("The engine did not start");
    }
    OpenEmptyMap();
}

FTestEngine::~FTestEngine() {
    GEngine->Shutdown();
}

void FTestEngine::OpenEmptyMap(UClass* GameMode, UClass* LevelScript) {
    UMap* Map = NewObject<UMap>();
    Map->GameMode = GameMode;
    Map->LevelScript = LevelScript;
    GEngine->OpenMap(*Map, "Empty");
}

void FTestEngine::Step(float DeltaTime) {
    GEngine->Tick(DeltaTime);
}

void FTestEngine::Run(float Seconds) {
    for (int32 Frames = RoundToInt(Seconds / FrameTime); Frames > 0; --Frames) Step();
}

// As in a headless game, a frame that waits on the network lasts as long in real time, so that a busy machine's slow
// reply is not given up on after a burst of frames.
void FTestEngine::RunUntil(const std::function<bool()>& Condition, float MaxSeconds, std::source_location Where) {
    const auto Frame = [&] {
        const bool bAtRealTime = FOutsideWait::IsAnyOutstanding();
        const auto FrameEnd = std::chrono::steady_clock::now() + std::chrono::duration<float>(FrameTime);
        Step();
        if (bAtRealTime && !Condition()) std::this_thread::sleep_until(FrameEnd);
    };
    PumpUntil(Condition, Frame, std::max(RoundToInt(MaxSeconds / FrameTime), 1), Where);
}
