/*
 * Presents one won character from a single data object, which comes in through SetData. The shards
 * have a fill step of their own, apart from the names, class, tier and stars, as the data carries
 * a flag for whether to show them.
 */
#pragma once

#include "UI/UserWidget.h"

class UBorder;
class UImage;
class UItemBase;
class UProgressBar;
class UQuorlTextWidget;
class URewardMenuCharacterInfoPanelData;
class UStarRating;

/// Who was won in the reward menu: names, class, tier, stars, and the shards that came with the character.
class URewardMenuCharacterInfoPanel : public UUserWidget {
    DECLARE_CLASS(URewardMenuCharacterInfoPanel, UUserWidget)
public:
    void SetData(URewardMenuCharacterInfoPanelData* data);

    // Takes only a flag, so the layout decides what a raised rating looks like.
    SCRIPT_EVENT(SetStarRatingRaised, void(bool bRaised));

protected:
    void NativeConstruct() override;

private:
    void FillOut();
    void FillOutShardReward();

    TObjectPtr<URewardMenuCharacterInfoPanelData> mData;
    TObjectPtr<UQuorlTextWidget> mCharacterNameTextWidget, mCharacterVarientNameTextWidget,
        mCharacterClassNameTextWidget, mThreatValueText, mSummaryTextWidget;
    TObjectPtr<UStarRating> mStarRatingWidget;
    TObjectPtr<UImage> mClassImageWidget;
    TObjectPtr<UQuorlTextWidget> mTierText;
    TObjectPtr<UBorder> mTierBorder;
    // Typed as the item base, so the layout can place any item tile here.
    TObjectPtr<UItemBase> mShardRewardContainer;
    TObjectPtr<UQuorlTextWidget> mShardsFoundTextWidget;
    TObjectPtr<UWidget> mShardMeterOverlay;
    TObjectPtr<UProgressBar> mShardProgressBar;
    TObjectPtr<UWidget> mShardCountContainer;
    TObjectPtr<UQuorlTextWidget> mShardCountText;
};
