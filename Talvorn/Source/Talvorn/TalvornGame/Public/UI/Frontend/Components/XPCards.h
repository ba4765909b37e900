#pragma once

#include "UI/Frontend/Components/ItemBase.h"

class UCheckBox;
class UImage;
class UPlayerXPCardData;
class UQuorlTextWidget;
class UStarRating;
class UXPCardData;
class UXPConsumableContainerData;
class UXPConsumableEntryData;

/// A kind of experience consumable, in its size's frame and its class's colours.
class UXPCard : public UItemBase {
    DECLARE_CLASS(UXPCard, UItemBase)
public:
    void SetData(UItemData* itemData) override;
    UItemData* GetData() const override;
    /// Neither sounds nor tells the tutorial.
    void OnClick() override;

    /// The card's EXPCurrencyAmount, as a number.
    SCRIPT_EVENT(SetDenomination, void(int32 idx));

    TDelegate<void(UXPCard*)> OnXPCardClickedCallback;

protected:
    void NativeConstruct() override;
    void FillOut() override;

    TObjectPtr<UImage> mXPImage;
    TObjectPtr<UImage> mXPBackground;
    TObjectPtr<UQuorlTextWidget> mQtyTxt;
    TObjectPtr<UXPCardData> mData;
};

/// Account experience, as a reward.
class UPlayerXPCard : public UItemBase {
    DECLARE_CLASS(UPlayerXPCard, UItemBase)
public:
    void SetData(UItemData* itemData) override;
    UItemData* GetData() const override;
    /// Neither sounds nor tells the tutorial.
    void OnClick() override;

protected:
    void NativeConstruct() override;
    void FillOut() override;

    TObjectPtr<UQuorlTextWidget> mQtyTxt;
    TObjectPtr<UPlayerXPCardData> mData;
};

/// Holds an experience consumable for its layout, and shows nothing of its own.
class UXPConsumableBase : public UItemBase {
    DECLARE_CLASS(UXPConsumableBase, UItemBase)
public:
    void SetData(UItemData* itemData) override;
    UItemData* GetData() const override;

protected:
    TObjectPtr<UXPCardData> mData;
    TObjectPtr<UImage> mXPImage;
};

/// A selectable consumable of the experience menu.
class UXPConsumableContainer : public UItemBase {
    DECLARE_CLASS(UXPConsumableContainer, UItemBase)
public:
    void SetData(UItemData* itemData) override;
    UItemData* GetData() const override;
    /// Flips the selection; neither sounds nor tells the tutorial.
    void OnClick() override;

    bool bShouldShowHighlightState = false;

protected:
    void NativeConstruct() override;
    void FillOut() override;
    void ShowSelection();

    TObjectPtr<UXPConsumableContainerData> mData;
    TObjectPtr<UXPCard> mXPCard;
    TObjectPtr<UCheckBox> mCheckBox;
    TObjectPtr<UImage> mHighlightState;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UQuorlTextWidget> mClassName;
    TObjectPtr<UQuorlTextWidget> mLevelName;
};

/// A consumable of the experience menu's list, ticked by a tap.
class UXPConsumableEntry : public UUserWidget {
    DECLARE_CLASS(UXPConsumableEntry, UUserWidget)
public:
    void SetData(UXPConsumableEntryData* data);
    void FillOut();
    UXPConsumableEntryData* GetData() const { return mData; }
    void OnBtnClicked();
    /// What one consumable of the entry grants.
    int32 GetPotentialXP() const;
    bool IsChecked() const;

    TDelegate<void(UXPConsumableEntry*)> OnEntryClickedCallback;

protected:
    void NativeConstruct() override;

    TObjectPtr<UXPCard> mXPCard;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UCheckBox> mCheckBox;
    TObjectPtr<UQuorlTextWidget> mAmountText;
    TObjectPtr<UStarRating> mSizeRating;
    TObjectPtr<UXPConsumableEntryData> mData;
};
