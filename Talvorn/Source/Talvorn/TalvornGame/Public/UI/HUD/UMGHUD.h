#pragma once

#include "Combat/CombatDamageEvent.h"
#include "UI/HUD/MiniGameBase.h"

class UBuffComponent;
class UCombatAttackBase;
class UOverTimeComponent;
class UQuorlTextWidget;
class UUMGHUDAutoPlayButton;
class UUMGHUDBlockButton;
class UUMGHUDBuffDisplay;
class UUMGHUDComboMeter;
class UUMGHUDDamageText;
class UUMGHUDFightText;
class UUMGHUDHealText;
class UUMGHUDHealthMeter;
class UUMGHUDMiniGameAccuracyMeter;
class UUMGHUDMiniGameHazardPlacement;
class UUMGHUDMiniGameHoldNCharge;
class UUMGHUDMiniGameMash;
class UUMGHUDMiniGameMultiSelect;
class UUMGHUDMiniGameMultiStab;
class UUMGHUDMiniGameMultiSwipeStab;
class UUMGHUDMiniGameSlotMachine;
class UUMGHUDMiniGameSwipe;
class UUMGHUDPauseButton;
class UUMGHUDPortraits;
class UUMGHUDSpecialMoveButton;
class UUMGHUDStatusText;
class UUMGHUDTimerText;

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
    void RefreshPlayerInfoText();
    void RefreshAIInfoText();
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
    void SetShowDamageText(bool bShow) { bShowDamageText = bShow; }

    // Status lines, on the side of the fighter whom they concern.
    void ShowStatusText(bool bPlayerSide, const FText& Text);
    void ShowBlockBreakerMessage(bool bPlayerSide) { ShowStatusText(bPlayerSide, BlockBreakerMessage); }
    void ShowStunnedMessage(bool bPlayerSide) { ShowStatusText(bPlayerSide, StunnedMessage); }
    void ShowDOTImmuneMessage(bool bPlayerSide) { ShowStatusText(bPlayerSide, DOTImmuneMessage); }
    void ShowPerfectBlockMessage(bool bPlayerSide) { ShowStatusText(bPlayerSide, PerfectBlockMessage); }
    void ShowPowerDrainMessage(bool bPlayerSide) { ShowStatusText(bPlayerSide, PowerDrainMessage); }
    void ShowPowerDrainImmuneMessage(bool bPlayerSide) { ShowStatusText(bPlayerSide, PowerDrainImmuneMessage); }
    void ShowPowerDrainReversedMessage(bool bPlayerSide) { ShowStatusText(bPlayerSide, PowerDrainReversedMessage); }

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

    // ---- What the layout sets

    FText BlockBreakerMessage, StunnedMessage, DOTImmuneMessage, PerfectBlockMessage, PowerDrainMessage,
        PowerDrainImmuneMessage, PowerDrainReversedMessage;
    /// For scripts to show.
    FText BlockBreakerImmunityMessage, HealedMessage, HOTMessage, DOTMessage;
    TSubclassOf<UUMGHUDMiniGameMash> MashMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameSwipe> SwipeMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameMultiSelect> MultiSelectMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameMultiStab> MultiStabMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameMultiSwipeStab> MultiSwipeStabMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameSlotMachine> SlotMachineMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameAccuracyMeter> AccuracyMeterMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameHoldNCharge> HoldNChargeMiniGameBluePrint;
    TSubclassOf<UUMGHUDMiniGameHazardPlacement> HazardPlacementMiniGameBluePrint;
    TSubclassOf<UUMGHUDDamageText> DamageTextBluePrint;
    TSubclassOf<UUMGHUDHealText> HealTextBluePrint;
    TSubclassOf<UUMGHUDFightText> FightTextBluePrint;

    TObjectPtr<UUMGHUDPortraits> mPlayerPortraits, mAIPortraits;
    TObjectPtr<UUMGHUDHealthMeter> mPlayerHealth, mAIHealth;
    TObjectPtr<UUMGHUDBuffDisplay> mPlayerBuffDisplay, mAIBuffDisplay;
    TObjectPtr<UQuorlTextWidget> mPlayerAccountInfo, mAIAccountInfo;
    TObjectPtr<UUMGHUDStatusText> mPlayerStatusTextWidget, mAIStatusTextWidget;
    TObjectPtr<UUMGHUDSpecialMoveButton> mPlayerSpecialMoveButton1, mPlayerSpecialMoveButton2,
        mPlayerSpecialMoveButton3, mPlayerSuperMoveButton;
    TObjectPtr<UUMGHUDBlockButton> mPlayerBlockButton;
    TObjectPtr<UUMGHUDComboMeter> mPlayerComboMeter;
    TObjectPtr<UUMGHUDTimerText> mTimerText;
    TObjectPtr<UUMGHUDPauseButton> mPauseButton;
    TObjectPtr<UUMGHUDAutoPlayButton> mAutoPlayButton;

    // ---- What the HUD makes itself

    TObjectPtr<UUMGHUDFightText> mFightText;
    TObjectPtr<UUMGHUDMiniGameMash> MashMiniGame;
    TObjectPtr<UUMGHUDMiniGameSwipe> SwipeMiniGame;
    TObjectPtr<UUMGHUDMiniGameMultiSelect> MultiSelectMiniGame;
    TObjectPtr<UUMGHUDMiniGameMultiStab> MultiStabMiniGame;
    TObjectPtr<UUMGHUDMiniGameMultiSwipeStab> MultiSwipeStabMiniGame;
    TObjectPtr<UUMGHUDMiniGameSlotMachine> SlotMachineMiniGame;
    TObjectPtr<UUMGHUDMiniGameAccuracyMeter> AccuracyMeterMiniGame;
    TObjectPtr<UUMGHUDMiniGameHoldNCharge> HoldNChargeMiniGame;
    TObjectPtr<UUMGHUDMiniGameHazardPlacement> HazardPlacementMiniGame;
    TObjectPtr<UUMGHUDMiniGameBase> CurrentMiniGame;
    /// Pools of a fixed size: a number that finds no free text is dropped.
    std::vector<TObjectPtr<UUMGHUDDamageText>> MyDamageTexts;
    std::vector<TObjectPtr<UUMGHUDHealText>> MyHealTexts;
    /// The widgets that want TickHUD.
    std::vector<TObjectPtr<UUMGHUDBase>> CachedWidgets;

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
    void CreateMiniGames();
    template <class FGame, class... FProperties>
    void StartMiniGame(FGame* Game, const FMinigameInitProperties& Init, ACombatCharacter* Fighter,
                       UCombatAttackBase* Attack, const FProperties&... Properties);
    void CollectTickingWidgets(const UWidget& Parent);
    void RefreshMeters(bool bPlayerSide);
    void RefreshInfoText(UQuorlTextWidget* Text, bool bPlayerSide) const;
    /// Those that the layout has, the super move's last.
    std::vector<UUMGHUDSpecialMoveButton*> GetSpecialMoveButtons() const;
    UUMGHUDBuffDisplay* GetBuffDisplay(bool bPlayerSide) const;
    bool MayShowNumber(const ACombatCharacter* Fighter, int32 Amount) const;

    bool bShowDamageText = false;
};
