#include "Support/Engine/TestEngine.h"

#include "World/Map.h"

#include <stdexcept>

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

bool FTestEngine::RunUntil(const std::function<bool()>& Condition, float MaxSeconds) {
    for (int32 Frames = RoundToInt(MaxSeconds / FrameTime); !Condition(); --Frames) {
        if (Frames == 0) return false;
        Step();
    }
    return true;
}
