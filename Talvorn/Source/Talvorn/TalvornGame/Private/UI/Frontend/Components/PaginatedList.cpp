/*
 * Lays out a list of items one page at a time in a grid, and puts spacers in the gaps of a short
 * page. The scrolling list keeps the pages before and after in two more grids, so a swipe has
 * something to show. A turn sets mPendingPageTurn, moves the ready widgets over by one grid,
 * builds the new neighbour, and after a timer snaps the scroll box back to the middle grid. The
 * carousel at the end just passes on its promotions.
 */
#include "UI/Frontend/Components/PaginatedList.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/ItemData.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ScrollBox.h"
#include "UI/Services/UIAssetManager.h"

// ---- Pages

void UPaginatedList::NativeConstruct() {
    // FillGrid and GetLastPageIndex use this product, so it must be set before SetListData lays
    // out a page.
    mItemsPerPage = mNumRowsPerPage * mNumColsPerPage;
    mCurPageIdx = 0;
}

int32 UPaginatedList::GetLastPageIndex() const {
    // Counts from 0: 10 items at 4 per page give 9 / 4 = 2, the third page. For an empty list at
    // that size, -1 / 4 is cut to 0.
    return mItemsPerPage == 0 ? 0 : (static_cast<int32>(mData.size()) - 1) / mItemsPerPage;
}

int32 UPaginatedList::GetPageCount() const {
    // Worked out afresh, so the count doesn't depend on NativeConstruct having run.
    const int32 PerPage = mNumRowsPerPage * mNumColsPerPage;
    if (PerPage <= 0) return 0;
    // Rounds up: 10 items at 4 per page give 13 / 4 = 3 pages, and an empty list gives 3 / 4 = 0.
    return (static_cast<int32>(mData.size()) + PerPage - 1) / PerPage;
}

void UPaginatedList::SetListData(const std::vector<TObjectPtr<UItemData>>& Items, FItemClicked Callback) {
    mData = Items;
    OnItemClickedCallback = std::move(Callback);
    // New data starts again at the first page, since the old index might lie past the end.
    FillOutPage(0);
}

void UPaginatedList::SetBackBtn(UButton* backBtn) {
    mBackBtn = backBtn;
    if (mBackBtn) mBackBtn->OnClicked.Add(this, &UPaginatedList::PreviousPage);
}

void UPaginatedList::SetNextBtn(UButton* nextBtn) {
    mNextBtn = nextBtn;
    if (mNextBtn) mNextBtn->OnClicked.Add(this, &UPaginatedList::NextPage);
}

void UPaginatedList::NextPage() {
    if (mCurPageIdx >= GetLastPageIndex()) return;
    // The page is filled before the callback runs, so a listener sees the new index and items.
    FillOutPage(++mCurPageIdx);
    OnNextPageCallback.ExecuteIfBound();
}

void UPaginatedList::PreviousPage() {
    if (mCurPageIdx < 1) return;
    FillOutPage(--mCurPageIdx);
    OnPreviousPageCallback.ExecuteIfBound();
}

void UPaginatedList::FillOutPage(int32 pageIdx) {
    mCurPageIdx = pageIdx;
    FillGrid(mGrid, mCurPageIdx);
    if (mBackBtn) mBackBtn->SetIsEnabled(CanGotoPreviousPage());
    if (mNextBtn) mNextBtn->SetIsEnabled(CanGotoNextPage());
}

void UPaginatedList::FillGrid(UUniformGridPanel* Grid, int32 Page) {
    if (!Grid) return;
    Grid->ClearChildren();
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (!Game || mItemsPerPage <= 0 || mNumColsPerPage <= 0) return;

    int32 Row = 0, Column = 0;
    // Moves to the next cell, row by row. It is called just for items that were placed, so one
    // without a widget leaves no hole.
    const auto Advance = [&] {
        if (Column + 1 < mNumColsPerPage) {
            ++Column;
        } else {
            Column = 0;
            ++Row;
        }
    };
    bool bPlacedAny = false;
    // With 10 items at 4 per page, page 2 runs from index 8 up to min(10, 12) = 10, so two items.
    const int32 End = std::min(static_cast<int32>(mData.size()), (Page + 1) * mItemsPerPage);
    for (int32 Index = Page * mItemsPerPage; Index < End; ++Index) {
        UItemBase* Item = Game->GetUIAssetMgr()->CreateItemWidget(mData[Index], this);
        if (!Item) continue;
        Item->OnItemClickedCallback = OnItemClickedCallback;
        Grid->AddChildToGrid(Item, Row, Column);
        bPlacedAny = true;
        Advance();
    }
    // A page with no items gets no spacers either.
    if (!bPlacedAny || (Row == 0 && Column == 0)) return;

    // Spacers keep the cells of a short page, so that its items stand where they would on a full one. Later rows
    // start at the first free column too: the grid's extent comes out right all the same.
    const int32 FirstFreeColumn = Column;
    // Row and Column now name the first free cell. In a grid of 2 rows by 3 columns, 4 items end
    // at row 1, column 1, and spacers fill columns 1 and 2. After 6 items Row is 2 and the loop
    // adds nothing.
    for (int32 SpacerRow = Row; SpacerRow < mNumRowsPerPage; ++SpacerRow) {
        for (int32 SpacerColumn = FirstFreeColumn; SpacerColumn < mNumColsPerPage; ++SpacerColumn) {
            Grid->AddChildToGrid(NewObject<USpacer>(this), SpacerRow, SpacerColumn);
        }
    }
}

// ---- Swiping

void UScrollingPaginatedList::NativeConstruct() {
    Super::NativeConstruct();
    if (mScrollBox) mScrollBox->OnScrollRelease.Add(this, &UScrollingPaginatedList::HandleOnScrollRelease);
}

void UScrollingPaginatedList::SetListData(const std::vector<TObjectPtr<UItemData>>& Items, FItemClicked Callback) {
    // Filling page 0 doesn't touch the previous grid, and touches the next one only if there is a
    // second page. Without these clears, items of the old list would stay there.
    if (mPreviousGrid) mPreviousGrid->ClearChildren();
    if (mNextGrid) mNextGrid->ClearChildren();
    Super::SetListData(Items, std::move(Callback));
}

void UScrollingPaginatedList::NextPage() {
    if (!CanGotoNextPage()) return;
    if (mScrollBox) mScrollBox->ScrollWidgetIntoView(mNextGrid, true);
    // Must be set before the base call, because FillOutPage reads it to choose between moving the
    // grids and building them anew, and then resets it.
    mPendingPageTurn = EPageTurn::Next;
    Super::NextPage();
}

void UScrollingPaginatedList::PreviousPage() {
    if (!CanGotoPreviousPage()) return;
    if (mScrollBox) mScrollBox->ScrollWidgetIntoView(mPreviousGrid, true);
    mPendingPageTurn = EPageTurn::Previous;
    Super::PreviousPage();
}

void UScrollingPaginatedList::FillOutPage(int32 pageIdx) {
    mCurPageIdx = pageIdx;
    for (UUniformGridPanel* Neighbour : {mPreviousGrid.Get(), mNextGrid.Get()}) {
        // The neighbours stay hidden while the widgets change grids, until SnapToCurrentPage shows
        // them again.
        if (Neighbour) Neighbour->SetVisibility(EVisibility::Hidden);
    }
    const int32 LastPage = GetLastPageIndex();
    switch (mPendingPageTurn) {
        case EPageTurn::Next:
            // The order matters: MoveGrid clears its target, so the current page must move out
            // before the next one moves in.
            MoveGrid(mGrid, mPreviousGrid);
            MoveGrid(mNextGrid, mGrid);
            if (mCurPageIdx < LastPage) FillGrid(mNextGrid, mCurPageIdx + 1);
            break;
        case EPageTurn::Previous:
            MoveGrid(mGrid, mNextGrid);
            MoveGrid(mPreviousGrid, mGrid);
            if (mCurPageIdx >= 1) FillGrid(mPreviousGrid, mCurPageIdx - 1);
            break;
        case EPageTurn::None:
            // With no turn pending, as after SetListData, no grid can be reused and each page in
            // range is built.
            if (mCurPageIdx >= 1) FillGrid(mPreviousGrid, mCurPageIdx - 1);
            FillGrid(mGrid, mCurPageIdx);
            if (mCurPageIdx < LastPage) FillGrid(mNextGrid, mCurPageIdx + 1);
            break;
    }
    if (mBackBtn) mBackBtn->SetIsEnabled(CanGotoPreviousPage());
    if (mNextBtn) mNextBtn->SetIsEnabled(CanGotoNextPage());
    mPendingPageTurn = EPageTurn::None;
    // Until the snap, the scroll offset doesn't match the new page, so HandleOnScrollRelease
    // ignores releases while this is set.
    mbSnapPending = true;
    StartTimer({this, &UScrollingPaginatedList::SnapToCurrentPage});
}

void UScrollingPaginatedList::MoveGrid(UUniformGridPanel* From, UUniformGridPanel* To) const {
    if (!From || !To) return;
    To->ClearChildren();
    int32 Index = 0;
    for (UWidget* Child : From->GetAllChildren()) {
        // Cells follow from the order of the children: with 3 columns, index 4 lands in row 1,
        // column 1. The minimum of 1 avoids a division by zero.
        const int32 Columns = std::max(mNumColsPerPage, 1);
        To->AddChildToGrid(Child, Index / Columns, Index % Columns);
        ++Index;
    }
}

void UScrollingPaginatedList::SnapToCurrentPage() {
    // Jumps without animation, as the page the player was looking at has just moved into the
    // middle grid.
    if (mScrollBox) mScrollBox->ScrollWidgetIntoView(mGrid, false);
    mbSnapPending = false;
    for (UUniformGridPanel* Neighbour : {mPreviousGrid.Get(), mNextGrid.Get()}) {
        if (Neighbour) Neighbour->SetVisibility(EVisibility::SelfHitTestInvisible);
    }
}

void UScrollingPaginatedList::StartTimer(FSimpleDelegate OnDue) {
    if (UTalvornGameInstance* Game = UTalvornGameInstance::Get()) {
        // The snap and the delayed page turn share one handle, so starting either replaces the one
        // still waiting.
        Game->GetTimerManager().SetTimer(mTimerHandle, std::move(OnDue), mTimerTarget);
    }
}

void UScrollingPaginatedList::HandleOnScrollRelease() {
    if (!mScrollBox || mScrollBox->IsScrolling() || mbSnapPending) return;
    const float Offset = mScrollBox->GetScrollOffset();
    const bool bEdgePage = mCurPageIdx == 0 || mCurPageIdx == GetLastPageIndex();
    const FVector2D Size = mScrollBox->GetDesiredSize();
    // The size is shared out over two grids on an edge page, which lacks a neighbour, and three
    // elsewhere. On a middle page, a size of 1200 gives pages of 400, so an offset up to 200 turns
    // back and one from 600 turns forward. On the first page, with a size of 800, 200 is enough to
    // turn forward.
    const float PageSize =
        (mScrollBox->GetOrientation() == EOrientation::Vertical ? Size.Y : Size.X) / (bEdgePage ? 2.0f : 3.0f);
    const float Half = PageSize * 0.5f;
    const bool bLastPage = mCurPageIdx >= GetLastPageIndex();

    EPageTurn Turn = EPageTurn::None;
    if (mCurPageIdx > 0) {
        if (Offset <= Half) {
            Turn = EPageTurn::Previous;
        } else if (Offset >= PageSize * 1.5f && !bLastPage) {
            Turn = EPageTurn::Next;
        }
    } else if (Offset >= Half && !bLastPage) {
        Turn = EPageTurn::Next;
    }
    // Too short a swipe, or one past the last page, glides back to the current page.
    if (Turn == EPageTurn::None) return mScrollBox->ScrollWidgetIntoView(mGrid, true);

    mScrollBox->ScrollWidgetIntoView(Turn == EPageTurn::Next ? mNextGrid : mPreviousGrid, true);
    mPendingPageTurn = Turn;
    // The turn waits so that the glide can be seen before the grids change over. It calls the base
    // versions because the overrides here would start the scroll again.
    StartTimer({this, [this, Turn] {
                    if (Turn == EPageTurn::Next) {
                        UPaginatedList::NextPage();
                    } else {
                        UPaginatedList::PreviousPage();
                    }
                }});
}

// ---- Carousel

void UWidgetCarousel::NativeConstruct() {
    Super::NativeConstruct();
    // Needs no test first, since FillOut does nothing without data.
    FillOut();
}

void UWidgetCarousel::SetData(UWidgetCarouselData* data) {
    Data = data;
    if (Data && IsLive()) FillOut();
}

void UWidgetCarousel::FillOut() {
    if (Data) SetPromotions(Data->Promotions);
}

REFLECT(UPaginatedList) {
    FIELDS(mNumRowsPerPage, mNumColsPerPage, mGrid, mData, mBackBtn, mNextBtn);
    FUNCTIONS(SetListData, SetBackBtn, SetNextBtn, NextPage, PreviousPage, FillOutPage, RefreshCurrentPage,
              CanGotoNextPage, CanGotoPreviousPage, GetPageCount, GetCurrentPageIndex);
}

REFLECT(UScrollingPaginatedList) {
    FIELDS(mTimerTarget, mPreviousGrid, mNextGrid, mScrollBox);
    FUNCTIONS(HandleOnScrollRelease);
}

REFLECT(UWidgetCarousel) {
    FIELDS(AutoScrollInterval, Data);
    FUNCTIONS(SetData, FillOut);
}
