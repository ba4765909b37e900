#pragma once

#include "GameEnums.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UImage;
class UPanelWidget;
class UPossibleItemData;
class UQuorlTextWidget;

/// Five gear pictures of which some are lit: what a chest can hold for a character.
class UPossibleGearDescriptor : public UComponentBase {
    DECLARE_CLASS(UPossibleGearDescriptor, UComponentBase)
public:
    /// Lights the slot's picture.
    void SetGearEnabled(EGearSlotType slot);
    void SetCharacterNameText(const FText& text);

protected:
    UImage* GetSlotImage(EGearSlotType slot) const;

    TObjectPtr<UImage> mHeadImg;
    TObjectPtr<UImage> mTorsoImg;
    TObjectPtr<UImage> mArmsImg;
    TObjectPtr<UImage> mEquipmentImg;
    TObjectPtr<UImage> mLegsImg;
    TObjectPtr<UQuorlTextWidget> mCharacterTxt;
    FLinearColor mHighlightColor{1, 1, 1, 1};
};

/// One line of a chest's contents, with the gear pictures beside it when the line is about gear.
class UPossibleItemDescriptor : public UComponentBase {
    DECLARE_CLASS(UPossibleItemDescriptor, UComponentBase)
public:
    /// Shows the gear pictures, and lights the slot's.
    void SetGearEnabled(EGearSlotType slot);
    void SetText(const FText& text);

protected:
    void NativeConstruct() override;

    TObjectPtr<UWidget> mGearContainer;
    TObjectPtr<UImage> mHeadImg;
    TObjectPtr<UImage> mTorsoImg;
    TObjectPtr<UImage> mArmsImg;
    TObjectPtr<UImage> mEquipmentImg;
    TObjectPtr<UImage> mLegsImg;
    TObjectPtr<UQuorlTextWidget> mText;
    FLinearColor mHighlightColor{1, 1, 1, 1};
};

/// A titled list of what a chest can hold.
class UItemTextListCategory : public UComponentBase {
    DECLARE_CLASS(UItemTextListCategory, UComponentBase)
public:
    void SetItemDescriptions(const std::vector<TObjectPtr<UPossibleItemData>>& items);
    void SetCategoryTitle(const FText& titleTxt);

protected:
    void NativeConstruct() override;
    void SynchronizeProperties() override;
    /// Lists nothing when the line class is missing or of another kind.
    void Rebuild();

    TObjectPtr<UQuorlTextWidget> mCategoryTextWidget;
    FText mCategoryText;
    TObjectPtr<UPanelWidget> mTextContainer;
    std::vector<TObjectPtr<UPossibleItemData>> mItemDescriptions;
    TAssetSubclassOf<UUserWidget> mPossibleItemWidgetBlueprintAssetPtr;
    float mPaddingBetweenBtns = 0;
};
