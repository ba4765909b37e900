#pragma once

#include "UI/Framework/MenuBase.h"
#include "UI/Framework/PopupBase.h"

class UCommonButton;
class UPanelWidget;
class UReward;

/// Names the reward that the popup is to show.
class URewardPopupCachedState : public UMenuCachedState {
    DECLARE_CLASS(URewardPopupCachedState, UMenuCachedState)
public:
    FName RewardName;
};

/// The characters of a reward list as cards in a row, closed by its button. Nothing delivers its list yet, so it
/// builds only for a caller that hands the rewards to OnRewardsDelivered; no button opens it.
class URewardPopup : public UPopupBase {
    DECLARE_CLASS(URewardPopup, UPopupBase)
public:
    void SetReferences(UCommonButton* confirmBtn, UPanelWidget* rewardBox);
    void ConfirmClick();
    void PostAddedToViewport() override;
    /// The completion that LoadMenuData prepares: a delivered list replaces the rewards shown.
    void OnRewardsDelivered(bool bSuccess, const std::vector<TObjectPtr<UReward>>& Rewards);

    std::vector<TObjectPtr<UReward>> mData;
    TObjectPtr<UPanelWidget> RewardBox;
    FSimpleDelegate OnConfirmed;

protected:
    void LoadMenuData() override;
};
