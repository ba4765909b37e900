#pragma once

#include "Core/TimerManager.h"
#include "OnlineData/MainMenuData.h"
#include "UI/Frontend/Components/ComponentBase.h"

class UButton;
class UItemBase;
class UItemData;
class UScrollBox;
class UUniformGridPanel;

/// A long list of items, shown a page at a time in a grid, with buttons to turn the pages.
class UPaginatedList : public UUserWidget {
    DECLARE_CLASS(UPaginatedList, UUserWidget)
public:
    using FItemClicked = TDelegate<void(UItemBase*)>;

    /// Shows the first page. Every item widget made from here on calls Callback when it is tapped.
    virtual void SetListData(const std::vector<TObjectPtr<UItemData>>& Items, FItemClicked Callback);
    virtual void SetBackBtn(UButton* backBtn);
    virtual void SetNextBtn(UButton* nextBtn);
    virtual void NextPage();
    virtual void PreviousPage();
    virtual void FillOutPage(int32 pageIdx);
    void RefreshCurrentPage() { FillOutPage(mCurPageIdx); }

    bool CanGotoNextPage() const { return mCurPageIdx < GetLastPageIndex(); }
    bool CanGotoPreviousPage() const { return mCurPageIdx > 0; }
    /// 0 for an empty list, and for a page without room.
    int32 GetPageCount() const;
    int32 GetCurrentPageIndex() const { return mCurPageIdx; }

    FItemClicked OnItemClickedCallback;
    FSimpleDelegate OnNextPageCallback, OnPreviousPageCallback;

    int32 mNumRowsPerPage = 0, mNumColsPerPage = 0;
    TObjectPtr<UUniformGridPanel> mGrid;

protected:
    void NativeConstruct() override;
    /// Clears the grid, and lays the page's item widgets into it, with spacers in the free cells of a short page.
    void FillGrid(UUniformGridPanel* Grid, int32 Page);
    /// Truncated toward zero, so -1 only for an empty list of one item a page.
    int32 GetLastPageIndex() const;

    std::vector<TObjectPtr<UItemData>> mData;
    TObjectPtr<UButton> mBackBtn, mNextBtn;
    int32 mItemsPerPage = 0;
    int32 mCurPageIdx = 0;
};

/// A paged list that the player swipes through: the pages beside the current one wait in the scroll box, and the list
/// snaps to a page when the finger lets go.
class UScrollingPaginatedList : public UPaginatedList {
    DECLARE_CLASS(UScrollingPaginatedList, UPaginatedList)
public:
    void SetListData(const std::vector<TObjectPtr<UItemData>>& Items, FItemClicked Callback) override;
    void NextPage() override;
    void PreviousPage() override;
    void FillOutPage(int32 pageIdx) override;
    void HandleOnScrollRelease();

    /// The delay of the snaps and the page turns, in seconds.
    float mTimerTarget = 0.15f;
    TObjectPtr<UUniformGridPanel> mPreviousGrid, mNextGrid;
    TObjectPtr<UScrollBox> mScrollBox;

protected:
    void NativeConstruct() override;

private:
    enum class EPageTurn { None, Next, Previous };

    /// Moves the widgets of one grid into another, which is cleared first.
    void MoveGrid(UUniformGridPanel* From, UUniformGridPanel* To) const;
    void SnapToCurrentPage();
    void StartTimer(FSimpleDelegate OnDue);

    EPageTurn mPendingPageTurn = EPageTurn::None;
    FTimerHandle mTimerHandle;
    bool mbSnapPending = false;
};

/// The main menu's promotions, which its script scrolls through.
class UWidgetCarousel : public UComponentBase {
    DECLARE_CLASS(UWidgetCarousel, UComponentBase)
public:
    void SetData(UWidgetCarouselData* data);
    void FillOut();

    SCRIPT_EVENT(SetPromotions, void(const std::vector<TObjectPtr<UPromotionalTileData>>& Promotions));

    /// Seconds between two turns, for the script.
    float AutoScrollInterval = 0;
    TObjectPtr<UWidgetCarouselData> Data;

protected:
    void NativeConstruct() override;
};
