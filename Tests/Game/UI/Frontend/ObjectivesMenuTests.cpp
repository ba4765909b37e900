/*
 * Tests the objectives menu as a whole: its tabs and badges, a claim made from one of its rows,
 * and the change to the next day. The fixture launches the game, waits until the bootup menu is
 * behind it and then opens the objectives menu. A refresh replaces the menu's data object, so
 * tests compare Menu->Data with the earlier pointer to know that new data has arrived. They also
 * wait for the Ready state where they go on to read the rebuilt widgets.
 */
#include "App/ServerTime.h"
#include "Profile/PlayerProfile.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Frontend/Components/ObjectiveEntry.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Menus/ObjectivesMenu.h"
#include "UI/Panels.h"

namespace {

/// A player past the tutorials, in the objectives menu, whose login of the day is done and not claimed.
class Objectives : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        Launch();
        GEngine->LoadMap("Frontend");
        // A finished bootup menu is not enough, since the game moves on from it by itself. The
        // transition below waits for the menu that follows.
        RunUntil([] {
            const UMenuBase* Current = Game().GetMenuMgr()->GetCurrentMenu();
            return Current && Game().GetMenuMgr()->GetCurrentMenuType() != EMenuType::EMT_BootupMenu &&
                   Current->GetBuildState() == EMenuBuildState::Ready;
        });
        Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_ObjectivesMenu);
        // The type is awaited before the cast, because until then the current menu is still the
        // previous one and the cast would give null.
        RunUntil([] { return Game().GetMenuMgr()->GetCurrentMenuType() == EMenuType::EMT_ObjectivesMenu; });
        Menu = Cast<UObjectivesMenu>(Game().GetMenuMgr()->GetCurrentMenu());
        RunUntil([this] { return Menu->GetBuildState() == EMenuBuildState::Ready; });
    }

    UCommonTabButton* Tab(const char* Name) const {
        return Cast<UTabBar>(Menu->GetWidgetFromName("mTabBar"))->GetTabBtnByName(Name);
    }
    // The tab must exist, as its button is used without a null check. Any visibility other than
    // Collapsed counts as shown.
    bool BadgeShown(const char* Name) const {
        return Tab(Name)->GetNotificationIcon()->GetVisibility() != EVisibility::Collapsed;
    }

    TObjectPtr<UObjectivesMenu> Menu;
};

TEST_F(Objectives, BadgesCountWhatCanBeClaimedAndANonMemberHasNoLeagueTab) {
    EXPECT_EQ(Menu->GetCurrentTab(), FName(UObjectivesMenu::DailyTab));
    EXPECT_EQ(Tab(UObjectivesMenu::LeagueTab)->GetVisibility(), EVisibility::Collapsed);
    EXPECT_TRUE(BadgeShown(UObjectivesMenu::DailyTab));

    // The entry carries the server's current date, so it counts as today's progress. Its login
    // mission is already claimed, which leaves nothing to claim and brings the badge's count to 0.
    // Doubled braces stand for single ones in the format string.
    SetProgress(
        fmt::format("{{'dailyMissions': [{{'UTCDay': '{}', 'missions': [{{'DailyMission': 'Login', 'Count': "
                    "1, 'State': 'Claimed'}}]}}, {{}}]}}",
                    GetOrvexServerTimeAlt().GetDate().ToIso8601()));
    Menu->RefreshOnlineData();
    RunUntil([this] { return Menu->Data && Menu->Data->NumNewDailyObjectives == 0; });
    EXPECT_FALSE(BadgeShown(UObjectivesMenu::DailyTab)) << "a count of none is hidden";
}

TEST_F(Objectives, AClaimRefreshesTheMenuWhereItStands) {
    // Searches the list anew at each call, because a refresh builds the rows again and a row kept
    // from before the claim would be out of date.
    const auto Login = [this]() -> UObjectiveEntry* {
        const auto* List = Cast<UPanelWidget>(Menu->GetWidgetFromName("DailyScrollBox"));
        for (int32 Index = 0; Index < List->GetChildrenCount(); ++Index) {
            auto* Row = Cast<UObjectiveEntry>(List->GetChildAt(Index));
            if (Row && Row->Data && Row->Data->completionData.name == "Login") return Row;
        }
        return nullptr;
    };
    ASSERT_TRUE(Login());
    ASSERT_EQ(Login()->Data->completionData.state, EObjectiveState::Complete);
    // Holding the old object keeps it alive, so new data cannot turn up at the same address and be
    // taken for the old.
    const TObjectPtr<UObjectivesMenuData> Before = Menu->Data;
    const int64 Coins = Profile().GetSoftCurrency();
    Login()->ClaimButtonClicked();
    // Leaving the menu also ends the wait, so that this mistake fails at the menu check below and
    // not as a timeout.
    RunUntil([&] {
        return Game().GetMenuMgr()->GetCurrentMenu() != Menu ||
               (Menu->Data != Before && Menu->GetBuildState() == EMenuBuildState::Ready);
    });
    EXPECT_EQ(Game().GetMenuMgr()->GetCurrentMenuType(), EMenuType::EMT_ObjectivesMenu);
    EXPECT_GT(Profile().GetSoftCurrency(), Coins);
    ASSERT_TRUE(Login());
    EXPECT_EQ(Login()->Data->completionData.state, EObjectiveState::Claimed) << "the list is built again";
    EXPECT_FALSE(BadgeShown(UObjectivesMenu::DailyTab));
}

TEST_F(Objectives, TheDayThatEndsBringsTheNextDaysObjectives) {
    const TObjectPtr<UObjectivesMenuData> Before = Menu->Data;
    // The day is made to end a second ago and the timer is updated by hand, which must fetch a new
    // data object without any action by the player. Its expiration has to lie ahead again, or the
    // next update would refresh once more.
    Menu->Data->DailyObjectivesExpiration = GetOrvexServerTime() - FTimespan::FromSeconds(1);
    Menu->UpdateDailyObjectivesTimer();
    RunUntil([&] { return Menu->Data != Before && Menu->GetBuildState() == EMenuBuildState::Ready; });
    EXPECT_GT(Menu->Data->DailyObjectivesExpiration, GetOrvexServerTime());
}

}  // namespace
