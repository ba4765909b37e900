#include "Support/Game/OnlineGame.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Menus/CollectionMenu.h"
#include "UI/Panels.h"

namespace {

TEST(CollectionMenu, CardsFillTheGridColumnByColumnAndAFilterKeepsTheColumnsOfTheWholeCollection) {
    const struct {
        int32 Index, CollectionSize, Row, Column;
    } Cases[] = {
        {0, 5, 0, 0},
        {1, 5, 1, 0},
        {2, 5, 0, 1},
        {3, 5, 1, 1},
        {4, 5, 0, 2},
        // Three cards of ten left by a filter: five columns all the same.
        {2, 10, 0, 1},
        {9, 10, 1, 4},
        {10, 10, 0, 0},
        // Without a collection to count, each pair of cards has a column of its own.
        {3, 0, 1, 1},
        {3, 1, 1, 0},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(UCollectionMenu::GetCardCell(Case.Index, Case.CollectionSize), std::pair(Case.Row, Case.Column))
            << Case.Index << " of " << Case.CollectionSize;
    }
}

class CollectionMenuShown : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
        Game().GetMenuMgr()->TransitionToMenu(EMenuType::EMT_CollectionMenu);
        RunUntil([this] {
            Menu = Cast<UCollectionMenu>(Game().GetMenuMgr()->GetCurrentMenu());
            return Menu && Menu->GetBuildState() == EMenuBuildState::Ready;
        });
    }

    TObjectPtr<UCollectionMenu> Menu;
};

TEST_F(CollectionMenuShown, PlacesACardForEveryCharacterColumnByColumn) {
    const auto* Grid = Cast<UUniformGridPanel>(Menu->GetWidgetFromName("mCardBox"));
    ASSERT_TRUE(Grid);
    const std::vector<UWidget*> Cards = Grid->GetAllChildren();
    ASSERT_GE(Cards.size(), 5u);
    for (int32 Index = 0; Index < std::ssize(Cards); ++Index) {
        const auto Cell = UCollectionMenu::GetCardCell(Index, static_cast<int32>(Cards.size()));
        EXPECT_EQ(std::pair(Cards[Index]->Row, Cards[Index]->Column), Cell) << Index;
    }
}

}  // namespace
