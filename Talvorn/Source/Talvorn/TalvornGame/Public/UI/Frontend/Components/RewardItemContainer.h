#pragma once

#include "UI/Frontend/Components/ItemBase.h"

class UImage;
class UScaleBox;
class UTexture2D;

/// What a reward's tile shows.
struct FRewardLook {
    DECLARE_STRUCT(FRewardLook)
    /// Without one the script picks a picture for the kind.
    TObjectPtr<UTexture2D> Picture;
    /// "Currency", "Character", "Shards", "Gear", "XP", "AccountXP" or "Chest".
    FName Kind = "Chest";
    FText Title;
    /// None is shown below 1.
    int32 Amount = 0;
};

/// Any one reward, as a small tile: the item's own widget, or, for a kind that has none, a picture of it.
class URewardItemContainer : public UItemBase {
    DECLARE_CLASS(URewardItemContainer, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override { return mData; }

    /// Raised instead of showing an item widget.
    SCRIPT_EVENT(ShowReward, void(FRewardLook Look));

    TObjectPtr<UScaleBox> mRewardContainer;
    TObjectPtr<UImage> mBackground;
    TObjectPtr<UItemData> mData;
    /// The item widget shown now.
    TObjectPtr<UItemBase> mItem;

protected:
    void FillOut() override;
};
