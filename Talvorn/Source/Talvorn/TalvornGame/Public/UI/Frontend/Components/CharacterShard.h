#pragma once

#include "UI/Frontend/Components/ItemBase.h"

class UCharacterShardData;
class UImage;
class UOverlay;
class UProgressBar;
class UQuorlTextWidget;

/// Shards of one character, and on request how far the player's own shards go toward the next star.
class UCharacterShard : public UItemBase {
    DECLARE_CLASS(UCharacterShard, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    /// Only the callback: no sound, and no tutorial report.
    void OnClick() override;

    /// The smallest fill the bar shows, so that a few shards still show.
    float ProgressBarMinimum = 0;

protected:
    void FillOut() override;

private:
    void FillOutInventory();

    TObjectPtr<UImage> mImage;
    TObjectPtr<UQuorlTextWidget> mShardInventoryTxt, mShardsToNextStarTxt, mSlashTxt, mQtyTxt;
    TObjectPtr<UOverlay> mDarkenerOverlay;
    TObjectPtr<UProgressBar> mProgressBar;
    TObjectPtr<UCharacterShardData> mData;
};
