#pragma once

#include "GameEnums.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UButton;
class UCommonButtonWithContent;
class UCommonButtonWithPriceTag;
class UImage;
class UPrice;
class UPriceTag;
class USkillEntryData;
class UStarRating;
class UQuorlTextWidget;
class UTalentEntryData;
class UVerticalBox;
class UWidgetSwitcher;

/// A skill of a character in the upgrade menu, with its effects and the way to its next level.
class USkillEntry : public UComponentBase {
    DECLARE_CLASS(USkillEntry, UComponentBase)
public:
    void SetData(USkillEntryData* data);
    void FillOut();
    USkillEntryData* GetData() const { return mData; }
    void OnUpgradeClicked();

    SCRIPT_EVENT(SetSkillData,
                 void(FText skillName, int32 powerCost, int32 skillLevel, int32 UnlockRating, bool locked));

    TDelegate<void(USkillEntry*)> OnUpgradeClickedCallback;
    TSubclassOf<UUserWidget> EffectDescriptionBlueprint;

protected:
    void NativeConstruct() override;

    TObjectPtr<USkillEntryData> mData;
    TObjectPtr<UImage> mIcon;
    TObjectPtr<UCommonButtonWithPriceTag> mUpgradePriceBtn;
    TObjectPtr<UCommonButtonWithContent> mUpgradeStarBtn;
    TObjectPtr<UStarRating> mUpgradeStarRating;
    /// 0 the price button, 1 the star button.
    TObjectPtr<UWidgetSwitcher> mBtnSwitcher;
    TObjectPtr<UVerticalBox> mEffectDescBox;
    TObjectPtr<UWidgetSwitcher> mPowerCostSwitcher;
};

DECLARE_ENUM(ETalentEntryState, Unlocked, Locked);
DECLARE_ENUM(ETalentLockedState, Purchasable, StarRequirementLocked);

/// A talent slot: its effects with a reroll once it is open, else its price or the stars that it waits for.
/// A price that the player cannot pay opens the popup that says so instead of the callback.
class UTalentEntry : public UComponentBase {
    DECLARE_CLASS(UTalentEntry, UComponentBase)
public:
    void SetData(UTalentEntryData* data);
    void FillOut();
    UTalentEntryData* GetData() const { return mData; }
    void OnRerollBtnClicked(UWidget* btn);
    void OnUnlockBtnClicked();
    void SetRerollVisible(bool bVisible);

    SCRIPT_EVENT(SetRarity, void(ETalentRarity tier));

    TDelegate<void(UTalentEntry*)> OnRerollCallback;
    TDelegate<void(UTalentEntry*)> OnUnlockCallback;
    TSubclassOf<UUserWidget> EffectDescriptionBlueprint;

protected:
    void NativeConstruct() override;
    /// False, with the popup queued, when the price cannot be paid. Without a price nothing happens.
    bool CheckAffordable(UPrice* Price) const;

    TObjectPtr<UTalentEntryData> mData;
    TObjectPtr<UWidgetSwitcher> mStateSwitcher;
    TObjectPtr<UCommonButtonWithPriceTag> mRerollBtn;
    TObjectPtr<UButton> mPurchaseBtn;
    TObjectPtr<UWidgetSwitcher> mLockedStateSwitcher;
    TObjectPtr<UPriceTag> mUnlockPriceTag;
    TObjectPtr<UStarRating> mLockedStarRating;
    TObjectPtr<UVerticalBox> mEffectDescBox;
};

/// The button that promotes a character to its next star.
class UPromoteStarLevelButton : public UComponentBase {
    DECLARE_CLASS(UPromoteStarLevelButton, UComponentBase)
public:
    /// Null hides the price.
    void SetPrice(UPrice* price);
    void SetButtonText(const FText& text);

protected:
    void NativeConstruct() override;

    TObjectPtr<UPriceTag> mPriceTag;
    TObjectPtr<UQuorlTextWidget> mText;
};
