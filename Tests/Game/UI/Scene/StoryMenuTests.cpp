#include "OnlineData/PreFightMenuData.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/StoryWidgets.h"
#include "UI/Frontend/Menus/StoryMenu.h"
#include "UI/Frontend/Popups/GenericPopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"

namespace {

class StoryMenu : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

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
    Menu.NodeClicked(Node(Menu, 2));
    RunUntil([] { return !Popups().GetPopupQueue().empty(); });
    EXPECT_TRUE(Popups().GetPopupQueue()[0]->IsA<UGenericPopup>());
    Popups().GetPopupQueue()[0]->CloseMenu();
    RunUntil([] { return Popups().GetPopupQueue().empty(); });

    Menu.NodeClicked(Node(Menu, 3));
    RunUntil([] { return Menus().GetCurrentMenuType() == EMenuType::EMT_PreFightMenu; });
    const auto* State = Cast<UPreFightMenuCachedState_Story>(Menus().GetCurrentMenu()->mMenuCachedState.Get());
    ASSERT_NE(State, nullptr);
    EXPECT_EQ(State->Type, EPrefightMenuCachedStateType::Story);
    EXPECT_EQ(State->BattleName, FName("C1_B1"));
}

TEST_F(StoryMenu, OpensAtTheTabOfItsCachedState) {
    auto* State = NewObject<UStoryMenuCachedState>();
    State->selectedTabIndex = 2;
    UStoryMenu& Menu = Open(State);
    EXPECT_EQ(Menu.currentTabIndex, 2);
    EXPECT_EQ(Menu.mTabList->GetChildrenCount(), 3);
    ASSERT_EQ(Menu.mNodeList->GetChildrenCount(), 8);
    EXPECT_EQ(Cast<UStoryNode>(Menu.mNodeList->GetChildAt(0))->mLockIcon->IsVisible(), true) << "chapter 3 is locked";
}

}  // namespace
