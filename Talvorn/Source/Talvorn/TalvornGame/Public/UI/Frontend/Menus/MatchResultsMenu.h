#pragma once

#include "OnlineData/MatchResultsMenuData.h"
#include "UI/Framework/MenuBase.h"

class UAudioComponent;
class UCharacterXPSummaryData;
class UItemBase;
class URewardItemContainer;
class USoundBase;

/// The full-screen results of a fight, which the results popup has replaced. It loads the last fight's results itself,
/// and shows the rewards and each fighter's experience.
class UDEPRECATED_MatchResultsMenu : public UMenuBase {
    DECLARE_CLASS(UDEPRECATED_MatchResultsMenu, UMenuBase)
public:
    /// Travels to the frontend a few frames later, after a collection under the loading screen.
    void ReturnToFrontend();
    UAudioComponent* PlayLoadingScreenMusic(USoundBase* Music, float VolumeMultiplier, float PitchMultiplier);

    SCRIPT_EVENT(SetRewards, void(std::vector<TObjectPtr<UItemBase>> rewards));
    SCRIPT_EVENT(SetCharacterXPAndLevelData, void(std::vector<TObjectPtr<UCharacterXPSummaryData>> data));
    /// For the script's own use.
    SCRIPT_EVENT(SetCharacterWidgetData, void());

    TSubclassOf<URewardItemContainer> RewardItemContainerBluePrint;

protected:
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void TickMenu(float DeltaSeconds) override;

private:
    TObjectPtr<UMatchResultsMenuData> Data;
    bool m_bTravelPending = false;
    /// Frames until the travel; below 0 once it has begun.
    int32 m_TravelCountdown = 0;
};
