#pragma once

#include "Combat/CombatDamageEvent.h"
#include "Combat/FightHUD.h"
#include "UI/Framework/TutorialPopupData.h"
#include "UI/HUD/MiniGames/MiniGameBase.h"

class UBuffComponent;
class UMenuManager;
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
class UUMGHUDFTUEScriptBase;
class UUMGHUDTutorialBase;

/// The fight's whole user interface. The fight knows it as its IFightHUD; each call goes on to the child that shows it,
/// if the layout has that child. A side is true for the player's team.
class UUMGHUD : public UUMGHUDBase, public IFightHUD {
    DECLARE_CLASS(UUMGHUD, UUMGHUDBase)
public:
    // The course of the fight.
    void LoadHUDAssets() override;
    void RefreshAfterLayoutSwitch() override;
    void RefreshSide(bool bPlayerSide) override;
    void RefreshBothSides() override;
    void RefreshPlayerInfoText();
    void RefreshAIInfoText();
    /// Shows the opening banner, whose end calls StartFight.
    void BeginFight() override;
    void ShowHUD() override;
    void StartFight();
    void ShowEndOfFightText(bool bPlayerWon, int32 NumStars) override;
    void OpenPauseMenu();
    void SetFightTimerActive(bool bActive, int32 Seconds) override;
    void SetFightTimerValue(int32 Seconds) override;
    void SetPauseButtonHidden(bool bHidden) override;
    void SetAutoPlayButtonHidden(bool bHidden) override;
    void SetPlayerSwapDisabled(bool bDisabled) override;
    void SetShowDamageText(bool bShow) override { bShowDamageText = bShow; }
    void HideHUD() override;
    void RevealHUD() override;
    void FadeOutHUD() override;
    void AddHUDToScreen() override;
    void TakeHUDOffScreen() override;
    /// For a HUD that another replaces: takes it off the screen with the numbers, banner and checklist that it put
    /// there itself. Its running mini-game plays on to its end.
    void RemoveFromScreen() override;

    // Status lines, on the side of the fighter whom they concern.
    void ShowStatusText(bool bPlayerSide, const FText& Text) override;
    void ShowBlockBreakerMessage(bool bPlayerSide) override { ShowStatusText(bPlayerSide, BlockBreakerMessage); }
    void ShowStunnedMessage(bool bPlayerSide) override { ShowStatusText(bPlayerSide, StunnedMessage); }
    void ShowDOTImmuneMessage(bool bPlayerSide) override { ShowStatusText(bPlayerSide, DOTImmuneMessage); }
    void ShowPerfectBlockMessage(bool bPlayerSide) override { ShowStatusText(bPlayerSide, PerfectBlockMessage); }
    void ShowPowerDrainMessage(bool bPlayerSide) override { ShowStatusText(bPlayerSide, PowerDrainMessage); }
    void ShowPowerDrainImmuneMessage(bool bPlayerSide) override {
        ShowStatusText(bPlayerSide, PowerDrainImmuneMessage);
    }
    void ShowPowerDrainReversedMessage(bool bPlayerSide) override {
        ShowStatusText(bPlayerSide, PowerDrainReversedMessage);
    }

    // Floating numbers.
    void ShowDamageText(ACombatCharacter* Victim, const FCombatDamageEvent& DamageEvent, int32 Amount, bool bCritical,
                        bool bLethal, bool bBlocked) override;
    void ShowHealText(ACombatCharacter* Fighter, int32 Amount) override;

    // Buff icons. A removed icon plays its way out first.
    void AddBuffIcon(UBuffComponent* Buff, bool bPlayerSide) override;
    void RemoveBuffIcon(UBuffComponent* Buff, bool bPlayerSide) override;
    void AddOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide) override;
    void RemoveOverTimeIcon(UOverTimeComponent* Effect, bool bPlayerSide) override;
    void AddIconOfType(EHUDBuffIconTypes Type, bool bPlayerSide, bool bTemporary) override;

    // The combo meter, which only the player has.
    void OnComboHit(int32 Count, bool bPlayerSide) override;
    void ResetComboMeter(bool bPlayerSide) override;
    void UseComboMeter(bool bPlayerSide) override;

    // Mini-games. A new one replaces the running one. Each kind has its own start, and all of them meet in one.
    void StartMiniGame(const FMinigameInitProperties& Init, const FMiniGameProperties& Game, ACombatCharacter* Fighter,
                       UCombatAttackBase* Attack) override;
    void StartMashMiniGame(const FMinigameInitProperties& Init, ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, FMashMinigameProperties{}, Fighter, Attack);
    }
    void StartSwipeMiniGame(const FMinigameInitProperties& Init, const FSwipeMinigameInitProperties& Game,
                            ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    void StartMultiSelectMiniGame(const FMinigameInitProperties& Init, const FMultiSelectMinigameProperties& Game,
                                  ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    void StartMultiStabMiniGame(const FMinigameInitProperties& Init, const FMultiStabMinigameProperties& Game,
                                ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    void StartMultiSwipeStabMiniGame(const FMinigameInitProperties& Init, const FMultiSwipeStabMinigameProperties& Game,
                                     ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    void StartSlotMachineMiniGame(const FMinigameInitProperties& Init, const FSlotMachineMinigameProperties& Game,
                                  ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    void StartAccuracyMeterMiniGame(const FMinigameInitProperties& Init, const FAccuracyMeterMinigameProperties& Game,
                                    ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    void StartHoldNChargeMiniGame(const FMinigameInitProperties& Init, const FHoldNChargeMinigameProperties& Game,
                                  ACombatCharacter* Fighter, UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    void StartHazardPlacementMiniGame(const FMinigameInitProperties& Init,
                                      const FHazardPlacementMinigameProperties& Game, ACombatCharacter* Fighter,
                                      UCombatAttackBase* Attack) {
        StartMiniGame(Init, Game, Fighter, Attack);
    }
    /// Drops the running mini-game, without a result, unless it is of the side named.
    void RemoveMiniGameOfOtherSide(bool bIsAISide) override;
    /// Both tell whether the running mini-game took the input.
    bool HandleMiniGameTouch(int32 TouchIndex, ETouchType Type, FVector2D Location) override;
    bool HandleMiniGameGesture(EInputGestures Gesture, FVector2D Location) override;
    void NotifyMiniGameCharacterKilled(ACombatCharacter* Fighter) override;

    // The tutorial fight. Its game mode sets the lesson, which decides what the HUD offers and frames; its map's script
    // fills the checklist and speaks through the bubble, whose dismissal it hears as OnTutorialPopupDismissed. Each
    // does nothing before the first lesson has made the checklist, or without a bubble.
    void SetTutorialMode(ECombatTutorialMode Mode) override;
    void Tutorial_FadeInModeUI();
    void Tutorial_FadeOutModeUI();
    void Tutorial_SetModeText(const FText& InText);
    void Tutorial_SetNumCheckboxes(int32 InCount);
    void Tutorial_SetCheckedOffCount(int32 InCount);
    void Tutorial_SetScriptText(const FText& InText, ETutorialPopupType InPopupType,
                                ETutorialPopupPositionType InPosition, float InLifetime);
    void Tutorial_RemoveScriptText();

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
    TSubclassOf<UUMGHUDTutorialBase> TutorialModeBluePrint;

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
    /// The checklist, from the first lesson on.
    TObjectPtr<UUMGHUDTutorialBase> CurrentTutorialWidget;
    /// For a layout's own script text; the HUD leaves it alone.
    TObjectPtr<UUMGHUDFTUEScriptBase> TutorialScriptWidget;
    /// The widgets that want TickHUD.
    std::vector<TObjectPtr<UUMGHUDBase>> CachedWidgets;

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    /// Null without a game.
    static UMenuManager* GetMenuManager();
    void CreateMiniGames();
    void CollectTickingWidgets(const UWidget& Parent);
    void RefreshMeters(bool bPlayerSide);
    void RefreshInfoText(UQuorlTextWidget* Text, bool bPlayerSide) const;
    /// Those that the layout has, the super move's last.
    std::vector<UUMGHUDSpecialMoveButton*> GetSpecialMoveButtons() const;
    UUMGHUDBuffDisplay* GetBuffDisplay(bool bPlayerSide) const;
    bool MayShowNumber(const ACombatCharacter* Fighter, int32 Amount) const;

    bool bShowDamageText = false;
    /// Tells the tutorial map's script that its bubble went.
    FSimpleDelegate TutorialPopupDismissedCallback;
};
