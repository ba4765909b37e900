#pragma once

#include "Combat/CombatEnums.h"
#include "UI/HUD/UMGHUDBase.h"

struct FSpecialMoveReadiness;

class UButton;
class UFTUEHighlight;
class UImage;
class UOverlay;
class UProgressBar;
class UQuorlTextWidget;
class UTexture2D;

/// Blocks for as long as it is held, whoever is in the ring.
class UUMGHUDBlockButton : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDBlockButton, UUMGHUDBase)
public:
    void OnBlockButtonPressed();
    void OnBlockButtonReleased();
    /// Frames the button while the tutorial teaches blocking.
    void SetTutorialMode(ECombatTutorialMode Mode);

    TAssetPtr<USoundBase> OnGuardSound, OnReleaseSound;
    TAssetSubclassOf<UFTUEHighlight> FTUEHightLightBP;
    TObjectPtr<UButton> mBlockButton;
    /// Lit while the fighter in the ring blocks, whether by this button, by Space or by the right mouse button.
    TObjectPtr<UWidget> mBlockingLight;
    /// Takes the tutorial's frame.
    TObjectPtr<UOverlay> mOverlay;
    bool BlockButtonInitialized = false;
    TObjectPtr<UFTUEHighlight> mFTUEHightLight;

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
};

DECLARE_ENUM(ESpecialMoveButtonState, None, Active, Inactive, Locked, Queued);

/// One special, or the super move, of a side's fighter in the ring.
class UUMGHUDSpecialMoveButton : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDSpecialMoveButton, UUMGHUDBase)
public:
    void LoadHUDAssets() override;
    /// For another fighter in the ring.
    void Refresh();
    /// Starts the special, or ends it when it is the running one.
    void OnSpecialMoveButtonPress();
    /// The layout binds it, so that a held special ends with the touch.
    void OnSpecialMoveButtonRelease();

    SCRIPT_EVENT(SetButtonState, void(ESpecialMoveButtonState ButtonState));
    SCRIPT_EVENT(SetButtonQueuedState, void(bool QueuedState));
    // For layouts to raise; the button itself speaks through SetButtonState.
    SCRIPT_EVENT(SetActive, void());
    SCRIPT_EVENT(SetInactive, void());
    SCRIPT_EVENT(SetDisabled, void());

    /// While the button cannot be used: the power gathered, or the time left of what disables it.
    TObjectPtr<UProgressBar> BGDInactiveBar;
    /// The looks of the usable and the locked button.
    TObjectPtr<UWidget> BGDActive, DisabledLock;
    TObjectPtr<UButton> SpecialButton;
    TObjectPtr<UImage> SkillInactive, SkillActive;
    /// Takes the cost's place for a special that is held.
    TObjectPtr<UWidget> SpecialSkillHold;
    TObjectPtr<UQuorlTextWidget> SpecialCostText;
    /// Takes the tutorial's frame.
    TObjectPtr<UOverlay> mOverlay;
    ECombatAttackType AttackType = ECombatAttackType::None;
    bool IsPlayer = true;
    bool ShowCost = true;
    TAssetSubclassOf<UFTUEHighlight> FTUEHightLightBP;
    bool SpecialMoveButtonInitialized = false;
    /// The tutorial asks for the frame, which shows whenever the special can be afforded.
    bool ShowTutorialHighlight = false;
    bool TutorialHighlightOn = false;
    TObjectPtr<UFTUEHighlight> mFTUEHightLight;

    ESpecialMoveButtonState SpecialButtonState = ESpecialMoveButtonState::None;
    bool SpecialButtonQueuedState = false;
    /// By character.
    std::map<FName, TObjectPtr<UTexture2D>> LoadedSpecialIcons;

protected:
    void Initialize() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }

private:
    void UpdateState();
    void UpdateReadiness(const ACombatCharacter& Fighter, const FSpecialMoveReadiness& Readiness);
    void UpdateCost(const ACombatCharacter& Fighter, int32 Cost);
    void UpdateTutorialHighlight(const ACombatCharacter& Fighter);

    /// The cost that the text shows, so that it is formatted only when it changes.
    std::optional<int32> ShownCost;
};

class UUMGHUDSpecialMoveButtonList : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDSpecialMoveButtonList, UUMGHUDBase)
public:
    void LoadHUDAssets() override;

    bool IsPlayer = true;
    TObjectPtr<UUMGHUDSpecialMoveButton> PlayerSpecialMoveButton1, PlayerSpecialMoveButton2, PlayerSpecialMoveButton3;
    bool SpecialMoveButtonListInitialized = false;
    /// For the layout: the tutorial is pointing at these buttons.
    bool HighlightForTutorial = false;

protected:
    void Initialize() override;
};

// These two have a short button for fights with a clock, and a long one for the others.

class UUMGHUDPauseButton : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDPauseButton, UUMGHUDBase)
public:
    /// Does nothing before the fight has started.
    void OnPauseButtonPressed();

    TAssetPtr<USoundBase> OnTapSound;
    TObjectPtr<UButton> mPauseButtonLong, mPauseButtonShort;
    bool PauseButtonInitialized = false;

protected:
    void Initialize() override;
};

class UUMGHUDAutoPlayButton : public UUMGHUDBase {
    DECLARE_CLASS(UUMGHUDAutoPlayButton, UUMGHUDBase)
public:
    void OnAutoPlayButtonPress();

    TAssetPtr<USoundBase> OnActivatedSound, OnDeactivatedSound;
    TObjectPtr<UButton> mAutoPlayButtonLong, mAutoPlayButtonShort;
    bool AutoPlayButtonInitialized = false;

protected:
    void Initialize() override;
};
