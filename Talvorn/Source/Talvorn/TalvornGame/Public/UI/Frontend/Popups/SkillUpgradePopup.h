#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

class UCommonButtonWithPriceTag;
class UEffectDescription;
class UHorizontalBox;
class UImage;
class UPriceTag;
class UQuorlTextWidget;
class USkillEntryData;
class UVerticalBox;

/// One skill of a character, now and at its next level, with the purchase of that level.
class USkillUpgradePopup : public UCommonPopup {
    DECLARE_CLASS(USkillUpgradePopup, UCommonPopup)
public:
    /// For the opener, right after it has queued the popup.
    void SetSkillData(USkillEntryData* data);
    /// Asks for the not-enough-currency popup instead when the balance falls short.
    void OnPurchaseClick();
    void OnCancelClick() { CloseMenu(); }
    void CancelPopup() override { OnCancelClick(); }

    /// Told whether the level was bought; a cancel tells nothing.
    TDelegate<void(bool)> OnResponse;

    TSubclassOf<UEffectDescription> EffectDescriptionBlueprint;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override { OnMenuDataReady(true); }

private:
    void ShowIcon();
    void ShowEffects();
    void ShowBalance();
    void OnPurchaseComplete(bool bSuccess);

    TObjectPtr<USkillEntryData> mSkillData;
    TObjectPtr<UImage> mIcon;
    TObjectPtr<UCommonButtonWithPriceTag> mUpgradeBtn;
    TObjectPtr<UQuorlTextWidget> mTitleTxt, mDescriptionTxt, mUpgradeDescTxt, mCurLevelTxt, mNextLevelTxt;
    TObjectPtr<UHorizontalBox> mNextLevelBox;
    TObjectPtr<UVerticalBox> EffectUpgradeDescBox;
    /// The player's balance of the price's currency: the price itself is on the button.
    TObjectPtr<UPriceTag> mPriceTag;
};
