#pragma once

#include "UI/Frontend/Components/ItemBase.h"

class UCharacterCard;
class UCharacterCardData;
class UCharacterCardSmall;

/// One place of a team: a small card, or what an empty place shows.
class UCharacterSlot : public UItemBase {
    DECLARE_CLASS(UCharacterSlot, UItemBase)
public:
    /// Anything but a character's card empties the slot.
    void SetData(UItemData* itemData) override;
    UItemData* GetData() const override;
    UCharacterCardData* GetCard() const { return mData; }
    void OnSlotClicked();

    SCRIPT_EVENT(TriggerCharacterSlottedAnim, void());
    SCRIPT_EVENT(UpdateHighlightVisual, void(bool bHighlighted));

    TDelegate<void(UCharacterSlot*)> OnSlotClickedCallback;

protected:
    void NativeConstruct() override;

private:
    void FillOutSlot();

    TObjectPtr<UCharacterCardSmall> mCard;
    TObjectPtr<UWidget> mEmptySlotElements;
    TObjectPtr<UCharacterCardData> mData;
};

/// Selected is the character in the selected slot, and Slotted one in another.
DECLARE_ENUM(EEditTeamContainerState, Normal, Selected, Slotted, Disabled);

/// An entry of the team editor's roster: the character's card, and a way to its upgrades.
class UEditTeamCharacterContainer : public UItemBase {
    DECLARE_CLASS(UEditTeamCharacterContainer, UItemBase)
public:
    void SetData(UItemData* itemData) override;
    UItemData* GetData() const override;
    UCharacterCardData* GetCard() const { return mData; }
    UCharacterCard* GetCardWidget() const { return mCard; }
    UButton* GetUpgradeButton() const { return mUpgradeBtn; }
    void OnUpgradeClicked();

    SCRIPT_EVENT(OnUpgradeButtonEnabledStateChanged, void(bool bInIsEnalbed));
    SCRIPT_EVENT(UpdateVisualState, void(EEditTeamContainerState state));

    TAssetPtr<USoundCue> ButtonSoundCue;
    TDelegate<void(UCharacterCardData*)> OnCardClickedCallback;

protected:
    void NativeConstruct() override;

private:
    void FillOutEntry();

    TObjectPtr<UCharacterCard> mCard;
    TObjectPtr<UButton> mUpgradeBtn;
    TObjectPtr<UCharacterCardData> mData;
};
