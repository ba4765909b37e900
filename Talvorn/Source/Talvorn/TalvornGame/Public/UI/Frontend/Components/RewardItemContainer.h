#pragma once

#include "UI/Frontend/Components/ItemBase.h"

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

/// Any one reward, as a small tile.
class URewardItemContainer : public UItemBase {
    DECLARE_CLASS(URewardItemContainer, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

    SCRIPT_EVENT(ShowReward, void(FRewardLook Look));

private:
    TObjectPtr<UItemData> m_Item;
};
