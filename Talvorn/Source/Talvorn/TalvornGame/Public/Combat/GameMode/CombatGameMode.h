#pragma once

#include "App/BaseGameMode.h"
#include "Combat/CharacterDefinition.h"
#include "Combat/CombatDamageEvent.h"

class ABaseGameCharacter;
class ACombatLine;
class ACombatPointLight;
class AEnvironmentRenderSettings;
class AHazardBase;
class AMatineeActor;
class APlayerCombatController;
class UBuffComponent;
class UCombatCharacterPower;
class UCombatCharacterPowerGenModifier;
class UCombatRenderingFX;
class UMaterialInterface;
class UScopedFPSTracker;
class USoundCue;
class IFightHUD;
class IFightMenus;
class UUserWidget;
struct FCharacterTypeDefinition;
struct FGlobalGameData;

/// The rules of a fight: it spawns the two teams that the persistent game data describes, keeps their power, carries
/// out their swaps, and decides and reports the result. A side is a bool, true for the player's team.
class ACombatGameMode : public ABaseGameMode {
    DECLARE_CLASS(ACombatGameMode, ABaseGameMode)
public:
    using FBuffList = std::vector<TObjectPtr<UBuffComponent>>;

    ACombatGameMode();

    /// The fight that the object is in, or null.
    static ACombatGameMode* Get(const UObject* WorldContext);
    /// The downloaded tuning, which is there before any fight starts.
    static const FGlobalGameData& GetGameData();
    /// Stops that load timer and records its length, when it was running.
    static void RecordLoadTimespan(int32 TimerIndex);

    // ---- The map's life, in order

    void InitGame() override;
    void OnGameInstanceReady() override;
    void HandleStartingNewPlayer(APlayerController* NewPlayer) override;
    bool ReadyToStartMatch() override { return bReadyToStartMatch; }
    void StartMatch() override;
    void HandleMatchHasStarted() override;
    void RestartPlayer(AController* NewPlayer) override;
    void Tick(float DeltaSeconds) override;
    void StartToLeaveMap() override;

    // ---- Set-up

    void SetupPlayerCharacter(const FCharacterDefinition& Definition, ACombatCharacter* Fighter);
    void SetupAICharacter(const FCharacterDefinition& Definition, ACombatCharacter* Fighter);
    /// Null stands for a fight without an intro.
    void OnIntroFinished(AMatineeActor* IntroMatinee);
    void ShowFightStart();

    // ---- Teams

    /// The fighter in the ring.
    ACombatCharacter* GetActivePlayerCharacter() const { return CurrentPlayerCharacter; }
    ACombatCharacter* GetActiveAICharacter() const { return CurrentAICharacter; }
    ACombatCharacter* GetActiveCharacter(bool IsPlayer) const {
        return IsPlayer ? GetActivePlayerCharacter() : GetActiveAICharacter();
    }
    /// The fighter in the ring, or the one that it stands in for.
    ACombatCharacter* GetCurrentPlayerCharacter() const;
    ACombatCharacter* GetCurrentAICharacter() const;
    /// The side's fighters in play. Copy the list before a loop that may knock one out.
    const FFighterList& GetTeamList(bool IsPlayer) const { return IsPlayer ? ActivePlayers : ActiveAI; }
    FFighterList GetActivePlayerCharacters() const { return ActivePlayers; }
    FFighterList GetActiveAICharacters() const { return ActiveAI; }
    FFighterList GetAllPlayerCharacters() const { return AllPlayers; }
    FFighterList GetAllAICharacters() const { return AllAI; }
    /// The fighter's teammates in play, without the fighter itself.
    FFighterList GetTeamOf(const ACombatCharacter* Fighter) const;
    bool IsLastActive(const ACombatCharacter* inCharacter) const;
    /// The strongest of the side's fighters in play whose first special is ready.
    ACombatCharacter* GetBestSpecialReadyCharacter(bool IsPlayer) const;

    // ---- The running fight

    void StartCombat();
    void PauseCombat(bool setPaused) { bIsCombatPaused = setPaused; }
    bool GetIsCombatPaused() const { return bIsCombatPaused; }
    void OpenPauseMenu();
    void OnPauseMenuClosed();
    /// Returns whether auto play is on now.
    bool ToggleAutoPlay();
    void SetAllCharactersTimeDilation(float InTimeDilation);
    void SetAllPlayerCharactersTimeDilation(float InTimeDilation);
    void SetAllAICharactersTimeDilation(float InTimeDilation);
    /// For one tick.
    void SetTemporarilyAllCharactersTimeDilation(float InTimeDilation);
    /// There for scripts to pair with the above, which ends by itself.
    void RemoveAllCharactersTimeDilation(float /*InTimeDilation*/) {}
    /// Starts the count-down, and shows it.
    void StartFightTimer(float Seconds);
    /// From now on the player is swapped by force, each time after a span drawn from this range.
    void StartAutoSwap(float MinTime, float MaxTime);
    /// False when the fight has no such level.
    bool StartSuperMoveLevel(FName LevelName, bool bIsPlayerSuper);

    // ---- The end

    bool IsCombatOver() const { return bCombatOver; }
    /// Takes a knocked-out fighter out of play, or decides the fight against its side.
    void CheckForEndOfCombat(ACombatCharacter* KnockedOut);
    /// Does nothing once the fight is decided.
    void EndCombat(bool bInPlayerWon);
    /// The loser is down for good.
    void OnFightEndStateReached();
    void ShowCombatResults();
    /// Shows the victory or defeat banner, whose end calls ShowMatchResultsPopup.
    void ShowMatchResults();
    void ShowMatchResultsPopup();
    void OnMatchResultsClosed();
    /// Three, less one for each of the player's fighters who is out of play.
    int32 GetStarCount() const;
    FMatchSummary BuildMatchSummary() const;

    // ---- Power, in bars. Whatever changes it keeps it within the meter, and returns the new value.

    UCombatCharacterPower* GetPower(bool IsPlayer) const { return IsPlayer ? PlayerUniversalPower : AIUniversalPower; }
    float GetCurrentPower(bool IsPlayer) const;
    float SetCurrentPower(bool IsPlayer, float NewPowerValue);
    float GetCurrentPowerPercentage(bool IsPlayer) const;
    float AddPower(bool IsPlayer, float PowerDelta);
    float AddUnalteredPower(bool IsPlayer, float PowerDelta);
    /// Spending also restarts the side's special cooldown.
    float UsePower(bool IsPlayer, float PowerDelta);
    float UsePowerForSpecial(bool IsPlayer, float PowerCost);
    bool HasEnoughPowerForSpecial(bool IsPlayer, float PowerCost) const;
    bool SpecialsOnCooldown(bool IsPlayer) const;

    UCombatCharacterPowerGenModifier* AddPassivePowerGenModifier(bool IsPlayer, float Duration, float PowerModifier,
                                                                 ACombatCharacter* PassiveInstigator);
    UCombatCharacterPowerGenModifier* AddGearPowerGenModifier(bool IsPlayer, float Duration, float PowerModifier,
                                                              ACombatCharacter* GearOwner, FName GearID);
    UCombatCharacterPowerGenModifier* AddCombatEffectPowerGenModifier(bool IsPlayer, float Duration,
                                                                      float PowerModifier,
                                                                      ACombatCharacter* CombatEffectInstigator,
                                                                      int32 CombatEffectBuffType);
    UCombatCharacterPowerGenModifier* AddFightModifierPowerGenModifier(bool IsPlayer, float Duration,
                                                                       float PowerModifier);
    UCombatCharacterPowerGenModifier* AddLeaguePerkPowerGenModifier(bool IsPlayer, float PowerModifier);
    UCombatCharacterPowerGenModifier* AddPowerGenModifierFromSource(
        const FGameModifierSourceDescription& InSourceDescription, bool InIsPlayer, float InDuration,
        float InPowerModifier, bool InIsInfinite);

    int32 IncrementComboCounter(bool IsPlayer);
    void ResetComboCounter(bool IsPlayer);
    /// Turns the side's combo into a damage factor for the special that is starting.
    float ConsumePowerEscalationScale(bool IsPlayer);

    // ---- Swaps and knock-outs

    bool CanSwapCharacter(const ACombatCharacter* Fighter, bool bForced) const;
    /// Without an incoming fighter it picks one. With bKeepPosition that one stays where the outgoing fighter stood.
    bool SwapCharacter(ACombatCharacter* Outgoing, ACombatCharacter* Incoming, bool bForced, bool bTagAttack = false,
                       bool bKeepPosition = false);
    /// Puts the incoming fighter into play first, if it is not.
    bool SwapInCharacter(ACombatCharacter* Outgoing, ACombatCharacter* Incoming);
    bool PerformSwap(ACombatCharacter* Outgoing, ACombatCharacter* Incoming, bool bForced, bool bTagAttack,
                     bool IsPlayer, bool bKeepPosition);
    /// Ends the fighter's assist, and carries out a swap that waited for that.
    void CompleteDelayedAssistSwap(ACombatCharacter* AssistingFighter);
    // These four tell whether a fighter's script took the matter over.
    bool LetTeammatesHandleSwap(ACombatCharacter* Outgoing, ACombatCharacter* Incoming, bool bForced);
    bool LetOpponentsHandleSwap(ACombatCharacter* Outgoing, ACombatCharacter* Incoming, bool bForced);
    bool LetTeammatesHandleDeath(const FCombatHit& Hit);
    bool LetOpponentsHandleDeath(const FCombatHit& Hit);
    /// Tells the fighters in play and the HUD.
    void NotifyKnockOut(const FCombatHit& Hit);
    /// The fighter waits hidden and out of play. Null for a class that is no fighter.
    ACombatCharacter* SpawnReplacementCharacter(TSubclassOf<ACombatCharacter> FighterClass,
                                                const FCharacterDefinition& Definition, bool IsPlayer);
    void RegisterReplacementCharacter(ACombatCharacter* Replacement);
    void Resurrect(ACombatCharacter* CombatCharacter, bool IsPlayer);

    // ---- Services

    /// The HUD's widget, for menus and scripts.
    UUserWidget* GetUMGHUD() const;
    /// What the fight tells its HUD goes here; null without a player controller or before the teams are there.
    IFightHUD* GetFightHUD() const;
    /// What the fight asks of the menus goes here: the game's front end, unless a test answers instead.
    IFightMenus* GetFightMenus() const;
    void ReplaceFightMenus(IFightMenus* Menus) { ReplacementMenus = Menus; }
    void ToggleHUD(bool inHUDTwoHanded);
    void SetTutorialMode(ECombatTutorialMode NewTutorialMode);
    void EndTutorialFight();
    void SetGodMode(bool InGodMode);
    /// For checking the walk loops: one fighter advances while the other retreats.
    void PlayWalkLoops(bool bPlayerAdvances);
    /// Without tags every fighter of the team gets the buff. Both return the buffs that they added.
    FBuffList AddTeamPassiveBuff(ACombatCharacter* CombatCharacter, TSubclassOf<UBuffComponent> BuffClass,
                                 const std::vector<FName>& CharacterTags);
    FBuffList AddPassiveBuffToEnemyTeam(ACombatCharacter* CombatCharacter, TSubclassOf<UBuffComponent> BuffClass);
    void AddSpawnedHazard(AHazardBase* Hazard, bool IsPlayer);
    void RemoveSpawnedHazard(AHazardBase* Hazard);

    UParticleSystem* GetCombatFX(ECombatFXTypes CombatFXType) const { return CombatFX.Get(CombatFXType); }
    USoundCue* GetCombatSound(ECombatSoundTypes CombatSoundType) const { return CombatSounds.Get(CombatSoundType); }
    UParticleSystem* GetLevelSpecificEffect(ELevelSpecificEffectType LevelFXType) const {
        return LevelSpecificEffects.Get(LevelFXType);
    }
    USoundCue* GetLevelSpecificSound(ELevelSpecificSoundType LevelSoundType) const {
        return LevelSpecificSounds.Get(LevelSoundType);
    }
    UCombatRenderingFX* GetRenderFX() const { return RenderingFX; }
    void SetLevelGradientTexture(UTexture2D* GradientTexture) override;
    void PlayLightFX(const FCombatLightSettings& Settings, ABaseGameCharacter* Character, FName SocketName,
                     ABaseGameCharacter* Opponent);

    // ---- What content and the configuration set

    /// Fight HUDs: the layouts of one thumb and of two.
    TSubclassOf<UUserWidget> UMGHUDClass;
    TSubclassOf<UUserWidget> UMGHUDClass_Grip;
    TSubclassOf<UUserWidget> UMGHUDClass_Thumb;
    TEnumTable<TObjectPtr<UMaterialInterface>, ECharacterMaterialTypes> CharacterMaterials;
    TEnumTable<TObjectPtr<USoundCue>, ECombatSoundTypes> CombatSounds;
    TEnumTable<TObjectPtr<UParticleSystem>, ECombatFXTypes> CombatFX;
    TEnumTable<TObjectPtr<UParticleSystem>, ELevelSpecificEffectType> LevelSpecificEffects;
    TEnumTable<TObjectPtr<USoundCue>, ELevelSpecificSoundType> LevelSpecificSounds;
    /// The folder of the fighter classes.
    FString CharacterBlueprintPath;
    FName ClashLevelName;

    // ---- The state of the fight

    TObjectPtr<APlayerCombatController> CurrentPlayerController;
    TObjectPtr<ACombatLine> CurrentCombatLine;
    TObjectPtr<UCombatRenderingFX> RenderingFX;
    TObjectPtr<AEnvironmentRenderSettings> EnvironmentRenderSettings;
    TObjectPtr<ACombatPointLight> CombatLight;
    TObjectPtr<UScopedFPSTracker> FPSTracker;
    std::vector<TObjectPtr<AHazardBase>> PlayerTeamSpawnedHazards;
    std::vector<TObjectPtr<AHazardBase>> AITeamSpawnedHazards;

    /// One class for each definition, in the same order.
    std::vector<TSubclassOf<ACombatCharacter>> PlayerBluePrintClasses;
    std::vector<TSubclassOf<ACombatCharacter>> AIBluePrintClasses;
    int32 NumPlayerCharacters = 0;
    /// Still in play; ever spawned; spawned as replacements.
    FFighterList ActivePlayers, AllPlayers, ReplacementPlayers;
    FFighterList ActiveAI, AllAI, ReplacementAI;
    TObjectPtr<ACombatCharacter> CurrentPlayerCharacter;
    TObjectPtr<ACombatCharacter> PreviousPlayerCharacter;
    TObjectPtr<ACombatCharacter> CurrentAICharacter;
    /// The fighter who is to come in as soon as its assist ends.
    TObjectPtr<ACombatCharacter> DelayedAssistPlayerSwapPawn;
    TObjectPtr<ACombatCharacter> DelayedAssistAISwapPawn;

    TObjectPtr<UCombatCharacterPower> PlayerUniversalPower;
    TObjectPtr<UCombatCharacterPower> AIUniversalPower;
    int32 PlayerComboCount = 0;
    int32 AIComboCount = 0;

    bool bReadyToStartMatch = false;
    bool bCombatStarted = false;
    bool bIsCombatPaused = true;
    bool bPauseMenuOpen = false;
    bool bPausedBeforeMenu = false;
    bool bSuperCinematicPlaying = false;
    bool bPlayerSuperMove = false;
    bool bCombatOver = false;
    bool bPlayerWon = false;
    bool bClashPending = false;
    /// The result is reported this many ticks after the decision, so that the last hit's counters are in.
    int32 ReportDelayTicks = 0;
    ECombatTutorialMode TutorialMode = ECombatTutorialMode::None;
    bool bHUDTwoHanded = false;

    /// Fight time stands still while paused, and follows the time dilation of the player's fighter.
    float FightTimeElapsed = 0.0f;
    float FightDuration = 0.0f;
    bool bFightTimerActive = false;
    float FightTimeRemaining = 0.0f;

    bool bAutoSwap = false;
    float AutoSwapMinTime = 0.0f;
    float AutoSwapMaxTime = 0.0f;
    float AutoSwapTimeRemaining = 0.0f;
    /// The side swaps only by force.
    bool bPlayerSwapsDisabled = false;
    bool bAISwapsDisabled = false;

    bool bAutoPlayOn = false;
    bool bUsedAutoPlay = false;
    /// The first two count until auto play is first switched on and off; the other two then keep those times.
    float TimeBeforeAutoPlayOn = 0.0f;
    float TimeBeforeAutoPlayOff = 0.0f;
    float AutoPlayOnTime = 0.0f;
    float AutoPlayOffTime = 0.0f;

private:
    IFightMenus* ReplacementMenus = nullptr;

    /// A copy of one list followed by the other, which a loop may safely change.
    template <class List>
    static List Both(List First, const List& Second) {
        First.insert(First.end(), Second.begin(), Second.end());
        return First;
    }
    static void AddOnce(FFighterList& Fighters, ACombatCharacter* Fighter);
    static const FCharacterTypeDefinition* FindCharacterRow(FName CharacterType);
    FFighterList& Team(bool IsPlayer) { return IsPlayer ? ActivePlayers : ActiveAI; }
    bool HasLevel(FName LevelName) const;
    /// False when the fight has no such level.
    bool ShowLevel(FName LevelName);

    UCombatCharacterPower* CreatePower(bool IsPlayer);
    void PrepareDebugFight();
    void OnDebugFightReady();
    TAssetSubclassOf<ACombatCharacter> GetBlueprintOf(const FCharacterDefinition& Definition) const;
    void LoadCharacterBlueprints();
    /// Drops the definitions that have no class.
    std::vector<TSubclassOf<ACombatCharacter>> ResolveClasses(std::vector<FCharacterDefinition>& Team) const;
    void OnCharacterBlueprintsLoaded();

    void SpawnTeam(bool IsPlayer);
    ACombatCharacter* SpawnFighter(TSubclassOf<ACombatCharacter> Class, const FCharacterDefinition& Definition,
                                   bool IsPlayer);
    void SetupCharacter(const FCharacterDefinition& Definition, ACombatCharacter& Fighter, bool IsPlayer);
    void InitializeTeamsForCombat();
    void ApplyCharacterPassives(bool IsPlayer);
    /// The player's spent perks, on each of the player's fighters, while the player is in a league.
    void ApplyLeaguePerks();
    bool ShouldApplyPassive(const ACombatCharacter* Fighter, bool IsPlayer) const;

    void AnnounceSwap(ACombatCharacter* Leaving, ACombatCharacter* Incoming, bool IsPlayer);
    void PutInRing(ACombatCharacter* Fighter, bool IsPlayer);
    void PointEnemiesAtEachOther();
    void ShowClassAdvantage(const ACombatCharacter& Incoming);

    void TickCombat(float DeltaSeconds);
    void CountDown(float Elapsed);
    void CountDownToAutoSwap(float Elapsed);
    bool IsDecidedByClash() const;
    void StartClashSequence();
    void UnloadSuperMoveLevels();
    void ReportMatchResult();
    /// Hands the result, the auto-play times and the duration to the analytics manager.
    void RecordBattleEnd(const FMatchSummary& Summary) const;

    FDelegateHandle OnlineReadyHandle;
    bool bResultsShown = false;
};
