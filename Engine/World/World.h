#pragma once

#include "World/Actor.h"
#include "World/URL.h"

class AGameMode;
class ALevelScriptActor;
class APlayerController;
class AWorldSettings;
class ULevelStreaming;
class UMap;
class UMaterialParameterCollection;
class UMaterialParameterCollectionInstance;

struct FActorSpawnParameters {
    AActor* Owner = nullptr;
    APawn* Instigator = nullptr;
    FName Name{};
    /// The persistent level when null.
    ULevel* Level = nullptr;
    /// Runs on the new actor before it is initialised and begins play.
    std::function<void(AActor&)> Prepare{};
};

/// The opened map with its sub-levels, and everything in them. The engine makes a new one for every map.
class UWorld : public UObject {
    DECLARE_CLASS(UWorld, UObject)
public:
    UWorld();
    ~UWorld() override;

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
    UGameInstance* GetGameInstance() const;
    AGameMode* GetAuthGameMode() const;
    template <class T>
    T* GetAuthGameMode() const {
        return Cast<T>(GetGameModeObject());
    }
    APlayerController* GetFirstPlayerController() const;
    AWorldSettings* GetWorldSettings() const;
    ULevel* GetPersistentLevel() const;
    /// The persistent level's script.
    ALevelScriptActor* GetLevelScriptActor() const;
    /// The map's name, without its folder.
    FString GetMapName() const;
    /// Runs on world time, stands still while paused, and dies with the world.
    FTimerManager& GetTimerManager() const { return *m_Timers; }

    /// In a world that has begun play, the actor has begun play on return. Null for a null or abstract class, for an
    /// actor that destroyed itself at once, and while the world is torn down.
    AActor* SpawnActor(TSubclassOf<AActor> ActorClass, const FVector& Location = {}, const FRotator& Rotation = {},
                       const FActorSpawnParameters& Parameters = {});
    template <class T>
    T* SpawnActor(TSubclassOf<AActor> ActorClass = T::StaticClass(), const FVector& Location = {},
                  const FRotator& Rotation = {}, const FActorSpawnParameters& Parameters = {}) {
        return Cast<T>(SpawnActor(ActorClass, Location, Rotation, Parameters));
    }
    /// A snapshot of the actors of the visible levels, each level's in creation order.
    template <class T = AActor>
    std::vector<T*> GetActors() const {
        std::vector<T*> Found;
        for (AActor* Actor : CollectActors()) {
            if (T* Match = Cast<T>(Actor)) Found.push_back(Match);
        }
        return Found;
    }
    template <class T>
    T* FindFirstActor() const {
        const std::vector<T*> Found = GetActors<T>();
        return Found.empty() ? nullptr : Found.front();
    }
    AActor* FindActor(FName ActorName) const;

    std::vector<ULevelStreaming*> GetStreamingLevels() const;
    /// The first sub-level whose path ends with the name, whatever the case; null for an empty name.
    ULevelStreaming* FindStreamingLevel(const FString& LevelName) const;
    /// Asks for the map at that path to be loaded as a sub-level, adding it only once. Null when there is no such map.
    ULevelStreaming* StreamLevel(const FString& PackagePath, bool bMakeVisible);
    /// Meets the sub-levels' requests now.
    void FlushLevelStreaming();

    /// This world's values of a collection, made on first use. Null for null.
    UMaterialParameterCollectionInstance* GetParameterCollectionInstance(UMaterialParameterCollection* Collection);
    const auto& GetParameterCollectionInstances() const { return m_ParameterCollections; }

    /// Dilated time; it stands still while paused.
    float GetTimeSeconds() const { return static_cast<float>(m_TimeSeconds); }
    float GetDeltaSeconds() const { return m_DeltaSeconds; }
    float GetRealTimeSeconds() const { return static_cast<float>(m_RealTimeSeconds); }
    bool IsPaused() const { return m_bPaused; }
    void SetPaused(bool bPaused) { m_bPaused = bPaused; }
    bool HasBegunPlay() const { return m_bHasBegunPlay; }
    bool IsTearingDown() const { return m_bTearingDown; }

    FURL URL;
    /// Set by the game while the world holds a fight.
    bool bIsCombatWorld = false;

private:
    friend class AGameMode;
    friend class UEngine;

    void Load(const UMap& Map, TSubclassOf<AGameMode> DefaultGameMode);
    void BeginPlay();
    void Tick(float RealDelta);
    void UpdateCamera(float DeltaTime);
    void TearDown(EEndPlayReason Reason);
    ULevelStreaming& FindOrAddStreamingLevel(const FString& PackagePath);
    std::vector<ULevel*> CollectLevels() const;
    std::vector<AActor*> CollectActors() const;
    UObject* GetGameModeObject() const;

    TObjectPtr<ULevel> m_PersistentLevel;
    std::vector<TObjectPtr<ULevelStreaming>> m_StreamingLevels;
    TObjectPtr<AGameMode> m_GameMode;
    TObjectPtr<APlayerController> m_PlayerController;
    TObjectPtr<AWorldSettings> m_Settings;
    std::vector<TObjectPtr<UMaterialParameterCollectionInstance>> m_ParameterCollections;
    std::unique_ptr<FTimerManager> m_Timers;
    double m_TimeSeconds = 0.0;
    double m_RealTimeSeconds = 0.0;
    float m_DeltaSeconds = 0.0f;
    bool m_bPaused = false;
    bool m_bHasBegunPlay = false;
    bool m_bTearingDown = false;
};
