#pragma once

#include "Combat/CombatEnums.h"
#include "FighterControl/MiniGameProperties.h"

class ACombatCharacter;
class UBuffComponent;
class UCombatAttackBase;
class UOverTimeComponent;
struct FCombatDamageEvent;

/// Everything a fight tells its HUD, and the little it asks of it. The game mode, the fighters, their components and
/// their effects know the HUD by this alone; which widgets show it is the HUD's own business, and a test may listen
/// in its place (APlayerCombatController::ReplaceFightHUD). A side is true for the player's team.
class IFightHUD {
public:
    virtual ~IFightHUD() = default;

    // ---- The course of the fight

    /// Runs once the teams are there, before the fight starts, and again for a new layout.
    virtual void LoadHUDAssets() = 0;
    virtual void RefreshAfterLayoutSwitch() = 0;
    virtual void RefreshSide(bool bPlayerSide) = 0;
    virtual void RefreshBothSides() = 0;
    /// Shows the opening banner, whose end calls StartFight.
    virtual void BeginFight() = 0;
    /// Brings the HUD in without the banner.
    virtual void ShowHUD() = 0;
    virtual void ShowEndOfFightText(bool bPlayerWon, int32 NumStars) = 0;
    virtual void SetFightTimerActive(bool bActive, int32 Seconds) = 0;
    virtual void SetFightTimerValue(int32 Seconds) = 0;
    virtual void SetPauseButtonHidden(bool bHidden) = 0;
    virtual void SetAutoPlayButtonHidden(bool bHidden) = 0;
    virtual void SetPlayerSwapDisabled(bool bDisabled) = 0;
    virtual void SetShowDamageText(bool bShow) = 0;
    virtual void SetTutorialMode(ECombatTutorialMode Mode) = 0;

    // ---- The HUD as a whole, around menus and cinematics

    /// Takes no touches, and shows nothing.
    virtual void HideHUD() = 0;
    /// Seen again, its own buttons touchable, both sides up to date.
    virtual void RevealHUD() = 0;
    /// As the fight ends: seen, untouchable, and fading.
    virtual void FadeOutHUD() = 0;
    virtual void AddHUDToScreen() = 0;
    /// Hidden and off the screen for a cinematic, which adds it again afterwards.
    virtual void TakeHUDOffScreen() = 0;
    /// For a HUD that another replaces: off the screen, with the numbers, banner and checklist that it put there.
    /// Its running mini-game plays on to its end.
    virtual void RemoveFromScreen() = 0;

    // ---- Status lines, on the side of the fighter whom they concern

    virtual void ShowStatusText(bool bPlayerSide, const FText& Text) = 0;
    virtual void ShowBlockBreakerMessage(bool bPlayerSide) = 0;
    virtual void ShowStunnedMessage(bool bPlayerSide) = 0;
    virtual void ShowDOTImmuneMessage(bool bPlayerSide) = 0;
    virtual void ShowPerfectBlockMessage(bool bPlayerSide) = 0;
    virtual void ShowPowerDrainMessage(bool bPlayerSide) = 0;
    virtual void ShowPowerDrainImmuneMessage(bool bPlayerSide) = 0;
    virtual void ShowPowerDrainReversedMessage(bool bPlayerSide) = 0;

    // ---- Floating numbers

    virtual void ShowDamageText(ACombatCharacter* Victim, const FCombatDamageEvent& DamageEvent, int32 Amount,
                                bool bCritical, bool bLethal, bool bBlocked) = 0;
    virtual void ShowHealText(ACombatCharacter* Fighter, int32 Amount) = 0;

    // ---- Buff icons. A removed icon plays its way out first.

    virtual void AddBuffIcon(UBuffComponent* Buff, bool bPlayerSide) = 0;
    virtual void RemoveBuffIcon(UBuffComponent* Buff, bool bPlayerSide) = 0;
    virtual void AddOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide) = 0;
    virtual void RemoveOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide) = 0;
    virtual void AddIconOfType(EHUDBuffIconTypes Type, bool bPlayerSide, bool bTemporary) = 0;

    // ---- The combo meter, which only the player has

    virtual void OnComboHit(int32 Count, bool bPlayerSide) = 0;
    virtual void ResetComboMeter(bool bPlayerSide) = 0;
    virtual void UseComboMeter(bool bPlayerSide) = 0;

    // ---- Mini-games

    /// Plays the game of that kind for the fighter's attack. A new one replaces the running one.
    virtual void StartMiniGame(const FMinigameInitProperties& Init, const FMiniGameProperties& Game,
                               ACombatCharacter* Fighter, UCombatAttackBase* Attack) = 0;
    /// Drops the running mini-game, without a result, unless it is of the side named.
    virtual void RemoveMiniGameOfOtherSide(bool bIsAISide) = 0;
    /// Both tell whether the running mini-game took the input.
    virtual bool HandleMiniGameTouch(int32 TouchIndex, ETouchType Type, FVector2D Location) = 0;
    virtual bool HandleMiniGameGesture(EInputGestures Gesture, FVector2D Location) = 0;
    virtual void NotifyMiniGameCharacterKilled(ACombatCharacter* Fighter) = 0;
};
