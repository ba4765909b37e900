#pragma once

#include "Combat/CombatDamageEvent.h"
#include "UI/HUD/MiniGameProperties.h"
#include "UI/HUD/UMGHUDBase.h"

class UBuffComponent;
class UCombatAttackBase;
class UOverTimeComponent;

DECLARE_ENUM(ETouchType, Began, Moved, Stationary, Ended);

/// The fight's whole user interface. Fight code touches no widget but this one, which passes each call on to the child
/// that shows it, if the layout has that child. A side is true for the player's team.
class UUMGHUD : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUD, UUMGHUDBase)
public:
    // The course of the fight.
    void LoadHUDAssets() override;
    void RefreshAfterLayoutSwitch();
    void RefreshSide(bool bPlayerSide);
    void RefreshBothSides();
    /// Shows the opening banner, whose end calls StartFight.
    void BeginFight();
    void ShowHUD();
    void StartFight();
    void ShowEndOfFightText(bool bPlayerWon, int32 NumStars);
    void OpenPauseMenu();
    void SetTutorialMode(ECombatTutorialMode Mode);
    void SetFightTimerActive(bool bActive, int32 Seconds);
    void SetFightTimerValue(int32 Seconds);
    void SetPauseButtonHidden(bool bHidden);
    void SetAutoPlayButtonHidden(bool bHidden);
    void SetPlayerSwapDisabled(bool bDisabled);
    void SetShowDamageText(bool bShow);

    // Status lines, on the side of the fighter whom they concern.
    void ShowStatusText(bool bPlayerSide, const FText& Text);
    void ShowBlockBreakerMessage(bool bPlayerSide);
    void ShowStunnedMessage(bool bPlayerSide);
    void ShowDOTImmuneMessage(bool bPlayerSide);
    void ShowPerfectBlockMessage(bool bPlayerSide);
    void ShowPowerDrainMessage(bool bPlayerSide);
    void ShowPowerDrainImmuneMessage(bool bPlayerSide);
    void ShowPowerDrainReversedMessage(bool bPlayerSide);

    // Floating numbers.
    void ShowDamageText(ACombatCharacter* Victim, const FCombatDamageEvent& DamageEvent, int32 Amount, bool bCritical,
                        bool bLethal, bool bBlocked);
    void ShowHealText(ACombatCharacter* Fighter, int32 Amount);

    // Buff icons. A removed icon plays its way out first.
    void AddBuffIcon(UBuffComponent* Buff, bool bPlayerSide);
    void RemoveBuffIcon(UBuffComponent* Buff, bool bPlayerSide);
    void AddOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide);
    void RemoveOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide);
    void AddIconOfType(EHUDBuffIconTypes Type, bool bPlayerSide, bool bTemporary);

    // The combo meter, which only the player has.
    void OnComboHit(int32 Count, bool bPlayerSide);
    void ResetComboMeter(bool bPlayerSide);
    void UseComboMeter(bool bPlayerSide);

    // Mini-games. A new one replaces the running one.
    void StartMashMiniGame(const FMinigameInitProperties& Init, ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartSwipeMiniGame(const FMinigameInitProperties& Init, const FSwipeMinigameInitProperties& Game,
                            ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartMultiSelectMiniGame(const FMinigameInitProperties& Init, const FMultiSelectMinigameProperties& Game,
                                  ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartMultiStabMiniGame(const FMinigameInitProperties& Init, const FMultiStabMinigameProperties& Game,
                                ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartMultiSwipeStabMiniGame(const FMinigameInitProperties& Init, const FMultiSwipeStabMinigameProperties& Game,
                                     ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartSlotMachineMiniGame(const FMinigameInitProperties& Init, const FSlotMachineMinigameProperties& Game,
                                  ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartAccuracyMeterMiniGame(const FMinigameInitProperties& Init, const FAccuracyMeterMinigameProperties& Game,
                                    ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartHoldNChargeMiniGame(const FMinigameInitProperties& Init, const FHoldNChargeMinigameProperties& Game,
                                  ACombatCharacter* Fighter, UCombatAttackBase* Attack);
    void StartHazardPlacementMiniGame(const FMinigameInitProperties& Init,
                                      const FHazardPlacementMinigameProperties& Game, ACombatCharacter* Fighter,
                                      UCombatAttackBase* Attack);
    /// Drops the running mini-game, without a result, unless it is of the side named.
    void RemoveMiniGameOfOtherSide(bool bIsAISide);
    /// Both tell whether the running mini-game took the input.
    bool HandleMiniGameTouch(int32 TouchIndex, ETouchType Type, FVector2D Location);
    bool HandleMiniGameGesture(EInputGestures Gesture, FVector2D Location);
    void NotifyMiniGameCharacterKilled(ACombatCharacter* Fighter);

    SCRIPT_EVENT(PlayHUDFadeInAnim, void());
    SCRIPT_EVENT(PlayHUDFadeOutAnim, void());
};
