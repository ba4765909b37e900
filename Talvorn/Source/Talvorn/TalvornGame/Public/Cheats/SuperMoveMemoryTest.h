#pragma once

#include "App/BaseGameMode.h"
#include "Catalogue/CharacterLibrary.h"
#include "World/LevelScriptActor.h"

class UCollectionMenuData;
class UTexture2D;

/// The game mode of the memory-test map, which holds what its level script hands it.
class AMemTestGameMode : public ABaseGameMode {
    DECLARE_CLASS(AMemTestGameMode, ABaseGameMode)
public:
    TObjectPtr<AActor> spawnPoint;
    TObjectPtr<UTexture2D> levelGradient;
};

/// For developers: streams in each distinct super level of the character library alone, measures how much the
/// process's resident memory grows, unloads everything again, and at the end names the supers over the budget. The
/// results come as information boxes, which a run without a window logs.
class ASuperMoveMemoryTestLeveScriptActor : public ALevelScriptActor {
    DECLARE_CLASS(ASuperMoveMemoryTestLeveScriptActor, ALevelScriptActor)
public:
    static constexpr double BudgetMB = 15.0;
    static constexpr int32 FramesAfterCollection = 150;
    static constexpr int32 FramesBetweenSteps = 10;
    /// A name this short, "None" among them, names no level.
    static constexpr size_t MaxNamelessLength = 5;

    void SetLevelGradientAndSpawnPoint(UTexture2D* gradient, AActor* spawnPoint);
    /// Takes the next definition whose super level has not been measured; false when none is left.
    bool NextCharacter();
    void LoadCurrentCharSuper();
    void LogMemoryDelta();
    void UnloadAllStreamingLevels();
    void LogAll();

    /// The super levels measured so far, each with 1.
    std::map<FString, int32> outputSupers;
    TObjectPtr<AActor> currentActor;
    TObjectPtr<UCollectionMenuData> collectionData;

    /// "Name (growth MB)" lines, one for each super over the budget.
    const FString& GetHeavyList() const { return m_HeavyList; }
    const FCharacterTypeDefinition& GetCurrentDefinition() const { return m_Current; }
    /// The final report has been shown.
    bool IsFinished() const { return m_bFinished; }

protected:
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

private:
    void Step();
    double ReadMemoryMB() const;
    const std::vector<FCharacterTypeDefinition>& GetDefinitions() const;

    FCharacterTypeDefinition m_Current;
    size_t m_NextIndex = 0;
    double m_BaselineMB = 0;
    FString m_HeavyList;
    int32 m_StepCounter = 0;
    bool m_bCollected = false;
    bool m_bLoadPending = true;
    bool m_bIntroShown = false;
    bool m_bFinished = false;
};
