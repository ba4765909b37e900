#pragma once

#include "Core/TimerManager.h"
#include "OnlineData/MissionMenuData.h"
#include "UI/Framework/MenuBase.h"

class UObjectiveEntry;
class UScrollBox;
class UTabBar;
class UWidget;
class UWidgetSwitcher;

/// Which tab the objectives menu opens on.
class UObjectivesMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UObjectivesMenuCachedState, UMenuCachedState)
public:
    FName mStartingTab;
};

/// The daily objectives with the time until they renew, the league's with theirs, and the achievements, each on a
/// tab. A tab's list is made on its first visit; a claim refreshes the menu.
class UObjectivesMenu : public UMenuBase {
    DECLARE_CLASS(UObjectivesMenu, UMenuBase)
public:
    static constexpr const char* DailyTab = "DailyBtn";
    static constexpr const char* LeagueTab = "LeagueBtn";
    static constexpr const char* AchievementsTab = "AchievementsBtn";

    void SetListEntriesData(UScrollBox* ScrollList, const std::vector<TObjectPtr<UObjectiveEntryData>>& entriesData);
    void UpdateDailyObjectivesTimer();
    void UpdateLeagueObjectivesTimer();
    void SetInputGatingMenu(UObjectiveEntry* inEntry);
    void SetClaimCompleteDelegate(UObjectiveEntry* inEntry);
    FName GetCurrentTab() const { return m_CurrentTab; }

    SCRIPT_EVENT(SetDailyObjectivesTimer, void(FTimespan timeRemaining));
    SCRIPT_EVENT(SetLeagueObjectivesTimer, void(FTimespan timeRemaining));
    SCRIPT_EVENT(SetPreviousMenuType, void(EMenuType prevMenuType));

    TSubclassOf<UObjectiveEntry> ObjectiveEntryBluePrint;
    TObjectPtr<UObjectivesMenuData> Data;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;
    void DestroyAllCharacterViewers() override;

private:
    void BindTab(FName Tab, int32 NumNew, bool bShown);
    void TabClicked(FName Tab);
    void FillTab(FName Tab);
    /// Refreshes once for each expiry that passes, and not while a refresh is under way.
    void RefreshOnExpiry(FDateTime Expiry);

    FName m_CurrentTab;
    TObjectPtr<UTabBar> mTabBar;
    TObjectPtr<UWidgetSwitcher> mWidgetSwitcher;
    TObjectPtr<UWidget> mDailyView, mLeagueView, mAchievementView;
    TObjectPtr<UScrollBox> AchievementsScrollBox, DailyScrollBox, LeagueScrollBox;
    FTimerHandle m_DailyTimer, m_LeagueTimer;
    bool m_bDailyListBuilt = false, m_bLeagueListBuilt = false, m_bAchievementListBuilt = false;
    FDateTime m_RefreshedForExpiry;
};
