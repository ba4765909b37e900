/*
 * Shows daily, league and achievement objectives in three tabs, with countdowns for the first two.
 * Once the online data is in, the open tab's list is filled, the timers start, the tab buttons get
 * their callbacks and one tab is opened by a simulated click. The other lists are built when their
 * tab is first opened. Claiming an entry or passing an expiry asks for the online data again,
 * which leads back through the same steps.
 */
#include "UI/Frontend/Menus/ObjectivesMenu.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Frontend/Components/ObjectiveEntry.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Panels.h"
#include "UI/ScrollBox.h"
#include "World/World.h"

REFLECT(UObjectivesMenuCachedState) {
    FIELD(mStartingTab);
}

REFLECT(UObjectivesMenu) {
    FIELDS(ObjectiveEntryBluePrint, Data, mTabBar, mWidgetSwitcher, mDailyView, mLeagueView, mAchievementView,
           AchievementsScrollBox, DailyScrollBox, LeagueScrollBox);
    FUNCTIONS(SetListEntriesData, UpdateDailyObjectivesTimer, UpdateLeagueObjectivesTimer, SetInputGatingMenu,
              SetClaimCompleteDelegate, GetCurrentTab);
}

namespace {

constexpr float TimerSeconds = 0.25f;

}  // namespace

void UObjectivesMenu::NativeConstruct() {
    Super::NativeConstruct();
    // With the flags cleared, TabClicked builds each list again on its first opening after
    // construction.
    m_bDailyListBuilt = m_bLeagueListBuilt = m_bAchievementListBuilt = false;
    const auto* State = Cast<UObjectivesMenuCachedState>(mMenuCachedState);
    // A missing state, one of another type, or one with no starting tab falls back to the daily
    // tab.
    m_CurrentTab = State && !State->mStartingTab.IsNone() ? State->mStartingTab : FName(DailyTab);
    PostAddedToViewport();
}

void UObjectivesMenu::LoadMenuData() {
    GetOnlineGameData()->GetObjectivesMenuData({this, [this](bool bSuccess, UObjectivesMenuData* Loaded) {
                                                    // On failure the earlier Data stays, so a list that
                                                    // is already on screen keeps its source.
                                                    if (bSuccess) Data = Loaded;
                                                    OnMenuDataReady(bSuccess);
                                                }});
}

void UObjectivesMenu::SetListEntriesData(UScrollBox* ScrollList,
                                         const std::vector<TObjectPtr<UObjectiveEntryData>>& entriesData) {
    if (!ScrollList) return;
    // Clearing first lets the same box be filled again without doubling its rows.
    ScrollList->ClearChildren();
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    for (UObjectiveEntryData* EntryData : entriesData) {
        auto* Entry = ObjectiveEntryBluePrint && Game
                          ? CreateWidget<UObjectiveEntry>(Game, ObjectiveEntryBluePrint.Get())
                          : nullptr;
        // With no blueprint or no game instance every row ends up here, and the list stays empty.
        if (!Entry) continue;
        ScrollList->AddChild(Entry);
        Entry->SetData(EntryData);
        SetClaimCompleteDelegate(Entry);
        SetInputGatingMenu(Entry);
    }
}

void UObjectivesMenu::SetInputGatingMenu(UObjectiveEntry* inEntry) {
    if (inEntry) inEntry->SetMenu(this);
}

void UObjectivesMenu::SetClaimCompleteDelegate(UObjectiveEntry* inEntry) {
    // The claim's rewards show on the row and in the balances; the refresh rebuilds the list with it claimed.
    if (inEntry) inEntry->ClaimedDelegate = {this, [this](UObjectiveEntryData*) { RefreshOnlineData(); }};
}

void UObjectivesMenu::OnRefreshOnlineDataComplete() {
    if (Data) {
        // The open tab is filled whatever its built flag says. TabClicked skips a list that is
        // already built, so relying on the click below would leave old rows in place after a
        // refresh.
        FillTab(m_CurrentTab);
        if (UWorld* World = GetWorld()) {
            World->GetTimerManager().SetTimer(m_DailyTimer, this, &ThisClass::UpdateDailyObjectivesTimer, TimerSeconds,
                                              true);
            // A default date means there is no league expiry to count down to, so that timer is
            // not started.
            if (Data->LeagueObjectivesExpiration != FDateTime()) {
                World->GetTimerManager().SetTimer(m_LeagueTimer, this, &ThisClass::UpdateLeagueObjectivesTimer,
                                                  TimerSeconds, true);
            }
        }
        // The tabs are bound before the click is simulated below, so that the click finds its
        // callback in place.
        BindTab(DailyTab, Data->NumNewDailyObjectives, true);
        // With no league objectives the tab is collapsed, and BindTab returns before it sets a
        // callback or badge.
        BindTab(LeagueTab, Data->NumNewLeagueObjectives, !Data->LeagueObjectivesData.empty());
        BindTab(AchievementsTab, Data->NumNewAchievements, true);
        // Arriving from the league hub opens the league tab, ahead of the starting tab in the
        // cached state.
        const bool bFromLeague = GetMenuManager()->GetPrevMenuHistory().menuType == EMenuType::EMT_LeagueHubMenu;
        if (mTabBar) mTabBar->SimulateTabClickByName(bFromLeague ? FName(LeagueTab) : m_CurrentTab);
    }
    Super::OnRefreshOnlineDataComplete();
}

void UObjectivesMenu::BindTab(FName Tab, int32 NumNew, bool bShown) {
    UCommonTabButton* Button = mTabBar ? mTabBar->GetTabBtnByName(Tab) : nullptr;
    if (!Button) return;
    if (!bShown) return Button->SetVisibility(EVisibility::Collapsed);
    // Tab is captured by value, since the callback outlives this call.
    Button->OnClickedCallback = {this, [this, Tab](UMenuButton*) { TabClicked(Tab); }};
    if (UNotificationIcon* Badge = Button->GetNotificationIcon()) {
        if (NumNew > 0) {
            Badge->ShowNumber(NumNew);
        } else {
            Badge->Hide();
        }
    }
}

void UObjectivesMenu::TabClicked(FName Tab) {
    // A name that is neither league nor achievements counts as daily, here, in the view choice
    // below and in FillTab. The three must agree, or a click would show one view and fill another.
    bool& bBuilt = Tab == LeagueTab         ? m_bLeagueListBuilt
                   : Tab == AchievementsTab ? m_bAchievementListBuilt
                                            : m_bDailyListBuilt;
    // FillTab sets the flag itself, so a second click on the tab only switches the view.
    if (!bBuilt) FillTab(Tab);
    m_CurrentTab = Tab;
    UWidget* View = Tab == LeagueTab         ? mLeagueView.Get()
                    : Tab == AchievementsTab ? mAchievementView.Get()
                                             : mDailyView.Get();
    if (mWidgetSwitcher && View) mWidgetSwitcher->SetActiveWidget(View);
}

void UObjectivesMenu::FillTab(FName Tab) {
    if (!Data) return;
    if (Tab == LeagueTab) {
        SetListEntriesData(LeagueScrollBox, Data->LeagueObjectivesData);
        m_bLeagueListBuilt = true;
    } else if (Tab == AchievementsTab) {
        SetListEntriesData(AchievementsScrollBox, Data->AchievementData);
        m_bAchievementListBuilt = true;
    } else {
        SetListEntriesData(DailyScrollBox, Data->DailyObjectivesData);
        m_bDailyListBuilt = true;
    }
}

void UObjectivesMenu::RefreshOnExpiry(FDateTime Expiry) {
    // The timers run four times a second and keep finding the same passed expiry until new data
    // arrives. Remembering the expiry stops every one of those runs from asking for another
    // refresh.
    if (Expiry == m_RefreshedForExpiry) return;
    m_RefreshedForExpiry = Expiry;
    RefreshOnlineData();
}

void UObjectivesMenu::UpdateDailyObjectivesTimer() {
    bool bValid = false;
    const FDateTime Now = GetOrvexServerTime(&bValid);
    // Without a valid server time the displayed countdown is left alone and no refresh is
    // triggered.
    if (!bValid || !Data) return;
    FTimespan Remaining = GetEndOfPlayersDay(GetPlayerProfile(), Data->DailyObjectivesExpiration) - Now;
    // Exactly zero is not yet expired. Three seconds past the end, the refresh is requested and
    // the display gets zero rather than a negative time.
    if (Remaining < FTimespan::Zero()) {
        // The raw expiration from the data serves as the key, not the end of day worked out above,
        // so the key changes only when the data does.
        RefreshOnExpiry(Data->DailyObjectivesExpiration);
        Remaining = FTimespan::Zero();
    }
    SetDailyObjectivesTimer(Remaining);
}

void UObjectivesMenu::UpdateLeagueObjectivesTimer() {
    if (!Data) return;
    FTimespan Remaining = Data->LeagueObjectivesExpiration - GetOrvexServerTime();
    if (Remaining < FTimespan::Zero()) {
        RefreshOnExpiry(Data->LeagueObjectivesExpiration);
        Remaining = FTimespan::Zero();
    }
    SetLeagueObjectivesTimer(Remaining);
}

void UObjectivesMenu::DestroyAllCharacterViewers() {
    if (UWorld* World = GetWorld()) {
        // Both timers call methods on this menu, so they are stopped along with the viewers.
        World->GetTimerManager().ClearTimer(m_DailyTimer);
        World->GetTimerManager().ClearTimer(m_LeagueTimer);
    }
    Super::DestroyAllCharacterViewers();
}
