#pragma once

#include "GameEnums.h"
#include "UI/Frontend/Components/ItemBase.h"

class UCheckBox;
class UGearCardData;
class UGearRosterContainerData;
class UGearSlotData;
class UImage;
class UNotificationIcon;
class UOverlay;
class UQuorlTextWidget;
class UTexture2D;
class UVerticalBox;

// The widgets of gear. A piece whose character has no legend shows no variant name; one whose picture is missing
// keeps the picture that it had.

/// A piece of gear, with its character's names.
class UGearCard : public UItemBase {
    DECLARE_CLASS(UGearCard, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

protected:
    void FillOut() override;

    TObjectPtr<UImage> mGearImage;
    TObjectPtr<UQuorlTextWidget> mLevelTxt;
    TObjectPtr<UQuorlTextWidget> mVariantName;
    TObjectPtr<UQuorlTextWidget> mBaseCharacterName;
    TObjectPtr<UGearCardData> mData;
    /// Takes the rarity's plate.
    TObjectPtr<UImage> mRarityImage;
};

/// A piece of gear as the rosters show it: picture, level and a badge while it is new.
class UGearRosterBase : public UItemBase {
    DECLARE_CLASS(UGearRosterBase, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

protected:
    void FillOut() override;

    TObjectPtr<UNotificationIcon> mNotificationIcon;
    TObjectPtr<UGearCardData> mData;
    TObjectPtr<UImage> mGearImage;
    TObjectPtr<UQuorlTextWidget> mLevelTxt;
    /// Takes the rarity's plate.
    TObjectPtr<UImage> mRarityImage;
};

/// One effect of a piece, as the gear list shows it.
struct FGearEffectData {
    DECLARE_STRUCT(FGearEffectData)
    TObjectPtr<UTexture2D> effectTexture;
    /// At the gear's level.
    float effectVal = 0;
    bool IsPercent = false;
};

/// A row of the upgrade menu's gear list, with a button to the gear roster.
class UGearListItem : public UComponentBase {
    DECLARE_CLASS(UGearListItem, UComponentBase)
public:
    void SetData(UGearCardData* Data);
    UGearCardData* GetData() const { return mData; }
    void ItemClicked();
    /// Opens the gear roster at this piece.
    void OnUpgradeClicked();

    SCRIPT_EVENT(SetEffects, void(std::vector<FGearEffectData> data));
    SCRIPT_EVENT(SetSelected, void(bool inSelected));

    TDelegate<void(UGearListItem*)> OnItemClickedCallback;

protected:
    void NativeConstruct() override;
    void FillOut();

    TObjectPtr<UGearCardData> mData;
    TObjectPtr<UGearRosterBase> mGearBase;
    TObjectPtr<UQuorlTextWidget> GearNameText;
    TObjectPtr<UQuorlTextWidget> CharName;
    TObjectPtr<UButton> mUpgradeBtn;
};

/// A selectable piece of the gear roster, with its effects when they are wanted.
class UGearRosterContainer : public UItemBase {
    DECLARE_CLASS(UGearRosterContainer, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    /// Flips the selection.
    void OnClick() override;

    bool bShouldShowHighlightState = false;
    TSubclassOf<UUserWidget> EffectDescriptionBlueprint;

protected:
    void NativeConstruct() override;
    void FillOut() override;
    void ShowSelection();

    TObjectPtr<UGearRosterContainerData> mData;
    TObjectPtr<UGearRosterBase> mGearBase;
    TObjectPtr<UCheckBox> mCheckBox;
    TObjectPtr<UImage> mHighlightState;
    TObjectPtr<UButton> mButton;
    TObjectPtr<UOverlay> mEquippedOverlay;
    TObjectPtr<UQuorlTextWidget> mCharName;
    TObjectPtr<UQuorlTextWidget> mVarName;
    TObjectPtr<UVerticalBox> mCoreEffectsBox;
    TObjectPtr<UVerticalBox> mChanceEffectsBox;
    TObjectPtr<UVerticalBox> mChanceBox;
    TObjectPtr<UVerticalBox> mEffectsBox;
};

/// A piece chosen for feeding, with all its effects.
class UCommittedGearEntry : public UItemBase {
    DECLARE_CLASS(UCommittedGearEntry, UItemBase)
public:
    /// Selects the data and asks for its effects.
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

    TSubclassOf<UUserWidget> EffectDescriptionBlueprint;

protected:
    void FillOut() override;

    TObjectPtr<UGearRosterContainerData> mData;
    TObjectPtr<UGearRosterContainer> mGearContainer;
    TObjectPtr<UVerticalBox> mCoreEffectsBox;
    TObjectPtr<UVerticalBox> mChanceEffectsBox;
    TObjectPtr<UVerticalBox> mChanceBox;
};

DECLARE_ENUM(EGearSlotState, Empty, Selected, Unselected, Slotted);

/// One of a character's five gear slots in the upgrade menu.
class UGearSlot : public UComponentBase {
    DECLARE_CLASS(UGearSlot, UComponentBase)
public:
    void SetData(UGearSlotData* Data);
    UGearSlotData* GetData() const { return mData; }
    void OnClick();
    /// A count below 1 shows the badge without a number.
    void SetNotification(bool bShow, int32 count);

    SCRIPT_EVENT(SetSlotType, void(EGearSlotType inSlotType));
    /// Whether the player has gear for the empty slot.
    SCRIPT_EVENT(SetAvailableGear, void(bool inAvailable));
    SCRIPT_EVENT(SetState, void(EGearSlotState inState));

    TDelegate<void(EGearSlotType)> OnSlotClickedCallback;

protected:
    void NativeConstruct() override;
    void FillOut();

    TObjectPtr<UNotificationIcon> mNotificationIcon;
    TObjectPtr<UGearSlotData> mData;
    TObjectPtr<UGearRosterBase> mGearSlotItem;
    TObjectPtr<UButton> mBtn;
};
