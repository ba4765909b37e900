/*
 * Tests the story, chapter and map menus by calling their click handlers in a logged-in game.
 * Menus are opened through the menu manager with an optional cached state, and what a click hands
 * on is read from the cached state of the menu that opens next. The story tests wait for a
 * finished build and use the loaded story data. The chapter and map tests accept a build that has
 * merely begun, then fill in the menu data and call PostAddedToViewport themselves where they need
 * it.
 */
#include "OnlineData/PreFightMenuData.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/StoryWidgets.h"
#include "UI/Frontend/Menus/ChapterMenu.h"
#include "UI/Frontend/Menus/MapMenu.h"
#include "UI/Frontend/Menus/StoryMenu.h"
#include "UI/Frontend/Popups/GenericPopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/TextBlock.h"

namespace {

class StoryMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    // A null State opens the menu without a cached state. The wait checks the type as well as
    // readiness, because the menu being left may still be current, and ready, while the transition
    // runs.
    UStoryMenu& Open(UMenuCachedState* State = nullptr) {
        Menus().TransitionToMenuWithState(EMenuType::EMT_StoryMenu, State, true);
        RunUntil([] {
            const UMenuBase* Menu = Menus().GetCurrentMenu();
            return Menu && Menu->IsA<UStoryMenu>() && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
        return *Cast<UStoryMenu>(Menus().GetCurrentMenu());
    }

    static UStoryNode* Node(UStoryMenu& Menu, int32 Index) {
        return Cast<UStoryNode>(Menu.mNodeList->GetChildAt(Index));
    }
    static UMenuManager& Menus() { return *Game().GetMenuMgr(); }
    static UPopupManager& Popups() { return *Game().GetPopupMgr(); }
};

TEST_F(StoryMenu, AMovieShowsThatMoviesCannotPlayAndABattleOpensItsPreFightMenuLockedOrNot) {
    UStoryMenu& Menu = Open();
    ASSERT_EQ(Menu.mNodeList->GetChildrenCount(), 8);
    // In the first chapter the node at index 2 is a movie and the one at index 3 is the battle
    // C1_B1.
    Menu.NodeClicked(Node(Menu, 2));
    RunUntil([] { return !Popups().GetPopupQueue().empty(); });
    EXPECT_TRUE(Popups().GetPopupQueue()[0]->IsA<UGenericPopup>());
    // Closed and awaited so that the battle click below starts with an empty popup queue.
    Popups().GetPopupQueue()[0]->CloseMenu();
    RunUntil([] { return Popups().GetPopupQueue().empty(); });

    Menu.NodeClicked(Node(Menu, 3));
    RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_PreFightMenu; });
    const auto* State = Cast<UPreFightMenuCachedState_Story>(Menus().GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->Type, EPrefightMenuCachedStateType::Story);
    EXPECT_EQ(State->BattleName, FName("C1_B1"));
    EXPECT_EQ(State->ChapterName, FName("Chapter_1"));
}

TEST_F(StoryMenu, OpensAtTheTabOfItsCachedState) {
    auto* State = NewObject<UStoryMenuCachedState>();
    // Tabs count from zero, so 2 is the last of the three and stands for chapter 3.
    State->selectedTabIndex = 2;
    UStoryMenu& Menu = Open(State);
    EXPECT_EQ(Menu.currentTabIndex, 2);
    EXPECT_EQ(Menu.mTabList->GetChildrenCount(), 3);
    ASSERT_EQ(Menu.mNodeList->GetChildrenCount(), 8);
    EXPECT_EQ(Cast<UStoryNode>(Menu.mNodeList->GetChildAt(0))->mLockIcon->IsVisible(), true) << "chapter 3 is locked";
}

}  // namespace

namespace {

/// The chapter and map menus ask for nothing, so they never finish loading: each is driven here as its script would.
class ChapterAndMapMenus : public StoryMenu {
protected:
    // Waits for the right type in any build state but None; waiting for Ready here would never
    // end. T must be the class that Type opens, or the wait cannot succeed.
    template <class T>
    T& OpenPlain(EMenuType Type, UMenuCachedState* State = nullptr) {
        Menus().TransitionToMenuWithState(Type, State, true);
        RunUntil([] {
            const UMenuBase* Menu = Menus().GetCurrentMenu();
            return Menu && Menu->IsA<T>() && Menu->GetBuildState() != EMenuBuildState::None;
        });
        return *Cast<T>(Menus().GetCurrentMenu());
    }

    static FChapter Chapter(const char* Name) { return {.ChapterName = Name}; }
};

TEST_F(ChapterAndMapMenus, ChaptersGoInOrderOfNameAndAMissionOpensItsMapAtTheChosenDifficulty) {
    UChapterMenu& Menu = OpenPlain<UChapterMenu>(EMenuType::EMT_ChapterMenu);
    ASSERT_NE(Menu.mDifficultySelector, nullptr) << "the layout hands its widgets over";
    // Out of order on purpose, as PostAddedToViewport is what sorts them.
    Menu.mChapterMenuData.Chapters = {Chapter("B"), Chapter("A"), Chapter("C")};
    // Placeholder options with the second one selected. PostAddedToViewport must replace both with
    // the three difficulties yet keep index 1, which then reads "Heroic".
    Menu.mDifficultySelector->AddOption("x");
    Menu.mDifficultySelector->AddOption("y");
    Menu.mDifficultySelector->SetSelectedIndex(1);
    Menu.PostAddedToViewport();

    // Reads the menu's data anew on each call, so the same lambda serves before and after a
    // refresh.
    const auto Names = [&] {
        FString Joined;
        for (const FChapter& Each : Menu.mChapterMenuData.Chapters) Joined += Each.ChapterName.ToString();
        return Joined;
    };
    EXPECT_EQ(Names(), "ABC");
    ASSERT_EQ(Menu.mDifficultySelector->GetOptionCount(), 3);
    EXPECT_EQ(Menu.mDifficultySelector->GetOptionAtIndex(2), "Super Heroic");
    EXPECT_EQ(Menu.mDifficultySelector->GetSelectedOption(), "Heroic") << "the same place is selected again";

    // The last argument tells whether the refresh succeeded. On false the new chapters are
    // dropped; on true they replace the old ones and are sorted too, so Z and M become "MZ".
    Menu.OnDataRefreshComplete({.Chapters = {Chapter("Z"), Chapter("M")}}, false);
    EXPECT_EQ(Names(), "ABC") << "a failed refresh keeps the chapters";
    Menu.OnDataRefreshComplete({.Chapters = {Chapter("Z"), Chapter("M")}}, true);
    EXPECT_EQ(Names(), "MZ");

    // The click names only campaign and mission. The difficulty of 1 in the map's state comes from
    // the selector's index, which the refreshes left alone.
    Menu.MissionButtonClicked("Campaign1", "Chapter2");
    RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_MapMenu; });
    const auto* State = Cast<UMapMenuCachedState>(Menus().GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->campaignName, FName("Campaign1"));
    EXPECT_EQ(State->missionName, FName("Chapter2"));
    EXPECT_EQ(State->difficulty, 1);
}

TEST_F(ChapterAndMapMenus, HelpQueuesThreePopupsAndAnEmptyOne) {
    UChapterMenu& Menu = OpenPlain<UChapterMenu>(EMenuType::EMT_ChapterMenu);
    Menu.HelpClicked();
    // Read without a wait, so all four popups must be queued within HelpClicked itself.
    EXPECT_EQ(Popups().GetPopupQueue().size(), 4u);
}

TEST_F(ChapterAndMapMenus, ANodeListsItsBattlesOpponentsAndContinueOpensTheCampaignPreFight) {
    // Must be complete before the menu opens, since Continue later takes the campaign and
    // difficulty from it. The number 1 arrives in the pre-fight state as EDifficulty::Heroic.
    auto* Map = NewObject<UMapMenuCachedState>();
    Map->campaignName = "Campaign1";
    Map->difficulty = 1;
    UMapMenu& Menu = OpenPlain<UMapMenu>(EMenuType::EMT_MapMenu, Map);
    ASSERT_EQ(Menu.mOpponentNames.size(), 3u);
    Menu.PostAddedToViewport();
    EXPECT_EQ(Menu.mInfoPanel->GetVisibility(), EVisibility::Hidden);

    // The argument decides the lock: 1 adds an open node and 0 a locked one. Nodes stay in the
    // order of the calls.
    Menu.AddNode(1);
    Menu.AddNode(0);
    ASSERT_EQ(Menu.mNodeList->GetChildrenCount(), 2);
    EXPECT_FALSE(Cast<UMapNode>(Menu.mNodeList->GetChildAt(0))->mLocked);
    EXPECT_TRUE(Cast<UMapNode>(Menu.mNodeList->GetChildAt(1))->mLocked);

    // Two opponents and three name blocks: the third keeps what it showed.
    Menu.mOpponentNames[2]->SetText(FText::FromString("untouched"));
    // Filled by hand before the click, because NodeClicked takes the opponents from
    // selectedBattle. AI is resized first so that both indices exist.
    Menu.mMapMenuData.selectedBattle.BattleName = "C1_B1";
    Menu.mMapMenuData.selectedBattle.AI.resize(2);
    Menu.mMapMenuData.selectedBattle.AI[0].AICharacterID = "Tarnex_A";
    Menu.mMapMenuData.selectedBattle.AI[1].AICharacterID = "Solenne_A";
    // The click shows the panel and writes one name for each opponent, so a block beyond the
    // second is not cleared.
    Menu.NodeClicked(Cast<UMapNode>(Menu.mNodeList->GetChildAt(0)));
    EXPECT_EQ(Menu.mInfoPanel->GetVisibility(), EVisibility::SelfHitTestInvisible);
    EXPECT_EQ(Menu.mOpponentNames[0]->GetText().ToString(), "Tarnex_A");
    EXPECT_EQ(Menu.mOpponentNames[1]->GetText().ToString(), "Solenne_A");
    EXPECT_EQ(Menu.mOpponentNames[2]->GetText().ToString(), "untouched");

    // The pre-fight state joins two sources: the campaign from the map's cached state and the
    // battle name from selectedBattle.
    Menu.ContinueBtnClicked();
    RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_PreFightMenu; });
    const auto* State = Cast<UPreFightMenuCachedState_Campaign>(Menus().GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->CampaignName, FName("Campaign1"));
    EXPECT_EQ(State->BattleName, FName("C1_B1"));
    EXPECT_EQ(State->Difficulty, EDifficulty::Heroic);
    EXPECT_FALSE(State->bRepeatable);
}

TEST_F(ChapterAndMapMenus, WithoutItsCachedStateContinueDoesNothing) {
    // No state is passed, so Continue has no campaign or difficulty to hand on and must leave the
    // map menu open.
    UMapMenu& Menu = OpenPlain<UMapMenu>(EMenuType::EMT_MapMenu);
    Menu.ContinueBtnClicked();
    int32 Frames = 0;
    // There is no event to wait for when nothing should happen, so this lets the game run until
    // the eleventh check, enough for a wrongly started transition to show.
    RunUntil([&] { return ++Frames > 10; });
    EXPECT_EQ(Menus().GetCurrentMenuType(), EMenuType::EMT_MapMenu);
}

}  // namespace
