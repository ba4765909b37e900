#pragma once

#include "OnlineData/MainMenuData.h"
#include "UI/Framework/MenuBase.h"

class UButton;
class UCalendarDateItem;
class UPanelWidget;
class UQuorlTextWidget;
class UScrollBox;
class UTimeBasedCurrencyPackRewardItem;
class UUniformGridPanel;

/// The month's calendar of login rewards, shown once a day until today's is claimed. A second page then shows what the
/// player's time-based currency packs pay today, and the same button claims that.
class UDailyLoginMenu : public UMenuBase {
    DECLARE_CLASS(UDailyLoginMenu, UMenuBase)
public:
    void HandleClaimButtonPress();

    SCRIPT_EVENT(FillOutDailyLoginText, void(FName TitleName, FName ClaimText));
    SCRIPT_EVENT(SetClaimButtonTutorialCTAState, void(bool bShowCTA));

protected:
    void LoadMenuData() override;
    void LeaveAfterFailedLoad() override { Leave(); }
    void NativeConstruct() override;
    void PostAddedToViewport() override;
    void RefreshTutorialHighlights() override;

private:
    void EndClaim();
    void OnDayClaimed(bool bSuccess);
    void OnDayAnimated(UCalendarDateItem* Item);
    /// Or the main menu, when no pack pays today.
    void ShowPackPage();
    void OnPacksClaimed(bool bSuccess);
    void Leave();

    FDailyLoginMenuData mDailyLoginData;
    TObjectPtr<UCalendarDateItem> TodaysLoginEntry;
    /// The day's reward is claimed, or being claimed. The next press claims what the currency packs pay.
    bool mbClaimClicked = false;
    int32 mMaxColumns = 11;
    TObjectPtr<UUniformGridPanel> CalendarGridPanel;
    TObjectPtr<UWidget> mPage0, mPage1;
    TObjectPtr<UPanelWidget> mPage1Container;
    TObjectPtr<UScrollBox> mScrollBox;
    TObjectPtr<UButton> mClaimBtn;
    TObjectPtr<UQuorlTextWidget> mTitleTxt;
    int32 mSpacingBetweenCurrencyPackRewards = 50;
    FText mTimeBasedCurrencyPackRewardTitle;
    TSubclassOf<UCalendarDateItem> CalendarItemBluePrint;
    TSubclassOf<UTimeBasedCurrencyPackRewardItem> TimeBasedCurrencyPackRewardItemBluePrint;
};
