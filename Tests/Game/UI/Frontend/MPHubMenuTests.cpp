/*
 * Checks the arena hub menu against a simulated online game, from the tier bar's arithmetic to the
 * buttons that lead out of the menu. The arithmetic test calls a static function on hand-made data
 * and needs no game. The other tests share a fixture that logs in and waits for the online data,
 * after which Open loads the frontend map and keeps the menu once it is built. Tests that need
 * special season templates or environment switches change them before the map is loaded, while the
 * rest alter the menu or the arena after Open.
 */
#include "OnlineData/ArenaMenuData.h"
#include "OnlineData/PreFightMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Menus/MPHubMenu.h"
#include "UI/Frontend/Popups/GenericPopup.h"
#include "UI/Image.h"
#include "UI/MessageDialog.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

namespace {

// Progress is the distance covered from the tier's own threshold, divided by the distance to the
// next one. Ranks count downwards: (50 - 40) / (50 - 10) = 0.25. Equal thresholds mark the top
// tier, which by rank aims at rank 1: (5 - 3) / (5 - 1) = 0.5. With percentiles, (0.7 - 0.5) /
// (0.9 - 0.5) = 0.5. Where no distance is left to cover, the bar is full.
TEST(MPHubMenu, TheTierBarRunsFromTheOwnTiersThresholdToTheNextOnes) {
    const struct {
        const char* What;
        int32 Rank, MinRank, NextMinRank;
        float Percentile, MinPct, NextMinPct;
        float Progress;
    } Cases[] = {
        {"rank 40 between ranks 50 and 10", 40, 50, 10, 0.0f, 0.0f, 0.0f, 0.25f},
        {"the top tier leads up to rank 1", 3, 5, 5, 0.0f, 0.0f, 0.0f, 0.5f},
        {"at rank 1 of a top tier of rank 1", 1, 1, 1, 0.0f, 0.0f, 0.0f, 1.0f},
        {"percentile 0.7 between 0.5 and 0.9", 900, 0, 0, 0.7f, 0.5f, 0.9f, 0.5f},
        {"the top percentile tier", 900, 0, 0, 0.95f, 0.9f, 0.9f, 1.0f},
        // A percentile of 0 marks a rank tier, so the ranks decide.
        {"one percentile of 0", 40, 50, 10, 0.7f, 0.0f, 0.9f, 0.25f},
    };
    for (const auto& Case : Cases) {
        auto* Data = NewObject<UMPHubMenuData>();
        Data->SeasonRank = Case.Rank;
        Data->CurrentPlayerTierMinRank = Case.MinRank;
        Data->NextPlayerTierMinRank = Case.NextMinRank;
        Data->SeasonPercentile = Case.Percentile;
        Data->CurrentPlayerTierMinPct = Case.MinPct;
        Data->NextPlayerTierMinPct = Case.NextMinPct;
        EXPECT_FLOAT_EQ(UMPHubMenu::GetTierProgress(*Data), Case.Progress) << Case.What;
    }
}

class MPHubMenuShown : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
    }

    void Open() {
        GEngine->LoadMap("Frontend");
        Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_MPHubMenu);
        // The condition fetches the menu anew on each pass, because the current menu can be
        // missing or another one during the transition. Menu is therefore set as a side effect of
        // the wait, and tests may use it only after Open.
        RunUntil([this] {
            Menu = Cast<UMPHubMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    // A name without a widget counts as not shown, so the result is false both for a hidden widget
    // and for an absent one.
    bool Shown(const char* Name) const {
        const UWidget* Widget = Menu->GetWidgetFromName(Name);
        return Widget && Widget->IsVisible();
    }

    TObjectPtr<UMPHubMenu> Menu;
};

TEST_F(MPHubMenuShown, HasALeadersAndARewardsTabAndNoOther) {
    Open();
    UTabBar& Tabs = *Menu->mTabBar;
    ASSERT_EQ(Tabs.GetTabNum(), 2);
    EXPECT_EQ(Menu->mWidgetSwitcher->GetActiveWidgetIndex(), 0);
    // The rewards tab is clicked first because page 0 is already active: the switcher has to move
    // to page 1 and then back to 0, so both clicks must have an effect.
    for (const auto& [Tab, Page] : {std::pair{"RewardsBtn", 1}, {"LeaderboardsBtn", 0}}) {
        ASSERT_TRUE(Tabs.GetTabBtnByName(FName(Tab))) << Tab;
        Tabs.SimulateTabClickByName(FName(Tab));
        EXPECT_EQ(Menu->mWidgetSwitcher->GetActiveWidgetIndex(), Page) << Tab;
    }
    EXPECT_TRUE(Shown("Progress"));
    EXPECT_TRUE(Shown("MyRewards"));
}

TEST_F(MPHubMenuShown, APlayerInNoTierSeesNoTierIconsNorTierRewards) {
    // The only tier left holds rank 1, which a new player does not have.
    for (FArenaSeasonTemplate& Template : GameData().m_PrivateImp->ArenaSeasonTemplates) {
        // One rank tier with threshold 1 remains and the percentile tiers go, so a player ranked 2
        // or lower matches nothing. This has to happen before Open, when the menu data is put
        // together.
        Template.data.rankTiers.resize(1);
        Template.data.rankTiers[0].minRank = 1;
        Template.data.percentileTiers.clear();
    }
    Open();
    // Guards the premise: at rank 1 the player would belong to the remaining tier and the checks
    // below would mean nothing.
    ASSERT_GT(Menu->mMPHubMenuData->SeasonRank, 1);
    EXPECT_EQ(Menu->mMPHubMenuData->CurrentPlayerTierIndex, -1);
    EXPECT_FALSE(Shown("Progress"));
    EXPECT_TRUE(Shown("NoTier"));
    EXPECT_FALSE(Shown("MyRewards"));
}

TEST_F(MPHubMenuShown, TheFightButtonFindsOpponentsFirstWhenNoneAreOnOffer) {
    Open();
    UArenaManager& Arena = *Profile().GetArenaManager();
    // Emptied after Open, so that the button itself has to bring in the three opponents expected
    // below before the pre-fight menu is ready.
    Arena.m_currentOpponents.clear();
    Menu->ButtonClicked(EMenuType::EMT_PreFightMenu);
    RunUntil([] {
        const UMenuBase* Current = Game().GetMenuMgr()->GetCurrentMenu();
        return Current && Current->GetMenuType() == EMenuType::EMT_PreFightMenu &&
               Current->GetBuildState() == EMenuBuildState::Ready;
    });
    EXPECT_EQ(Arena.GetCurrentOpponents().size(), 3u);
    // The cast yields null for any other kind of cached state, so this also proves that the
    // pre-fight menu was opened for the arena.
    EXPECT_TRUE(Cast<UPreFightMenuCachedState_Arena>(Game().GetMenuMgr()->GetCurrentMenu()->mMenuCachedState.Get()));
}

TEST_F(MPHubMenuShown, TheActivityLogIsOnlyAMessage) {
    Open();
    Menu->ButtonClicked(EMenuType::EMT_MPActivityLogMenu);
    RunUntil([] { return !FMessageDialog::GetOpenDialogs().empty(); });
    const std::vector<UMessageDialog*> Dialogs = FMessageDialog::GetOpenDialogs();
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0]->mMessageText->GetText().ToString(), "Activity Log is currently unavailable.");
    // The message is a dialog of its own and does not pass through the popup queue, and the hub
    // stays the current menu behind it.
    EXPECT_TRUE(Game().GetPopupMgr()->GetPopupQueue().empty());
    EXPECT_EQ(Game().GetMenuMgr()->GetCurrentMenu(), Menu.Get());
    Dialogs[0]->Dismiss();
}

TEST_F(MPHubMenuShown, TheSwitchesCloseTheArenaAndItsStore) {
    FOrvexEnvironment& Environment = GameData().m_PrivateImp->OrvexEnvironment;
    Environment.DisableArenaMode = Environment.DisableAllStores = true;
    GEngine->LoadMap("Frontend");
    UMenuManager& Menus = *Game().GetMenuMgr();
    // Another menu is visited first, so that there is somewhere to return to when the popup sends
    // the player out of the closed arena.
    Menus.TransitionToMenu(EMenuType::EMT_ResourceMissionsMenu);
    RunUntil(
        [&] { return Menus.GetCurrentMenu() && Menus.GetCurrentMenu()->GetBuildState() == EMenuBuildState::Ready; });
    Menus.TransitionToMenu(EMenuType::EMT_MPHubMenu);
    // Held by reference, so the wait below sees a popup that is queued later.
    const auto& Queue = Game().GetPopupMgr()->GetPopupQueue();
    RunUntil([&] {
        Menu = Cast<UMPHubMenu>(Menus.GetCurrentMenu());
        return Menu && Menu->GetBuildState() == EMenuBuildState::Ready && !Queue.empty();
    });
    EXPECT_FALSE(Menu->GetWidgetFromName("StoreButton")->GetIsEnabled());
    auto* Popup = Cast<UGenericPopup>(Queue[0].Get());
    ASSERT_TRUE(Popup);
    Popup->OnButton1();
    RunUntil([&] {
        return Menus.GetCurrentMenu() && Menus.GetCurrentMenu()->GetMenuType() == EMenuType::EMT_ResourceMissionsMenu;
    });
}

TEST_F(MPHubMenuShown, AnEndedSeasonShowsNoTimeLeft) {
    Open();
    // The end is moved into the past and the update is called by hand, so the result does not
    // depend on how long the sample season runs.
    Menu->mMPHubMenuData->SeasonEnd = FDateTime(2000, 1, 1);
    Menu->UpdateTimeRemaining();
    const auto* Left = Cast<UTextBlock>(Menu->GetWidgetFromName("TimeLeft"));
    ASSERT_TRUE(Left);
    EXPECT_EQ(Left->GetText().ToString(), Game().GetText("Missions", "Ended").ToString());
}

}  // namespace
