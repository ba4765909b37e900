/*
 * These tests open the challenge event menu with made-up progress and follow a tap on a difficulty
 * to one of its two outcomes. With runs left, the pre-fight menu opens at the next battle;
 * without, a popup offers a reset. Open writes the player's progress into the challenge manager
 * before it opens the menu and waits until the menu is built, so each test only states the run it
 * needs.
 */
#include "OnlineData/PreFightMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ChallengeManager.h"
#include "Store/Price.h"
#include "Support/Engine/Touches.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Menus/ChallengeEventMenu.h"
#include "UI/Frontend/Popups/RefillPopups.h"

namespace {

class ChallengeEventMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    /// Opens the event with the player's run on its first difficulty as given.
    void Open(std::string_view Run) {
        // The event's id comes from the loaded game data, so the progress written below belongs to
        // a challenge that really is on offer.
        const FString Id = GameData().GetChallenges().at(0).id.ToString();
        // Doubled braces are literal ones for fmt; the two single pairs take the id and the run.
        // The run becomes the first of three difficulties, and the other two stay empty.
        FillFromJson(*Profile().GetChallengeManager(),
                     QuotedJson(fmt::format(R"({{'CachedActiveChallengeProgressionData': true,
            'ActiveChallengeProgressionDatas': [{{'challengeID': '{}', 'challengeTemplateID': 'MorvathTrial',
                'perDifficultyProgressionDatas': [{}, {{}}, {{}}]}}]}})",
                                            Id, Run)));
        Menus().TransitionToMenu(EMenuType::EMT_ChallengeEventMenu);
        RunUntil([] { return IsReady(Menus().GetCurrentMenu()); });
    }

    // Null counts as not ready, so it can be polled during a transition, when there may be no
    // current menu.
    static bool IsReady(const UMenuBase* Menu) { return Menu && Menu->GetBuildState() == EMenuBuildState::Ready; }
    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }
    static UPopupManager& Popups() { return *Game().GetPopupMgr(); }
};

TEST_F(ChallengeEventMenu, ADifficultyWithRunsLeftOpensThePreFightMenuAtItsNextBattle) {
    Open("{'completionsAvailable': 1, 'currentBattleIndex': 1}");
    ASSERT_TRUE(Menus().GetCurrentMenu()->IsA<UChallengeEventMenu>());
    EXPECT_FALSE(UGameViewportClient::Get()->FindWidget("DifficultyButton2")->GetIsEnabled()) << "heroic is locked";

    Tap("DifficultyButton1");
    RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_PreFightMenu; });
    const auto* State = Cast<UPreFightMenuCachedState_Challenge>(Menus().GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_NE(State, nullptr);
    // The index counts from 0 and the battle names from 1, so index 1 is MorvathTrial2.
    EXPECT_EQ(State->BattleIndex, 1);
    EXPECT_EQ(State->BattleName, FName("MorvathTrial2"));
    EXPECT_EQ(State->ChallengeID, GameData().GetChallenges().at(0).id);
}

TEST_F(ChallengeEventMenu, ADifficultyWithoutRunsOffersAResetAtTheNextPriceWhileAnyIsLeft) {
    // Three resets can be bought in a day, so Left is 3 minus Bought. The price rises from 20 to
    // 40, and with all three bought there is none.
    const struct {
        int32 Bought;
        int32 Left;
        int32 Price;
    } Cases[] = {{0, 3, 20}, {1, 2, 40}, {3, 0, 0}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Bought);
        Open(fmt::format("{{'completionsAvailable': 0, 'resetsPurchased': {}}}", Case.Bought));
        Tap("DifficultyButton1");
        RunUntil([] { return !Popups().GetPopupQueue().empty() && IsReady(Popups().GetPopupQueue()[0]); });
        const auto* Popup = Cast<UChallengeBuyCompletionsPopup>(Popups().GetPopupQueue()[0].Get());
        ASSERT_NE(Popup, nullptr);
        EXPECT_EQ(Popup->GetData()->NumDailyRefillsAvailable, Case.Left);
        EXPECT_EQ(Popup->GetData()->MaxDailyRefills, 3);
        // A missing price counts as 0, which is what the last row expects.
        EXPECT_EQ(Popup->GetData()->RefillPrice ? Popup->GetData()->RefillPrice->Amount : 0, Case.Price);
        Popups().GetPopupQueue()[0]->CloseMenu();
        // The next round looks at the first popup in the queue, so this one has to be gone before
        // it starts.
        RunUntil([] { return Popups().GetPopupQueue().empty(); });
    }
}

}  // namespace
