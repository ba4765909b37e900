#pragma once

#include "UI/UserWidget.h"

#include <span>

class UCharacterCardData;
class UCharacterEffectDefinition;
class UCommonButtonWithPriceTag;
class UGearCardData;
class UImage;
class UPanelWidget;
class UQuorlTextWidget;
class UWidgetSwitcher;
class UWrapBox;

/// One line that says what an effect does, beside its icon. Below the upgrade level it tells what the upgrade brings.
class UEffectDescription : public UUserWidget {
    DECLARE_CLASS(UEffectDescription, UUserWidget)
public:
    /// Fills a box with one row of the class for each effect; null effects and a class of another kind are skipped.
    static void FillBox(UPanelWidget* Box, TSubclassOf<UUserWidget> RowClass,
                        std::span<const TObjectPtr<UCharacterEffectDefinition>> Effects, int32 currentLevel,
                        int32 upgradeLevel, UCharacterCardData* characterData);

    /// The card may be null. A level below 1 tells what unlocking would bring.
    void SetData(UCharacterEffectDefinition* inData, int32 currentLevel, int32 upgradeLevel,
                 UCharacterCardData* characterData);
    void FillOut();
    UCharacterEffectDefinition* GetData() const { return mData; }

protected:
    void NativeConstruct() override;

    TObjectPtr<UCharacterEffectDefinition> mData;
    int32 mCurrentLevel = 0;
    int32 mUpgradeLevel = 0;
    TObjectPtr<UCharacterCardData> mCharacterData;
    TObjectPtr<UQuorlTextWidget> DescriptionText;
    TObjectPtr<UImage> IconImage;
};

/// A random effect of a piece of gear, which can be rerolled for ModMaterial.
class URandomEffectDescription : public UUserWidget {
    DECLARE_CLASS(URandomEffectDescription, UUserWidget)
public:
    void SetData(UCharacterEffectDefinition* effect, int32 currentLevel, int32 upgradeLevel);
    void FillOut();
    UCharacterEffectDefinition* GetData() const { return mData; }
    /// A reroll that cannot be paid for stays on show, faded and untouchable.
    void SetRerollEnabled(bool inEnabled, bool canAfford, int32 inCost);
    void OnRerollClicked();
    /// The gear level at which the slot gains its effect.
    void SetUnlockLevel(int32 Level);

    TDelegate<void(URandomEffectDescription*)> OnRerollClickedCallback;

protected:
    void NativeConstruct() override;

    TObjectPtr<UCharacterEffectDefinition> mData;
    int32 mCurrentLevel = 0;
    int32 mUpgradeLevel = 0;
    TObjectPtr<UQuorlTextWidget> DescriptionText;
    TObjectPtr<UQuorlTextWidget> mAvailableLevelTxt;
    /// 0 available, 1 not.
    TObjectPtr<UWidgetSwitcher> mAvailableSwitcher;
    TObjectPtr<UWrapBox> RerollBox;
    TObjectPtr<UCommonButtonWithPriceTag> RerollButton;
};

/// The bonus of wearing two, three or five pieces of a character's gear.
class UGearSetEffectEntry : public UUserWidget {
    DECLARE_CLASS(UGearSetEffectEntry, UUserWidget)
public:
    /// Fills a box with the three bonuses of the set of the piece's owner, each locked until the owner wears enough
    /// of its own pieces, and gives how many it wears.
    static int32 FillSetBox(UPanelWidget* Box, TSubclassOf<UUserWidget> RowClass, const UGearCardData& Piece);

    /// Count is the number of pieces that the bonus needs.
    void SetData(UCharacterEffectDefinition* effect, int32 count);
    /// Leaves the row locked: its owner unlocks it afterwards, when enough pieces are worn.
    void FillOut();
    /// The layout shows it.
    void SetLocked(bool value) { mLocked = value; }
    bool IsLocked() const { return mLocked; }
    /// The animation of the bonus's size: 0 for two pieces, 1 for three and 2 for five.
    int32 GetSetAnimID() const;
    UCharacterEffectDefinition* GetData() const { return mSetEffect; }

    SCRIPT_EVENT(SetBonusImage, void());

protected:
    bool mLocked = false;
    TObjectPtr<UCharacterEffectDefinition> mSetEffect;
    int32 mEquipCount = 0;
    TObjectPtr<UQuorlTextWidget> mSetEquippedCountTxt;
    TObjectPtr<UQuorlTextWidget> mSetMaxCountTxt;
    TObjectPtr<UQuorlTextWidget> mDescriptionTxt;
};
