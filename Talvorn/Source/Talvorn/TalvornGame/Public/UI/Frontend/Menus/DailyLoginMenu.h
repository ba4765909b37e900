#pragma once

#include "OnlineData/MainMenuData.h"
#include "UI/Framework/MenuBase.h"

class UButton;
class UCalendarDateItem;
class UUniformGridPanel;

/// The month's calendar of login rewards, shown once a day until today's is claimed.
class UDailyLoginMenu : public UMenuBase {
    DECLARE_CLASS(UDailyLoginMenu, UMenuBase)
public:
    void HandleClaimButtonPress();

    SCRIPT_EVENT(FillOutDailyLoginText, void(FName TitleName, FName ClaimText));

protected:
    void LoadMenuData() override;
    void LeaveAfterFailedLoad() override { Leave(); }
    void NativeConstruct() override;
    void PostAddedToViewport() override;

private:
    void EndClaim();
    void OnDayClaimed(bool bSuccess);
    void OnDayAnimated();
    void OnPacksClaimed(bool bSuccess);
    void Leave();

    FDailyLoginMenuData mDailyLoginData;
    TObjectPtr<UCalendarDateItem> TodaysLoginEntry;
    /// The day's reward is claimed, or being claimed. The next press claims what the currency packs pay.
    bool mbClaimClicked = false;
    int32 mMaxColumns = 11;
    TObjectPtr<UUniformGridPanel> CalendarGridPanel;
    TObjectPtr<UButton> mClaimBtn;
    TSubclassOf<UCalendarDateItem> CalendarItemBluePrint;
};
