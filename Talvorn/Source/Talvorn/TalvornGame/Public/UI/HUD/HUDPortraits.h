#pragma once

#include "Combat/CombatTypes.h"
#include "UI/HUD/UMGHUDBase.h"

class UButton;
class UCharacterHead;
class UFTUEHighlight;
class UImage;
class UOverlay;
class UPanelWidget;
class UProgressBar;
class UQuorlTextWidget;
class UTexture2D;
class UWidgetAnimation;

DECLARE_ENUM(EPortraitActiveState, None, ActiveTopPortrait, Active, InActive, Queued, Disabled, AIActiveTopPortrait,
             AIActive, AIQueued, AIInActive, AIActive4x, AIInActive4x, AIQueued4x);
DECLARE_ENUM(EPortraitButtonDamageState, None, Minor, Medium, Heavy, Major, KO);
DECLARE_ENUM(EPortraitMultipleState, None, Single, Multiple);
DECLARE_ENUM(EPortraitFlashingState, None, SwapQueued, DOT_HOT);

/// The emblems of the five classes, in the order of ECharacterCardClasses.
using FClassIcons = std::array<TObjectPtr<UTexture2D>, 5>;

class UUMGHUDClassIcon : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDClassIcon, UUMGHUDBase)
public:
    /// A fighter without a class has no icon.
    void SetCharacter(ACombatCharacter& Fighter);
    void UpdateAdvantage() const;

    SCRIPT_EVENT(SetAdvantaged, void());
    SCRIPT_EVENT(SetNoAdvantage, void());

    TObjectPtr<UImage> mCharacterClassImage;
    FClassIcons ClassIcons;
    TObjectPtr<ACombatCharacter> CurrentCharacter;
};

/// Stands for one fighter, or for all the opponents of one kind. The player taps it to tag that fighter in.
class UUMGHUDPortraitButton : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDPortraitButton, UUMGHUDBase)
public:
    void SetCharacters(const FFighterList& Fighters);
    /// The one in the ring, or else the first who stands, or else the last; null for an empty portrait.
    ACombatCharacter* GetCurrentCharacter() const;
    void TickHUD(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool WantsHUDTick() const override { return true; }
    void OnPortraitButtonPress();
    void UpdateClassAdvantage(const ACombatCharacter& Fighter);
    void SetClassSmallArrowAnimation(UWidgetAnimation* Animation) { ClassSmallArrowAnimation = Animation; }
    /// The tutorial's frame around the portrait.
    void SetSwapHighlight(bool bOn);

    SCRIPT_EVENT(SetActiveState, void(EPortraitActiveState ActiveState, EPortraitActiveState PreviousState));
    SCRIPT_EVENT(SetDamageState, void(EPortraitButtonDamageState State));
    SCRIPT_EVENT(SetMultipleState, void(EPortraitMultipleState State));
    SCRIPT_EVENT(SetFlashingState, void(EPortraitFlashingState State));

    TAssetPtr<USoundBase> OnTapSound;
    TObjectPtr<UCharacterHead> mCharacterHead;
    TObjectPtr<UButton> mPortraitButton;
    TObjectPtr<UQuorlTextWidget> mPortraitCountTxt;
    /// For a layout that shows the fighter's numbers while it is being tuned.
    TObjectPtr<UQuorlTextWidget> mDebugStatText;
    /// Takes the tutorial's frame.
    TObjectPtr<UOverlay> mOverlay;
    TObjectPtr<UUMGHUDClassIcon> mClassIcon;
    TObjectPtr<UWidget> mClassSmallArrow;
    TObjectPtr<UProgressBar> mSwapCooldown;
    TObjectPtr<UWidget> mDisabledLock;
    TObjectPtr<UWidgetAnimation> ClassSmallArrowAnimation;
    TAssetSubclassOf<UFTUEHighlight> FTUEHightLightBP;
    TObjectPtr<UFTUEHighlight> mFTUEHightLight;

    FFighterList MyCharacters;
    bool SwapDisabled = false;
    /// The opponents are of more than three kinds.
    bool bCompact = false;
    bool IsPlayer = false;
    EPortraitActiveState ActiveState = EPortraitActiveState::None;
    EPortraitButtonDamageState DamageState = EPortraitButtonDamageState::None;

protected:
    void Initialize() override;

private:
    void UpdateStates();
    void UpdateMultipleState();
    void UpdateActiveState(const ACombatCharacter& Fighter, const ACombatCharacter& InRing);
    EPortraitActiveState ChooseActiveState(const ACombatCharacter& Fighter, const ACombatCharacter& InRing) const;
    /// Over time: whether the fighter bleeds and whether it heals.
    struct FOverTime {
        bool bDOT = false;
        bool bHOT = false;
    };
    void UpdateHealthStates(const ACombatCharacter& Fighter, FOverTime OverTime);
    void UpdateSwapStates(const ACombatCharacter& Fighter, const ACombatCharacter& InRing, FOverTime OverTime);

    EPortraitMultipleState MultipleState = EPortraitMultipleState::None;
    /// The count that the text shows, so that it is formatted only when it changes.
    std::optional<int32> ShownCount;
    EPortraitFlashingState FlashingState = EPortraitFlashingState::None;
};

/// One side's portraits, with that of the fighter in the ring on top.
class UUMGHUDPortraits : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDPortraits, UUMGHUDBase)
public:
    void BuildPortraitButtons();
    /// Does nothing for the other side.
    void RefreshSide(bool bPlayerSide);
    void SetTutorialMode(ECombatTutorialMode Mode);
    bool WantsHUDTick() const override { return true; }

    /// The class of the portraits after the first.
    TSubclassOf<UUMGHUDPortraitButton> PortraitButtonBluePrint;
    TObjectPtr<UUMGHUDPortraitButton> mPortraitButton;
    TObjectPtr<UPanelWidget> mPortraitsBox;
    bool IsPlayer = false;
    /// Top first.
    std::vector<TObjectPtr<UUMGHUDPortraitButton>> MyPortraitButtons;

protected:
    void Initialize() override;

private:
    std::vector<FFighterList> GroupFighters(const ACombatGameMode& Fight) const;
    void MoveToTop(const ACombatCharacter* Fighter);

    ECombatTutorialMode TutorialMode = ECombatTutorialMode::None;
};
