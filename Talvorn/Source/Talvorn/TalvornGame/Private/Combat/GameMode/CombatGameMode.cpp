// The fight's life from the loading of its map to the first blow.

#include "Combat/GameMode/CombatGameMode.h"

#include "Analytics/Analytics.h"
#include "Animation/MatineeActor.h"
#include "App/PerformanceSystem.h"
#include "App/PersistentGameData.h"
#include "App/ScopedFPSTracker.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Combat/CombatCamera.h"
#include "Combat/CombatCharacterPower.h"
#include "Combat/CombatLine.h"
#include "Combat/FightHUD.h"
#include "Combat/Fighter/CombatCharacter.h"
#include "Combat/Hazards/HazardBase.h"
#include "Combat/Rendering/CombatPointLight.h"
#include "Combat/Rendering/CombatRenderingFX.h"
#include "Combat/Rendering/EnvironmentRenderSettings.h"
#include "Combat/TalvornLevelScriptActor.h"
#include "Effects/BuffComponent.h"
#include "FighterControl/PlayerCombatController.h"
#include "Object/StreamableManager.h"
#include "Profile/PlayerAccountManager.h"
#include "UI/UserWidget.h"
#include "World/Audio/AudioMix.h"
#include "World/Audio/Sound.h"
#include "World/Engine.h"
#include "World/Visual/Material.h"
#include "World/Visual/Particles.h"
#include "World/World.h"

namespace {

/// A Debug fight has no server to work out its fighters, so they are worked out here from the game data.
void RebuildFromBaseStats(std::vector<FCharacterDefinition>& Definitions, const UCharacterLibrary& Library) {
    // Stats are replaced with values from the base row, not added to, and Level and StarRating are
    // left as they were. Running this again on the same definitions therefore gives the same
    // result.
    for (FCharacterDefinition& Fighter : Definitions) {
        const FCharacterBaseStats& Row = Library.GetCharacterBaseStats(Fighter.CharacterType);
        // A star rating of 0 means none was chosen, so the row's starting level is used. The
        // definition itself keeps its 0.
        const int32 Stars = Fighter.StarRating != 0 ? Fighter.StarRating : Row.StartingStarLevel;
        Fighter.Health = Library.CalculateHealth(Row, Fighter.Level, Stars);
        Fighter.Attack = Library.CalculateAttack(Row, Fighter.Level, Stars);
        Fighter.HealthRegenRate = Row.HealthRegenRate;
        Fighter.CriticalHitChance = Row.CriticalHitPct;
        Fighter.CritMultiplier = Row.CritMultiplier;
        Fighter.CritResistance = Row.CritResistance;
        Fighter.LethalAttackChance = Row.LethalAttackPct;
        Fighter.LethalAttackMultiplier = Row.LethalAttackMultiplier;
        Fighter.LethalAttackResistance = Row.LethalAttackResistance;
        Fighter.StunResistance = Row.StunResistance;
        Fighter.FastAttackChance = Row.FastAttackPct;
        Fighter.NumFastAttackHits = Row.NumFastAttackHits;
        Fighter.NormalAttackBlockReduction = Row.NormalAttackBlockReduction;
        Fighter.NormalAttackPerfectBlockReduction = Row.NormalAttackPerfectBlockReduction;
        Fighter.SpecialAttackBlockReduction = Row.SpecialAttackBlockReduction;
        Fighter.SpecialAttackPerfectBlockReduction = Row.SpecialAttackPerfectBlockReduction;
        Fighter.Defense = Row.Defense;
        Fighter.CharacterTags = Row.CharacterTags;
        Fighter.CharacterClass = Row.Class;
        Fighter.BaseCharacterType = Row.BaseCharacterType;
        Fighter.CharacterTier = Row.CharacterTier;
        Fighter.MaxConsecutiveSwipes = Row.MaxConsecutiveSwipes;
        Fighter.MaxNumberOfCombosAfterSwipe = Row.MaxNumberOfCombosAfterSwipe;
    }
    // Skills are resolved for the whole team at once, after the loop has filled in the stats, tags
    // and classes of its fighters.
    Library.ResolveCharacterSkills(Definitions);
}

}  // namespace

REFLECT(ACombatGameMode) {
    CONFIG("Game");
    FIELDS(UMGHUDClass, UMGHUDClass_Grip, UMGHUDClass_Thumb, CharacterMaterials, CombatSounds, CombatFX,
           LevelSpecificEffects, LevelSpecificSounds, CharacterBlueprintPath, ClashLevelName);
    FIELDS(RenderingFX, EnvironmentRenderSettings, CombatLight);
    FIELDS(CurrentPlayerController, CurrentCombatLine, FPSTracker, PlayerTeamSpawnedHazards, AITeamSpawnedHazards,
           ActivePlayers, AllPlayers, ReplacementPlayers, ActiveAI, AllAI, ReplacementAI, CurrentPlayerCharacter,
           PreviousPlayerCharacter, CurrentAICharacter, DelayedAssistPlayerSwapPawn, DelayedAssistAISwapPawn,
           PlayerUniversalPower, AIUniversalPower, bCombatStarted, bPlayerWon, bSuperCinematicPlaying);

    FUNCTIONS(StartCombat, PauseCombat, GetIsCombatPaused, OnPauseMenuClosed, ToggleAutoPlay, IsCombatOver,
              IsLastActive, SetAllCharactersTimeDilation, SetAllPlayerCharactersTimeDilation,
              SetAllAICharactersTimeDilation, SetTemporarilyAllCharactersTimeDilation, RemoveAllCharactersTimeDilation,
              GetCurrentPlayerCharacter, GetCurrentAICharacter, GetActivePlayerCharacters, GetActiveAICharacters,
              GetAllPlayerCharacters, GetAllAICharacters, GetStarCount);
    FUNCTIONS(GetCurrentPower, SetCurrentPower, GetCurrentPowerPercentage, AddPower, AddUnalteredPower, UsePower,
              UsePowerForSpecial, HasEnoughPowerForSpecial, SpecialsOnCooldown, AddPassivePowerGenModifier,
              AddGearPowerGenModifier, AddCombatEffectPowerGenModifier, AddFightModifierPowerGenModifier,
              AddLeaguePerkPowerGenModifier, AddPowerGenModifierFromSource);
    FUNCTIONS(SetTutorialMode, EndTutorialFight, SetGodMode, Resurrect, ToggleHUD, GetCombatFX, GetCombatSound,
              GetLevelSpecificEffect, GetLevelSpecificSound, GetRenderFX, AddTeamPassiveBuff,
              AddPassiveBuffToEnemyTeam);
}

ACombatGameMode::ACombatGameMode() {
    DefaultPawnClass = ACombatCharacter::StaticClass();
    PlayerControllerClass = APlayerCombatController::StaticClass();
    // The HUD class is looked up by name and may not be found, which is why
    // HandleStartingNewPlayer checks it before use.
    UMGHUDClass = FindClass("UUMGHUD");
}

// Gives null without a context or a world, so callers have to check the result.
ACombatGameMode* ACombatGameMode::Get(const UObject* WorldContext) {
    const UWorld* World = WorldContext ? WorldContext->GetWorld() : nullptr;
    return World ? World->GetAuthGameMode<ACombatGameMode>() : nullptr;
}

const FCharacterTypeDefinition* ACombatGameMode::FindCharacterRow(FName CharacterType) {
    const UCharacterLibrary* Library = UTalvornGameInstance::Get()->m_CharacterLibrary;
    // Null without a library. GetBlueprintOf handles a null row, and a new caller has to decide
    // what a null row means for it.
    return Library ? Library->FindCharacterTypeDefinition(CharacterType) : nullptr;
}

// ---- Loading

void ACombatGameMode::InitGame() {
    Super::InitGame();
    GEngine->OverrideMaxTickRate = 0.0f;
    GetWorld()->bIsCombatWorld = true;

    // RenderingFX has to exist before the fight's loading begins below, because
    // LoadCharacterBlueprints uses it to preload the fighters' materials, and a Debug fight may
    // get there within this same call.
    RenderingFX = NewObject<UCombatRenderingFX>(this);
    RenderingFX->PreloadMaterialList("/Game/MaterialLibrary/PreloadLists/CommonMaterials");
    RenderingFX->SetCollectionInstance(GetWorld()->GetParameterCollectionInstance(GlobalMaterialParameterCollection));
    FPSTracker = NewObject<UScopedFPSTracker>(this);
    FPSTracker->StartTracking("dev.combat.fps", GetWorld());

    PlayerUniversalPower = CreatePower(true);
    AIUniversalPower = CreatePower(false);
    // A Debug fight must first be online and have its stats rebuilt, and then reaches
    // LoadCharacterBlueprints through OnDebugFightReady. Other modes take their definitions as
    // they are and load at once.
    UPersistentGameData::Get().GetGameModeType() == EGameModeType::Debug ? PrepareDebugFight()
                                                                         : LoadCharacterBlueprints();

    if (ATalvornLevelScriptActor* LevelScript = ATalvornLevelScriptActor::Get(this)) {
        LevelScript->Initialize();
        LevelScript->LoadStreamingLevels();
    }
}

// Goes straight on when the game is already online. Otherwise it subscribes and waits, and
// OnDebugFightReady carries on from there.
void ACombatGameMode::PrepareDebugFight() {
    UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    if (Game.IsOnlineReady()) return OnDebugFightReady();

    OnlineReadyHandle = Game.m_OnOnlineReady.Add(this, &ACombatGameMode::OnDebugFightReady);
    // If the game data had been loaded before this fight began to wait, the login is started from
    // here. The handle must be stored first, since OnGameInstanceReady takes a valid handle as the
    // sign that a Debug fight is waiting.
    if (Game.IsOnlineGameDataLoaded()) OnGameInstanceReady();
}

void ACombatGameMode::OnGameInstanceReady() {
    // No boot menu has run, so a Debug fight has to log in by itself.
    UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    // Without a valid handle no Debug fight is waiting, so other modes never log in from here. An
    // existing profile also prevents a second login.
    if (OnlineReadyHandle.IsValid() && !Game.GetPlayerProfile()) Game.m_PlayerAccountManager->LoginWithThisDevice();
}

void ACombatGameMode::OnDebugFightReady() {
    UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    // The exchange empties the stored handle as it unsubscribes, so the fight is prepared once and
    // OnGameInstanceReady no longer sees a waiting fight. When PrepareDebugFight calls directly,
    // the handle was never set.
    Game.m_OnOnlineReady.Remove(std::exchange(OnlineReadyHandle, {}));
    // The online signal can arrive while the map is being left, when loading fighters would serve
    // no purpose.
    if (GetWorld()->IsTearingDown()) return;

    // Both teams are rebuilt before the load, as the definitions are what the fight is set up
    // from.
    RebuildFromBaseStats(UPersistentGameData::Get().CurrentPlayerCharDefinitions, *Game.m_CharacterLibrary);
    RebuildFromBaseStats(UPersistentGameData::Get().CurrentAICharDefinitions, *Game.m_CharacterLibrary);
    LoadCharacterBlueprints();
}

TAssetSubclassOf<ACombatCharacter> ACombatGameMode::GetBlueprintOf(const FCharacterDefinition& Definition) const {
    const FCharacterTypeDefinition* Row = FindCharacterRow(Definition.CharacterType);
    // The path is CharacterBlueprintPath, a slash and the blueprint name from the row. A type
    // without a row gets no such path.
    return Row ? fmt::format("{}/{}", CharacterBlueprintPath, Row->CharacterBluePrintName) : "";
}

void ACombatGameMode::LoadCharacterBlueprints() {
    const UPersistentGameData& Fight = UPersistentGameData::Get();
    // Both teams go into one request, so OnCharacterBlueprintsLoaded handles them together and the
    // match can't start with one side ready.
    std::vector<FStringAssetReference> Blueprints;
    for (const auto* Team : {&Fight.CurrentPlayerCharDefinitions, &Fight.CurrentAICharDefinitions}) {
        for (const FCharacterDefinition& Definition : *Team) {
            Blueprints.push_back(GetBlueprintOf(Definition));
            // The type name appears twice in the path: a type called Abc looks for
            // Abc/Abc_LIST_GAME under MaterialLists.
            RenderingFX->PreloadMaterialList(
                fmt::format("/Game/EXPORTED/Characters/MaterialLists/{0}/{0}_LIST_GAME", Definition.CharacterType));
        }
    }
    FStreamableManager::RequestAsyncLoad(Blueprints, {this, &ACombatGameMode::OnCharacterBlueprintsLoaded});
}

// Changes the team it is given: fighters whose class can't be loaded are erased from it. The
// returned classes and the remaining definitions thus match index by index. If B fails in a team
// of A, B and C, both lists hold A and C.
std::vector<TSubclassOf<ACombatCharacter>> ACombatGameMode::ResolveClasses(
    std::vector<FCharacterDefinition>& Team) const {
    std::vector<TSubclassOf<ACombatCharacter>> Classes;
    std::erase_if(Team, [&](const FCharacterDefinition& Definition) {
        // The comma expression stores the class and then yields false, which tells erase_if to
        // keep this definition.
        if (const auto Class = GetBlueprintOf(Definition).LoadSynchronous()) return Classes.push_back(Class), false;
        LogError("{} has no blueprint, and sits this fight out", Definition.CharacterType);
        return true;
    });
    return Classes;
}

void ACombatGameMode::OnCharacterBlueprintsLoaded() {
    // This edits the definitions in the persistent game data, so later readers also see the team
    // without the dropped fighters. NumPlayerCharacters is counted afterwards for that reason.
    PlayerBluePrintClasses = ResolveClasses(UPersistentGameData::Get().CurrentPlayerCharDefinitions);
    AIBluePrintClasses = ResolveClasses(UPersistentGameData::Get().CurrentAICharDefinitions);
    NumPlayerCharacters = int32(PlayerBluePrintClasses.size());
    CurrentCombatLine = GetWorld()->FindFirstActor<ACombatLine>();
    // If either side is empty or the map has no combat line, the method stops before setting
    // bReadyToStartMatch or starting the match.
    if (PlayerBluePrintClasses.empty() || AIBluePrintClasses.empty() || !CurrentCombatLine) {
        return LogError("A fight needs a fighter on each side, and a combat line");
    }

    bReadyToStartMatch = true;
    // Loading may end before the match state has reached WaitingToStart. In that case just the
    // flag is left behind, and the match isn't started from here.
    if (GetMatchState() == EMatchState::WaitingToStart) StartMatch();
}

// ---- Starting

void ACombatGameMode::HandleStartingNewPlayer(APlayerController* NewPlayer) {
    // Null if the player's controller is of another class. OnIntroFinished uses this pointer
    // without a check, so it must be set by then.
    CurrentPlayerController = Cast<APlayerCombatController>(NewPlayer);
    if (CurrentPlayerController && UMGHUDClass) CurrentPlayerController->ClientSetUMGHUD(UMGHUDClass);
    Super::HandleStartingNewPlayer(NewPlayer);
}

void ACombatGameMode::RecordLoadTimespan(int32 TimerIndex) {
    const double Seconds = UPerformanceSystem::StopLoadTimer(TimerIndex);
    // A timer with no positive time has nothing to report, and without an analytics provider the
    // time is dropped. The timer has been stopped in both cases.
    if (Seconds <= 0.0) return;
    const std::shared_ptr<IAnalyticsProvider> Provider = FAnalytics::Get().GetDefaultConfiguredProvider();
    if (!Provider) return;
    Provider->RecordEvent("dev.timespan", {{"device", UPerformanceSystem::GetIOSDeviceProfileName()},
                                           {"timespan_type", UPerformanceSystem::GetLoadTimerNames().at(TimerIndex)},
                                           {"timespan_length", AnalyticsFloatText(static_cast<float>(Seconds))}});
}

void ACombatGameMode::HandleMatchHasStarted() {
    // The level script prepares itself for the match before the base class handles the start.
    if (ATalvornLevelScriptActor* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->InitializeMatch();
    Super::HandleMatchHasStarted();
}

void ACombatGameMode::StartMatch() {
    // Makes repeated calls harmless, so the load time isn't reported twice and the intro isn't
    // started again.
    if (HasMatchStarted()) return;
    Super::StartMatch();
    RecordLoadTimespan(LoadTimer::Combat);

    // Relies on CurrentAICharacter being set once the base class has started the match. The intro
    // belongs to the opponent's type. When its level can be shown, this method returns without
    // calling OnIntroFinished or ending the loading screen.
    if (ShowLevel(FindCharacterRow(CurrentAICharacter->CharacterType)->AIIntroLevelName)) {
        if (ATalvornLevelScriptActor* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->StartIntroMusic();
        return;
    }
    // With no intro, its ending is run at once with a null matinee, so both routes share the same
    // setup. The loading screen goes away after the fighters are placed and the HUD is started.
    OnIntroFinished(nullptr);
    UTalvornGameInstance::Get()->EndLoadingScreen();
}

bool ACombatGameMode::HasLevel(FName LevelName) const {
    // An unset name is ruled out before the world is searched.
    return !LevelName.IsNone() && GetWorld()->FindStreamingLevel(LevelName.ToString());
}

bool ACombatGameMode::ShowLevel(FName LevelName) {
    // False either when the map has no such level or when the change of state fails; StartMatch
    // treats both as having no intro.
    return HasLevel(LevelName) && ABaseGameCharacter::SetStreamingLevelState(this, LevelName, true, true);
}

void ACombatGameMode::OnIntroFinished(AMatineeActor* IntroMatinee) {
    CurrentPlayerController->SetControlledCharacter(CurrentPlayerCharacter);
    // The matinee is null when no intro was played. Otherwise both fighters are taken out of its
    // groups before the intro level is hidden and they are placed for the fight.
    if (IntroMatinee) {
        IntroMatinee->RemoveActorFromGroup("AttackingCharacter", CurrentAICharacter);
        IntroMatinee->RemoveActorFromGroup("VictimCharacter", CurrentPlayerCharacter);
    }
    const FName IntroLevel = FindCharacterRow(CurrentAICharacter->CharacterType)->AIIntroLevelName;
    if (HasLevel(IntroLevel)) ABaseGameCharacter::SetStreamingLevelState(this, IntroLevel, false, false);

    // These are the two fighters who begin in the ring. The script callback further down goes to
    // all active fighters of both teams instead.
    for (ACombatCharacter* Fighter : {CurrentPlayerCharacter.Get(), CurrentAICharacter.Get()}) {
        Fighter->SetHiddenWithProps(false);
        Fighter->SetCombatActive(true);
        Fighter->PlayIdleLoop(0.0f);
    }
    // Placed after the intro has let go of the fighters, at the distance stored for this fight.
    CurrentCombatLine->ResetActorPositions(CurrentPlayerCharacter, CurrentAICharacter,
                                           UPersistentGameData::Get().FightDistance);
    for (ACombatCharacter* Fighter : Both(ActiveAI, ActivePlayers)) Fighter->ScriptOnIntroFinished();
    if (ACombatCamera* Camera = CurrentPlayerCharacter->GetCombatCamera()) Camera->BeginFightCamera();
    // The actors used for preloading materials have done their work once the fighters are on show.
    RenderingFX->DestroyPreloadActors();
    ShowFightStart();
}

void ACombatGameMode::ShowFightStart() {
    // This tutorial fight shows the HUD and starts combat immediately. In other fights the HUD is
    // told to begin, and StartCombat isn't called from here. The level music starts either way.
    if (TutorialMode == ECombatTutorialMode::PreFight1) {
        GetFightHUD()->ShowHUD();
        StartCombat();
    } else {
        GetFightHUD()->BeginFight();
    }
    if (ATalvornLevelScriptActor* LevelScript = ATalvornLevelScriptActor::Get(this)) LevelScript->StartLevelMusic();
}

// ---- Leaving

void ACombatGameMode::StartToLeaveMap() {
    Super::StartToLeaveMap();
    GetAudioMix().bPaused = false;  // The fight may be left from its pause menu.
    UPersistentGameData& Fight = UPersistentGameData::Get();
    Fight.ClearFightModifiers();
    // Fight modifiers are dropped in all modes, but Tutorial and Debug keep their fighters. A
    // Debug fight reads those definitions again in OnDebugFightReady, so clearing them would leave
    // the next one without teams.
    if (Fight.GetGameModeType() != EGameModeType::Tutorial && Fight.GetGameModeType() != EGameModeType::Debug) {
        Fight.ClearCharacterDefinitions();
    }
}
