/*
 * Measures how much memory each distinct super move level adds, one at a time, and lists those
 * above the budget. Tick counts down frames and calls Step, which first collects garbage once,
 * then alternates between loading a level and measuring and unloading it. The order matters: the
 * baseline is read just before the load and the growth just before the unload. NextCharacter moves
 * through the character library, and when it finds nothing more, LogAll shows the result and the
 * counter is not set again.
 */
#include "Cheats/SuperMoveMemoryTest.h"

#include "App/PerformanceSystem.h"
#include "App/TalvornGameInstance.h"
#include "Combat/Fighter/BaseGameCharacter.h"
#include "Core/Application.h"
#include "OnlineData/CollectionMenuData.h"
#include "UI/Texture.h"
#include "World/Engine.h"
#include "World/LevelStreaming.h"
#include "World/World.h"

REFLECT(AMemTestGameMode) {
    FIELDS(spawnPoint, levelGradient);
}

REFLECT(ASuperMoveMemoryTestLeveScriptActor) {
    FIELDS(outputSupers, currentActor, collectionData);
    FUNCTIONS(SetLevelGradientAndSpawnPoint, NextCharacter, LoadCurrentCharSuper, LogMemoryDelta,
              UnloadAllStreamingLevels, LogAll, GetHeavyList, IsFinished);
}

namespace {

constexpr const char* IntroCaption = "Super Mem Tester";
constexpr const char* IntroText =
    "This tool loads each super move in isolation. If assets are shared between supers, they will contribute to the "
    "memory usage of every super tested here, despite only being loaded once in combat. Remember that these numbers "
    "will change depending on your device profile.";

// The results appear in the platform's information box; the methods named Log here report through
// this and write to no log file.
void Inform(const FString& Caption, const FString& Text) {
    GetPlatformServices().ShowInformation(Caption, Text);
}

}  // namespace

const std::vector<FCharacterTypeDefinition>& ASuperMoveMemoryTestLeveScriptActor::GetDefinitions() const {
    // An empty list that outlives the call, so a reference can be returned even without a world,
    // game instance or library. Callers then simply find no characters.
    static const std::vector<FCharacterTypeDefinition> None;
    const UWorld* World = GetWorld();
    const auto* Game = World ? Cast<UTalvornGameInstance>(World->GetGameInstance()) : nullptr;
    return Game && Game->m_CharacterLibrary ? Game->m_CharacterLibrary->Characters : None;
}

double ASuperMoveMemoryTestLeveScriptActor::ReadMemoryMB() const {
    return UPerformanceSystem::GetUsedMemoryMB();
}

void ASuperMoveMemoryTestLeveScriptActor::BeginPlay() {
    m_HeavyList.clear();
    if (auto* Game = Cast<UTalvornGameInstance>(GetWorld()->GetGameInstance())) Game->EndLoadingScreen();
    m_StepCounter = FramesBetweenSteps;
    m_bCollected = false;
    m_bLoadPending = true;
    Super::BeginPlay();
}

void ASuperMoveMemoryTestLeveScriptActor::Tick(float DeltaSeconds) {
    // The old value is compared before the decrement, so a counter of 2 runs Step on the third
    // tick. Step starts with the counter at -1 and has to set it again for another step to follow.
    if (m_StepCounter-- == 0) Step();
    Super::Tick(DeltaSeconds);
}

void ASuperMoveMemoryTestLeveScriptActor::Step() {
    if (!m_bCollected) {
        GEngine->ForceGarbageCollection();
        // The wait gives the forced collection time to run before the first baseline is read;
        // otherwise memory freed late would distort the first result. This branch runs once, as
        // later collections come from UnloadAllStreamingLevels.
        m_StepCounter = FramesAfterCollection;
        m_bCollected = true;
    } else if (m_bLoadPending) {
        // The exchange returns the former value, so this block runs only the first time. It also
        // picks the first character; later ones are picked after the previous level has been
        // unloaded.
        if (!std::exchange(m_bIntroShown, true)) {
            Inform(IntroCaption, IntroText);
            NextCharacter();
        }
        LoadCurrentCharSuper();
        m_StepCounter = FramesBetweenSteps;
        m_bLoadPending = false;
    } else {
        LogMemoryDelta();
        UnloadAllStreamingLevels();
        if (NextCharacter()) {
            m_bLoadPending = true;
            m_StepCounter = FramesBetweenSteps;
        } else {
            // The counter stays below zero: nothing more runs.
            LogAll();
        }
    }
}

void ASuperMoveMemoryTestLeveScriptActor::SetLevelGradientAndSpawnPoint(UTexture2D* gradient, AActor* spawnPoint) {
    // The values are kept on the game mode, so under a game mode of another class the call has no
    // effect.
    if (auto* Mode = Cast<AMemTestGameMode>(GetWorld()->GetAuthGameMode())) {
        Mode->levelGradient = gradient;
        Mode->spawnPoint = spawnPoint;
    }
}

bool ASuperMoveMemoryTestLeveScriptActor::NextCharacter() {
    const std::vector<FCharacterTypeDefinition>& Definitions = GetDefinitions();
    // Every entry is looked at, the last one too, and a level is measured only once.
    while (m_NextIndex < Definitions.size()) {
        // The index moves on before the level is checked, so a skipped entry is not visited again.
        // For levels A, B, A the first two are chosen and the third is passed over, which means
        // that a shared level is reported under the first character using it.
        const FCharacterTypeDefinition& Candidate = Definitions[m_NextIndex++];
        const FString Level = Candidate.SuperLevelName.ToString();
        if (outputSupers.contains(Level)) continue;
        m_Current = Candidate;
        outputSupers[Level] = 1;
        return true;
    }
    return false;
}

void ASuperMoveMemoryTestLeveScriptActor::LoadCurrentCharSuper() {
    // Read before the early return, so that a character without a level is compared with a fresh
    // baseline and not with the one left by the previous character.
    m_BaselineMB = ReadMemoryMB();
    if (m_Current.SuperLevelName.ToString().size() <= MaxNamelessLength) return;
    ABaseGameCharacter::LoadSuperMap(this, m_Current.SuperLevelName);
    UWorld* World = GetWorld();
    // The flags only state what is wanted; the flush after the loop carries it out at once, so the
    // whole load falls between the baseline and the later measurement.
    for (ULevelStreaming* Level : World->GetStreamingLevels()) Level->bShouldBeLoaded = Level->bShouldBeVisible = true;
    World->FlushLevelStreaming();
}

void ASuperMoveMemoryTestLeveScriptActor::LogMemoryDelta() {
    const auto Growth = static_cast<float>(ReadMemoryMB() - m_BaselineMB);
    const FString Name = m_Current.CharacterType.ToString();
    // Only growth strictly above the budget is listed; a level that meets it exactly is not. The
    // number prints with six decimals, so 12.5 appears as 12.500000.
    if (Growth > BudgetMB) m_HeavyList += fmt::format("{} ({:f} MB)\n", Name, Growth);
    Inform("Info", fmt::format("{} Super: {:f} (+/- 1 MB) \t \n?", Name, Growth));
}

void ASuperMoveMemoryTestLeveScriptActor::UnloadAllStreamingLevels() {
    UWorld* World = GetWorld();
    for (ULevelStreaming* Level : World->GetStreamingLevels()) {
        Level->bShouldBeLoaded = Level->bShouldBeVisible = false;
        Level->bIsRequestingUnloadAndRemoval = true;
    }
    World->FlushLevelStreaming();
    // At the end of this frame, since the world is still ticking what it holds.
    GEngine->ForceGarbageCollection();
}

void ASuperMoveMemoryTestLeveScriptActor::LogAll() {
    m_bFinished = true;
    if (m_HeavyList.empty())
        Inform("All Supers Within Budget", "Hurray");
    else
        Inform("Memory Heavy Supers:", m_HeavyList);
}
