#pragma once

#include "OnlineData/MissionMenuData.h"
#include "UI/Framework/MenuBase.h"

/// Each day of the week has its event of eight missions; only today's is open. A mission leads to the pre-fight
/// menu while plays are left, and to the popup that sells more once they are not.
class UResourceMissionsMenu : public UMenuBase {
    DECLARE_CLASS(UResourceMissionsMenu, UMenuBase)
public:
    uint8 GetWeekday() const;
    /// The index is the difficulty.
    void MissionButtonClicked(int32 missionIndex);

    SCRIPT_EVENT(SetDayOfWeek, void(uint8 day));
    SCRIPT_EVENT(SetEventData, void(const std::vector<TObjectPtr<UResourceEventButtonData>>& eventData));

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    void OfferMorePlays(uint8 Day);
    void OpenPreFight(uint8 Day, int32 MissionIndex, const UResourceEventButtonData& Event);

    TObjectPtr<UResourceMissionsMenuDataObj> mDataObj;
};
