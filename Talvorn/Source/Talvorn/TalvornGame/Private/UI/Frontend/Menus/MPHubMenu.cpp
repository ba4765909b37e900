/*
 * Shows the arena season to the player, with rank, rating, tier progress, rewards, leaders and a
 * running countdown, and leads on to the fight, the store and other menus. LoadMenuData keeps the
 * reply in mMPHubMenuData, and OnRefreshOnlineDataComplete spreads it over the widgets and starts
 * the timer that drives UpdateTimeRemaining. StopCountdown ends that timer before a new one is
 * set, when the season is over, and when the menu drops its character viewers. A fight needs
 * opponents, so OpenArenaFight first fetches some when there are none.
 */
#include "UI/Frontend/Menus/MPHubMenu.h"

#include "App/PerformanceSystem.h"
#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "GameConstants.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/PreFightMenuData.h"
#include "OnlineData/StoreMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/MessageDialog.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "World/World.h"

REFLECT(UMPHubMenu) {
    FIELDS(TopRankIcon, mMPHubMenuData, mTabBar, mWidgetSwitcher);
    FUNCTIONS(ButtonClicked, UpdateTimeRemaining);
}

namespace {

// Four looks a second, so the time shown is at most about a quarter of a second behind.
constexpr float CountdownSeconds = 0.25f;
// Input is closed and opened again under this name, so both calls have to use the same one.
constexpr const char* FindingOpponentsGate = "Finding Opponents";

// Ties a tab to its page by name, so the pages do not depend on the order of the tabs in the bar.
struct FHubTab {
    const char* ID;
    int32 Page;
};
constexpr FHubTab HubTabs[] = {{"LeaderboardsBtn", 0}, {"RewardsBtn", 1}};

}  // namespace

void UMPHubMenu::NativeConstruct() {
    Super::NativeConstruct();
    UTalvornGameInstance& Game = *GetTalvornGameInstance();
    // The popup does not end the construction: the menu is still built behind it, and pressing OK
    // goes back to the previous menu.
    if (Game.m_OnlineGameDataManager->GetOrvexEnvironment().DisableArenaMode) {
        GetPopupManager()->ShowOKPopupWithCallback(Game.GetText("ErrorsAndWarnings", "ArenaKillSwitchTitle"),
                                                   Game.GetText("ErrorsAndWarnings", "ArenaKillSwitchDesc"),
                                                   {this, [this] { GetMenuManager()->TransitionToPrevMenu(); }});
    }
    BindTabs();
    UPerformanceSystem::ForceGarbageCollect();
    PostAddedToViewport();
}

void UMPHubMenu::BindTabs() {
    if (!mTabBar) return;
    for (const FHubTab& Tab : HubTabs) {
        UCommonTabButton* Button = mTabBar->GetTabBtnByName(FName(Tab.ID));
        if (!Button) continue;
        const int32 Page = Tab.Page;
        // This takes the button's callback for itself, so it has to pass the click on to the bar
        // before it turns the page. Page is captured by value, one for each button.
        Button->OnClickedCallback = {this, [this, Page](UMenuButton* Clicked) {
                                         if (mTabBar) mTabBar->OnTabClicked(Clicked);
                                         if (mWidgetSwitcher) mWidgetSwitcher->SetActiveWidgetIndex(Page);
                                     }};
    }
}

void UMPHubMenu::LoadMenuData() {
    GetOnlineGameData()->GetArenaModeData({this, [this](bool bSuccess, UMPHubMenuData* Data) {
                                               // A null reply is stored too, which is why the
                                               // refresh and the countdown test the pointer before
                                               // they use it.
                                               mMPHubMenuData = Data;
                                               // Outside a season there is nothing to show: that is a failed load.
                                               OnMenuDataReady(bSuccess && Data);
                                           }});
}

void UMPHubMenu::OnRefreshOnlineDataComplete() {
    if (const UMPHubMenuData* Data = mMPHubMenuData) {
        if (GetTalvornGameInstance()->m_OnlineGameDataManager->GetOrvexEnvironment().DisableAllStores)
            DisableStoreBtn();
        SetSeasonDateRange(Data->SeasonStart, Data->SeasonEnd);
        StopCountdown();
        if (UWorld* World = GetWorld())
            World->GetTimerManager().SetTimer(mCountdownTimer, this, &ThisClass::UpdateTimeRemaining, CountdownSeconds,
                                              true);
        // Shows the time at once instead of after the first tick. It has to follow SetTimer: if
        // the season is already over, this call stops the timer that was just started.
        UpdateTimeRemaining();
        SetPlayerProfileAvatar(Data->PlayerAvatarTexturePtr);
        ShowTierProgress();
        SetPlayerRank(Data->SeasonRank);
        SetPlayerArenaRating(Data->ArenaRating);
        SetPlayerTierRewards(Data->PlayerTierRewards);
        SetSeasonRewardsData(Data->TierRewards);
        SetSeasonLeaderboardData(Data->TierLeaders);
        // A simulated click runs the tab's callback, so the page changes along with the tab. Each
        // refresh that has data returns to the first tab this way.
        if (mTabBar) mTabBar->SimulateTabClickByIdx(0);
    }
    Super::OnRefreshOnlineDataComplete();
}

// Gives the way covered from the current tier's threshold to the next one's as a fraction, by
// percentile when both percentages are set and by rank otherwise. Smaller is better, but the signs
// cancel out: from 50 to 25 at percentile 30 it is (30 - 50) / (25 - 50) = 0.8. The result is not
// clamped.
float UMPHubMenu::GetTierProgress(const UMPHubMenuData& Data) {
    if (Data.CurrentPlayerTierMinPct != 0.0f && Data.NextPlayerTierMinPct != 0.0f) {
        const float Span = Data.NextPlayerTierMinPct - Data.CurrentPlayerTierMinPct;
        return Span == 0.0f ? 1.0f : (Data.SeasonPercentile - Data.CurrentPlayerTierMinPct) / Span;
    }
    const int32 Current = Data.CurrentPlayerTierMinRank;
    // The top tier is its own next tier; it leads up to the best rank.
    const int32 Next = Data.NextPlayerTierMinRank == Current ? 1 : Data.NextPlayerTierMinRank;
    // After the line above, the two are equal only when the current threshold is rank 1 itself;
    // returning here avoids a division by zero. A top tier that starts at rank 10 gives (4 - 10) /
    // (1 - 10), about 0.67, for rank 4.
    if (Next == Current) return 1.0f;
    return float(Data.SeasonRank - Current) / float(Next - Current);
}

void UMPHubMenu::ShowTierProgress() {
    const UMPHubMenuData& Data = *mMPHubMenuData;
    // A player in no tier has no tier to show, nor one to reach.
    UTexture2D* Current = nullptr;
    UTexture2D* Next = nullptr;
    if (Data.CurrentPlayerTierIndex >= 0) {
        const UUIAssetManager* Assets = GetTalvornGameInstance()->GetUIAssetMgr();
        Current = Assets->GetMPTierAsset(Data.CurrentPlayerTierIndex);
        // Tier 0 is the top one, so its goal is the top rank icon and not another tier's.
        Next = Data.CurrentPlayerTierIndex == 0 ? TopRankIcon.LoadSynchronous()
                                                : Assets->GetMPTierAsset(Data.NextPlayerTierIndex);
    }
    SetPlayerArenaProgress(Current, Next, GetTierProgress(Data));
}

// Missing data counts as a season that has ended. Once no time is left, the timer stops and the
// time is set to zero, so a negative span never reaches the display.
void UMPHubMenu::UpdateTimeRemaining() {
    FTimespan Remaining = mMPHubMenuData ? mMPHubMenuData->SeasonEnd - GetOrvexServerTime() : FTimespan();
    if (Remaining <= FTimespan()) {
        StopCountdown();
        Remaining = FTimespan();
    }
    SetRemainingTime(Remaining);
}

void UMPHubMenu::StopCountdown() {
    if (UWorld* World = GetWorld()) World->GetTimerManager().ClearTimer(mCountdownTimer);
}

void UMPHubMenu::DestroyAllCharacterViewers() {
    StopCountdown();
    Super::DestroyAllCharacterViewers();
}

void UMPHubMenu::ButtonClicked(EMenuType MenuType) {
    switch (MenuType) {
        case EMenuType::EMT_PreFightMenu: return OpenArenaFight();
        case EMenuType::EMT_MainStoreMenu: {
            auto* State = NewObject<UMainStoreMenuCachedState>();
            State->StoreType = EStoreType::MP;
            GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_MainStoreMenu, State, true);
            return;
        }
        case EMenuType::EMT_MPActivityLogMenu:
            FMessageDialog::Open(EAppMsgType::Ok, FText::FromString("Activity Log is currently unavailable."));
            return;
        default: GetMenuManager()->TransitionToMenu(MenuType);
    }
}

// Goes straight to the pre-fight menu when opponents are waiting, or when there is no arena
// manager to ask for any. Otherwise it closes input, shows the loading screen and opens that menu
// from the reply.
void UMPHubMenu::OpenArenaFight() {
    // The reply below captures a copy of this lambda, because the local one is gone once the
    // function returns.
    const auto OpenPreFight = [this] {
        GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu,
                                                    NewObject<UPreFightMenuCachedState_Arena>(), true);
    };
    UArenaManager* Arena = GetPlayerProfile() ? GetPlayerProfile()->GetArenaManager() : nullptr;
    if (!Arena || !Arena->GetCurrentOpponents().empty()) return OpenPreFight();

    SetInputEnabled(false, FindingOpponentsGate);
    ShowLoadingScreen();
    // The pre-fight menu comes whatever the reroll brings; it offers a reroll of its own.
    Arena->RerollOpponents({this, [this, OpenPreFight](const FOrvexResponse&) {
                                // Both the gate and the loading screen are undone before the next
                                // menu opens; otherwise input would stay closed under this name.
                                SetInputEnabled(true, FindingOpponentsGate);
                                HideLoadingScreen();
                                OpenPreFight();
                            }});
}

// Points the player to the home button when the tutorial's target lies elsewhere; EMT_None means
// that there is no target. This only turns the hint on, and the main menu turns it off again.
void UMPHubMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    const bool bElsewhere = TargetMenu != EMenuType::EMT_None && TargetMenu != EMenuType::EMT_MPHubMenu;
    if (bElsewhere) {
        if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu())
            TopBar->SetHomeButtonTutorialCTAState(true);
    }
}
