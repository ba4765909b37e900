#pragma once

#include "Combat/CombatEnums.h"
#include "Combat/TalvornBaseLevelScriptActor.h"

class ACinemaDummy;
class ACombatCharacter;
class ACombatGameMode;
class AMatineeActor;
class UParticleSystem;
class USoundCue;
struct FCinemaMinigameProperties;

/// The script of a fight map and of its cinematics: it streams in the stage, hands the two fighters in the ring to the
/// matinees, and hears of the fight's turning points. Outside a fight its functions do nothing; those that take a
/// matinee also need that and both fighters.
class ATalvornLevelScriptActor : public ATalvornBaseLevelScriptActor {
    DECLARE_CLASS(ATalvornLevelScriptActor, ATalvornBaseLevelScriptActor)
public:
    /// The script of the map that the object is in, if it is one of these.
    static ATalvornLevelScriptActor* Get(const UObject* WorldContext);

    // ---- The fight

    ACombatCharacter* GetPlayerCharacter() const;
    ACombatCharacter* GetAICharacter() const;
    /// Both are true outside a fight.
    bool IsPlayerVictory() const;
    bool IsPlayerSuper() const;
    void MirrorPlayerCharacter(bool InMirrored);
    void MirrorAICharacter(bool InMirrored);
    /// Not for a fighter who is knocked out.
    void ForceToPlayGetUp(ACombatCharacter* CombatCharacter, ECombatGetUpType GetUpType);
    void ForceCameraCut();
    void ResetActorPostionsAtDistance(float Distance);
    void ShowVictoryScreen();

    // ---- The stage

    /// Asks for those of the stage's sub-levels that the device can afford.
    void LoadStreamingLevels();
    void LoadLevel(const FString& LevelName, bool required);
    void SetLevelVisible(FName InLevelPackageName, bool InIsVisible);
    /// Shows or hides what LoadStreamingLevels brought in, except for the audio.
    void SetNonSuperLevelsVisible(bool inIsVisible);
    void HideLevelsDuringSuperMove() { SetNonSuperLevelsVisible(false); }
    void ShowLevelsDuringSuperMove() { SetNonSuperLevelsVisible(true); }
    /// The same from a sub-level's script, which has no list of its own.
    void SetLevelsVisibleDuringSuperMove(bool InIsVisible);
    void SetLevelGradientTexture(UTexture2D* GradientTexture);
    void SetLevelSpecificFX(UParticleSystem* GroundEffectSmall, UParticleSystem* GroundEffectMed,
                            UParticleSystem* GroundEffectLarge, UParticleSystem* EffectDash,
                            UParticleSystem* EffectJump, UParticleSystem* EffectCrouch);
    void SetLevelSpecificSounds(USoundCue* GroundSoundSmall, USoundCue* GroundSoundMed, USoundCue* GroundSoundLarge,
                                USoundCue* SoundDash, USoundCue* SoundJump, USoundCue* SoundCrouch);
    /// Lights the fighters evenly while a cinematic takes them away from the stage.
    static void OnTeleportCameraCut(UObject* WorldContextObject, bool isLeavingFightLine);

    // ---- Cinematics. The dummies mark the fighters' places for whoever lays out the map, and are not used here.

    void SetMatineeActorsForIntro(AMatineeActor* InMatineeActor, ACinemaDummy* CinemaDummy1 = nullptr,
                                  ACinemaDummy* CinemaDummy2 = nullptr);
    void OnIntroMatineeFinished(AMatineeActor* InMatineeActor);

    void SetMatineeActorsForSuper(AMatineeActor* InMatineeActor, bool MirrorAnimations,
                                  ACinemaDummy* CinemaDummy1 = nullptr, ACinemaDummy* CinemaDummy2 = nullptr);
    void SwapMatineeActorsForSuper(AMatineeActor* NewMatineeActor, AMatineeActor* OldMatineeActor,
                                   ACinemaDummy* CinemaDummy1 = nullptr, ACinemaDummy* CinemaDummy2 = nullptr);
    void OnMatineeMiniGameEventTriggered(const FCinemaMinigameProperties& MiniGameSettings,
                                         ACombatCharacter* MiniGameOwner, AMatineeActor* MatineeActor);
    void OnSuperMatineeFinished(AMatineeActor* InMatineeActor);

    void SetMatineeActorsForClashIntro(AMatineeActor* ClashIntroMatineeActor, ACinemaDummy* CinemaDummy1 = nullptr,
                                       ACinemaDummy* CinemaDummy2 = nullptr);
    void OnClashIntroFinished(AMatineeActor* ClashIntroMatineeActor);
    void SetMatineeActorsForClashVictory(AMatineeActor* ClashVictoryMatineeActor, bool MirrorAnimations,
                                         ACinemaDummy* CinemaDummy1 = nullptr, ACinemaDummy* CinemaDummy2 = nullptr);
    /// The fighters stay with the matinee to the end of the map.
    void OnClashVictoryFinished(AMatineeActor* /*ClashVictoryMatineeActor*/) {}

    void SetMatineeActorsForVictory(AMatineeActor* InMatineeActor, ACinemaDummy* CinemaDummy1 = nullptr,
                                    ACinemaDummy* CinemaDummy2 = nullptr);
    void OnVictoryMatineeFinished(AMatineeActor* InMatineeActor);

    // ---- Raised on the fight map's own script

    SCRIPT_EVENT(Initialize, void());
    SCRIPT_EVENT(InitializeMatch, void());
    SCRIPT_EVENT(OnCharactersSetUp, void());
    SCRIPT_EVENT(OnCharacterSwapped, void(bool bPlayerCharacter));
    SCRIPT_EVENT(StartIntroMusic, void());
    SCRIPT_EVENT(OnCombatStarted, void());
    SCRIPT_EVENT(SuperMoveCinematicStarting, void());
    SCRIPT_EVENT(SuperMoveCinematicFinished, void());
    SCRIPT_EVENT(StartVictoryMusic, void());
    SCRIPT_EVENT(StartMatchResultsMusic, void());
    SCRIPT_EVENT(OnTutorialPopupDismissed, void());
    /// These two are for scripts to raise.
    SCRIPT_EVENT(PlayCinematic, void());
    SCRIPT_EVENT(TutorialGetAmaraelRewardText, FText());

private:
    ACombatGameMode* GetFight() const;
};
