/*
 * Runs one opened map from loading to teardown. Load builds the persistent level, the settings,
 * the sub-level entries, the game mode and the player controller, each needing some of those
 * before it; Tick then moves clocks, actors, timers, streaming and camera. Ticking and actor
 * lookup go through CollectLevels, so hidden sub-levels take no part. Streaming requests are flags
 * on the ULevelStreaming objects, acted on when FlushLevelStreaming runs.
 */
#include "World/World.h"

#include "Core/Strings.h"
#include "Core/TimerManager.h"
#include "World/Engine.h"
#include "World/GameInstance.h"
#include "World/GameMode.h"
#include "World/Level.h"
#include "World/LevelScriptActor.h"
#include "World/LevelStreaming.h"
#include "World/Map.h"
#include "World/PlayerCameraManager.h"
#include "World/PlayerController.h"
#include "World/WorldSettings.h"

REFLECT(UWorld) {
    FIELDS(m_PersistentLevel, m_StreamingLevels, m_GameMode, m_PlayerController, m_Settings);
    // The name is also a template in the header; the lambda settles which of the two is called.
    FUNCTION_AS("GetAuthGameMode", [](UWorld& Self) { return Self.GetAuthGameMode(); });
    FUNCTIONS(GetGameInstance, GetFirstPlayerController, GetWorldSettings, GetLevelScriptActor, GetMapName, FindActor,
              FindStreamingLevel, GetTimeSeconds, GetDeltaSeconds, GetRealTimeSeconds, IsPaused);
}

UWorld::UWorld() : m_Timers(std::make_unique<FTimerManager>()) {}
// Defined here because unique_ptr needs the full FTimerManager type to delete it.
UWorld::~UWorld() = default;

UGameInstance* UWorld::GetGameInstance() const {
    return GEngine ? GEngine->GetGameInstance() : nullptr;
}

AGameMode* UWorld::GetAuthGameMode() const {
    return m_GameMode;
}

// Lets the header's GetAuthGameMode template cast from UObject, since AGameMode is only declared
// there.
UObject* UWorld::GetGameModeObject() const {
    return GetAuthGameMode();
}

APlayerController* UWorld::GetFirstPlayerController() const {
    return m_PlayerController;
}

AWorldSettings* UWorld::GetWorldSettings() const {
    return m_Settings;
}

ULevel* UWorld::GetPersistentLevel() const {
    return m_PersistentLevel;
}

ALevelScriptActor* UWorld::GetLevelScriptActor() const {
    return m_PersistentLevel ? m_PersistentLevel->GetLevelScriptActor() : nullptr;
}

FString UWorld::GetMapName() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so "Arena" stays whole;
    // "Maps/Arena" gives "Arena".
    return URL.Map.substr(URL.Map.rfind('/') + 1);
}

// ---- Life

void UWorld::Load(const UMap& Map, TSubclassOf<AGameMode> DefaultGameMode) {
    // Must be set before the first SpawnActor, which returns null when there is no level to spawn
    // into.
    m_PersistentLevel = NewObject<ULevel>(this);
    m_PersistentLevel->Show();
    m_Settings = SpawnActor<AWorldSettings>();
    m_PersistentLevel->Populate(Map);
    for (const FMapSubLevel& SubLevel : Map.SubLevels) {
        ULevelStreaming& Level = FindOrAddStreamingLevel(SubLevel.Path);
        // Visible implies loaded: a sub-level marked only bVisible gets both flags.
        Level.bShouldBeLoaded = SubLevel.bLoaded || SubLevel.bVisible;
        Level.bShouldBeVisible = SubLevel.bVisible;
    }

    m_GameMode = SpawnActor<AGameMode>(Map.GameMode ? Map.GameMode : DefaultGameMode);
    // Covers a class that is null or cannot be spawned, because the lines below use the game mode
    // unchecked.
    if (!m_GameMode) m_GameMode = SpawnActor<AGameMode>();
    m_GameMode->InitGame();

    m_PlayerController = SpawnActor<APlayerController>(m_GameMode->PlayerControllerClass);
    if (!m_PlayerController) m_PlayerController = SpawnActor<APlayerController>();
    m_GameMode->HandleStartingNewPlayer(m_PlayerController);

    m_GameMode->StartPlay();
    FlushLevelStreaming();
    UpdateCamera(0);
}

void UWorld::BeginPlay() {
    // The flag is raised before any level begins play, so a repeated call does nothing, and an
    // actor spawned meanwhile into a visible level begins play inside SpawnActor.
    if (std::exchange(m_bHasBegunPlay, true)) return;
    for (ULevel* Level : CollectLevels()) Level->BeginPlay();
    // What the game mode does next may count on the sub-levels that have been asked for so far.
    FlushLevelStreaming();
}

void UWorld::Tick(float RealDelta) {
    // Copied once, so a pause set by an actor during this tick takes hold from the next one.
    const bool bPaused = m_bPaused;
    m_RealTimeSeconds += RealDelta;
    // At a dilation of 0.5, a real frame of 0.02 s gives a delta of 0.01 s. It is also set while
    // paused, for the actors that tick even then.
    m_DeltaSeconds = RealDelta * m_Settings->TimeDilation;
    if (!bPaused) m_TimeSeconds += m_DeltaSeconds;

    // The controller goes first: its touches are the frame's input.
    std::vector<AActor*> Actors = CollectActors();
    if (const auto Player = std::ranges::find(Actors, m_PlayerController.Get()); Player != Actors.end()) {
        // Moves the controller to the front and keeps the others in order: A, B, P, C becomes P,
        // A, B, C. Actors spawned during the loops are not in this list and wait for the next
        // tick.
        std::rotate(Actors.begin(), Player, Player + 1);
    }
    const auto MayTick = [bPaused](const AActor& Actor) {
        return Actor.HasActorBegunPlay() && (!bPaused || Actor.bTickEvenWhenPaused);
    };
    for (AActor* Actor : Actors) {
        if (MayTick(*Actor)) Actor->TickActor(m_DeltaSeconds);
    }
    // A second pass, so that late components run after every actor's main tick, not just their own
    // actor's.
    for (AActor* Actor : Actors) {
        if (MayTick(*Actor)) Actor->TickComponents(ETickGroup::Late, m_DeltaSeconds);
    }

    // Timers and camera stop with the pause, but streaming between them goes on. The camera comes
    // last and so sees where this frame's actors and timers left things.
    if (!bPaused) m_Timers->Tick(m_DeltaSeconds);
    FlushLevelStreaming();
    if (!bPaused) UpdateCamera(m_DeltaSeconds);
}

void UWorld::UpdateCamera(float DeltaTime) {
    if (m_PlayerController && m_PlayerController->PlayerCameraManager) {
        m_PlayerController->PlayerCameraManager->UpdateCamera(DeltaTime);
    }
}

void UWorld::TearDown(EEndPlayReason Reason) {
    // Raised first, so nothing that runs during teardown can spawn actors or stream levels. Loaded
    // sub-levels go before the persistent level, hidden ones included.
    m_bTearingDown = true;
    for (ULevelStreaming* Streaming : GetStreamingLevels()) {
        if (ULevel* Level = Streaming->GetLoadedLevel()) Level->TearDown(Reason);
    }
    m_PersistentLevel->TearDown(Reason);
    m_Timers->ClearAllTimers();
    MarkDestroyed();
}

// ---- Actors

AActor* UWorld::SpawnActor(TSubclassOf<AActor> ActorClass, const FVector& Location, const FRotator& Rotation,
                           const FActorSpawnParameters& Parameters) {
    ULevel* Level = Parameters.Level ? Parameters.Level : GetPersistentLevel();
    if (m_bTearingDown || !Level) return nullptr;
    AActor* Actor = NewObject<AActor>(Level, ActorClass, Parameters.Name);
    if (!Actor) return nullptr;

    Actor->SetOwner(Parameters.Owner);
    Actor->SetInstigator(Parameters.Instigator);
    Actor->InitializeInLevel(*Level, Location, Rotation);
    // Runs once the actor is placed in its level but before FinishSpawning, so what it sets is
    // there for that step and for begin play.
    if (Parameters.Prepare) Parameters.Prepare(*Actor);
    Actor->FinishSpawning();
    // In a hidden level, or before the world has begun play, the actor is returned without having
    // begun play.
    if (m_bHasBegunPlay && Level->IsVisible()) Actor->DispatchBeginPlay();
    return IsValid(Actor) ? Actor : nullptr;
}

std::vector<ULevel*> UWorld::CollectLevels() const {
    std::vector<ULevel*> Levels;
    // The persistent level leads, so FindActor prefers its actor when a sub-level holds one of the
    // same name.
    if (m_PersistentLevel) Levels.push_back(m_PersistentLevel);
    for (const ULevelStreaming* Streaming : m_StreamingLevels) {
        if (Streaming->IsLevelVisible()) Levels.push_back(Streaming->GetLoadedLevel());
    }
    return Levels;
}

std::vector<AActor*> UWorld::CollectActors() const {
    std::vector<AActor*> Actors;
    for (const ULevel* Level : CollectLevels()) {
        Actors.insert(Actors.end(), Level->m_Actors.begin(), Level->m_Actors.end());
    }
    return Actors;
}

AActor* UWorld::FindActor(FName ActorName) const {
    for (const ULevel* Level : CollectLevels()) {
        if (AActor* Actor = Level->FindActor(ActorName)) return Actor;
    }
    return nullptr;
}

// ---- Sub-levels

std::vector<ULevelStreaming*> UWorld::GetStreamingLevels() const {
    return {m_StreamingLevels.begin(), m_StreamingLevels.end()};
}

ULevelStreaming* UWorld::FindStreamingLevel(const FString& LevelName) const {
    if (LevelName.empty()) return nullptr;
    for (ULevelStreaming* Level : m_StreamingLevels) {
        // A bare name is enough, but "Cave" also matches a path ending in "IceCave"; the entry
        // added first wins.
        if (EndsWithIgnoreCase(Level->GetPackageName(), LevelName)) return Level;
    }
    return nullptr;
}

ULevelStreaming& UWorld::FindOrAddStreamingLevel(const FString& PackagePath) {
    for (ULevelStreaming* Level : m_StreamingLevels) {
        // Compares the whole path, unlike FindStreamingLevel, so a shared ending does not merge
        // two maps.
        if (EqualsIgnoreCase(Level->GetPackageName(), PackagePath)) return *Level;
    }
    auto* Level = NewObject<ULevelStreaming>(this);
    Level->m_PackageName = PackagePath;
    m_StreamingLevels.push_back(Level);
    return *Level;
}

ULevelStreaming* UWorld::StreamLevel(const FString& PackagePath, bool bMakeVisible) {
    // Checked before anything is added, so a path without a map leaves no entry behind.
    if (!LoadAsset<UMap>(PackagePath)) return nullptr;
    ULevelStreaming& Level = FindOrAddStreamingLevel(PackagePath);
    Level.bShouldBeLoaded = true;
    Level.bShouldBeVisible = bMakeVisible;
    // Withdraws a removal still pending, or the next flush could drop the level just asked for.
    Level.bIsRequestingUnloadAndRemoval = false;
    return &Level;
}

void UWorld::FlushLevelStreaming() {
    if (m_bTearingDown) return;
    // By index, since a level's script may ask for further levels.
    for (size_t Index = 0; Index < m_StreamingLevels.size(); ++Index) m_StreamingLevels[Index]->Update();
    // An entry leaves the list only when its removal was requested and its level is unloaded; one
    // that is merely unloaded stays and can be loaded again.
    std::erase_if(m_StreamingLevels, [](const ULevelStreaming* Level) {
        return Level->bIsRequestingUnloadAndRemoval && !Level->IsLevelLoaded();
    });
}
