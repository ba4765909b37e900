/*
 * Drives the paged list widgets through their own calls and checks page counts, grid contents and
 * button states. Show sets rows and columns before the widget goes on screen, and the tests hand
 * over items afterwards, so the size of a page is known when SetListData splits them. SwipedList
 * reuses these helpers and adds a scroll offset with a release. Its List member must be set before
 * ReleaseAt is called.
 */
#include "Catalogue/CharacterLibrary.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ScrollBox.h"

namespace {

class PagedList : public FOnlineGameFixture {
protected:
    void SetUp() override { LogIn(); }

    template <class T>
    static T* Show(const char* Path, int32 Rows, int32 Columns) {
        auto* List = CreateWidget<T>(&Game(), LoadClass(Path));
        List->mNumRowsPerPage = Rows;
        List->mNumColsPerPage = Columns;
        List->AddToViewport();
        return List;
    }

    // The entries are all built from one card name, so the tests tell pages apart by counts and
    // cell positions, not by content.
    static std::vector<TObjectPtr<UItemData>> Items(int32 Count) {
        std::vector<TObjectPtr<UItemData>> Items;
        for (int32 Index = 0; Index < Count; ++Index) {
            Items.emplace_back(Game().m_CharacterLibrary->GetDefaultCharacterCardData("Amarael_A"));
        }
        return Items;
    }

    /// The row and column of each child, and whether it is a spacer.
    static std::vector<std::tuple<int32, int32, bool>> Cells(const UUniformGridPanel& Grid) {
        std::vector<std::tuple<int32, int32, bool>> Cells;
        for (const UWidget* Child : Grid.GetAllChildren())
            Cells.emplace_back(Child->Row, Child->Column, Child->IsA<USpacer>());
        return Cells;
    }
    static bool IsEnabled(const UUserWidget& List, const char* Button) {
        return List.GetWidgetFromName(Button)->GetIsEnabled();
    }
};

TEST_F(PagedList, AShortLastPageKeepsItsCellsWithSpacers) {
    auto* List = Show<UPaginatedList>("/Game/UI/Components/PagedList", 2, 3);
    int32 Turns = 0;
    List->OnNextPageCallback = [&] { ++Turns; };
    // Ten items at 2 x 3 = 6 cells a page make two pages, one of six items and one of four.
    List->SetListData(Items(10), {});
    EXPECT_EQ(List->GetPageCount(), 2);
    EXPECT_FALSE(IsEnabled(*List, "Back"));
    EXPECT_TRUE(IsEnabled(*List, "Next"));

    List->NextPage();
    // There is no third page, so this second call must move neither the index nor the callback's
    // count.
    List->NextPage();
    EXPECT_EQ(Turns, 1);
    EXPECT_EQ(List->GetCurrentPageIndex(), 1);
    using FCells = std::vector<std::tuple<int32, int32, bool>>;
    EXPECT_EQ(Cells(*List->mGrid),
              (FCells{{0, 0, false}, {0, 1, false}, {0, 2, false}, {1, 0, false}, {1, 1, true}, {1, 2, true}}));
    EXPECT_TRUE(IsEnabled(*List, "Back"));
    EXPECT_FALSE(IsEnabled(*List, "Next"));

    // Six items fill one page exactly, so no empty second page may follow. They arrive while the
    // list stands on index 1, a page that is now gone.
    List->SetListData(Items(6), {});
    EXPECT_EQ(List->GetPageCount(), 1);
    EXPECT_EQ(List->mGrid->GetChildrenCount(), 6);
    EXPECT_FALSE(IsEnabled(*List, "Next"));
}

TEST_F(PagedList, AnEmptyOrRoomlessListHasNoPagesToTurn) {
    // Zero rows leave room for 0 x 3 = 0 items, so the page count of four items has to be 0
    // without dividing by that room.
    const struct {
        const char* what;
        int32 rows, columns, items;
    } cases[] = {
        {"an empty list", 2, 3, 0},
        {"an empty list of one item a page", 1, 1, 0},
        {"a page without room", 0, 3, 4},
    };
    for (const auto& c : cases) {
        auto* List = Show<UPaginatedList>("/Game/UI/Components/PagedList", c.rows, c.columns);
        List->SetListData(Items(c.items), {});
        EXPECT_EQ(List->GetPageCount(), 0) << c.what;
        EXPECT_FALSE(IsEnabled(*List, "Next")) << c.what;
        EXPECT_EQ(List->mGrid->GetChildrenCount(), 0) << c.what;
        List->NextPage();
        EXPECT_EQ(List->GetCurrentPageIndex(), 0) << c.what;
    }
}

TEST_F(PagedList, AnItemTapReachesTheList) {
    auto* List = Show<UPaginatedList>("/Game/UI/Components/PagedList", 1, 2);
    UItemBase* Tapped = nullptr;
    List->SetListData(Items(2), [&](UItemBase* Item) { Tapped = Item; });
    Cast<UItemBase>(List->mGrid->GetChildAt(1))->OnClick();
    // The grid is read again here, so the tap must also leave the same widget in its cell.
    EXPECT_EQ(Tapped, Cast<UItemBase>(List->mGrid->GetChildAt(1)));
}

class SwipedList : public PagedList {
protected:
    /// Lets go of the scroll box at a share of a page past the start of the current one.
    void ReleaseAt(float Pages) {
        const float Width = List->mScrollBox->GetDesiredSize().X;
        // The scrolled content is two pages wide at either end and three in the middle. Offsets
        // count from its left edge, so on a middle page 1.0 is the start of the current page and
        // 0.0 that of the previous one.
        const float PageSize = Width / (List->GetCurrentPageIndex() == 0 || !List->CanGotoNextPage() ? 2.0f : 3.0f);
        List->mScrollBox->SetScrollOffset(Pages * PageSize);
        List->HandleOnScrollRelease();
        Engine->Run(1);
    }

    UScrollingPaginatedList* List = nullptr;
};

TEST_F(SwipedList, AReleaseTurnsOnlyPastHalfAPage) {
    List = Show<UScrollingPaginatedList>("/Game/UI/Components/SwipedList", 1, 4);
    // Twelve items at 1 x 4 a page make three pages.
    List->SetListData(Items(12), {});
    Engine->Run(1);
    ASSERT_EQ(List->GetPageCount(), 3);
    EXPECT_EQ(List->mPreviousGrid->GetChildrenCount(), 0);
    EXPECT_EQ(List->mNextGrid->GetChildrenCount(), 4);

    ReleaseAt(0.6f);
    EXPECT_EQ(List->GetCurrentPageIndex(), 1) << "past half of the first page";
    ReleaseAt(1.0f);
    EXPECT_EQ(List->GetCurrentPageIndex(), 1) << "between half a page and one and a half";
    ReleaseAt(1.6f);
    EXPECT_EQ(List->GetCurrentPageIndex(), 2);
    EXPECT_EQ(List->mPreviousGrid->GetChildrenCount(), 4);
    EXPECT_EQ(List->mGrid->GetChildrenCount(), 4);
    // On the last page the previous one lies at 0.0 and the current one at 1.0, so 0.2 is below
    // the half and turns back.
    ReleaseAt(0.2f);
    EXPECT_EQ(List->GetCurrentPageIndex(), 1);
}

TEST_F(SwipedList, ASinglePageSnapsBack) {
    List = Show<UScrollingPaginatedList>("/Game/UI/Components/SwipedList", 1, 4);
    List->SetListData(Items(4), {});
    Engine->Run(1);
    // On a list with a following page, 0.8 would be past the half and turn.
    ReleaseAt(0.8f);
    EXPECT_EQ(List->GetCurrentPageIndex(), 0);
    EXPECT_EQ(List->mNextGrid->GetChildrenCount(), 0);
}

}  // namespace
