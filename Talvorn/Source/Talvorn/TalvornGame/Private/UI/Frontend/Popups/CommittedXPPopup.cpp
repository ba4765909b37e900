/*
 * Pages through the committed XP capsules and removes the one that is tapped. Each removal refills
 * the list and pips from mData, the popup's own copy, and only then broadcasts the unit so that
 * the owner can drop it too.
 */
#include "UI/Frontend/Popups/CommittedXPPopup.h"

#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/ItemData.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Panels.h"

void UCommittedXPPopup::NativeConstruct() {
    Super::NativeConstruct();
    const auto ShowPage = [this] { SetCurrentPipIndex(mPagedXPList->GetCurrentPageIndex()); };
    mPagedXPList->OnNextPageCallback = {this, ShowPage};
    mPagedXPList->OnPreviousPageCallback = {this, ShowPage};
    FillOut();
    PostAddedToViewport();
}

void UCommittedXPPopup::SetData(const std::vector<TObjectPtr<UXPConsumableContainerData>>& inData) {
    mData = inData;
    // Data that arrives before the popup is live waits in mData for the fill in NativeConstruct.
    if (IsLive()) FillOut();
}

void UCommittedXPPopup::FillOut() {
    mPagedXPList->SetListData({mData.begin(), mData.end()}, {this, &UCommittedXPPopup::OnEntryClicked});
    const int32 Pages = mPagedXPList->GetPageCount();
    // The early return also skips the pips, which stay stale but hidden until there are two pages
    // or more again.
    if (Pages <= 1) return mNavBarOverlay->SetVisibility(EVisibility::Hidden);

    mNavBarOverlay->SetVisibility(EVisibility::SelfHitTestInvisible);
    mPipContainer->ClearChildren();
    for (int32 Page = 0; Page < Pages; ++Page) mPipContainer->AddChild(CreateWidget<UUserWidget>(this, PipBluePrint));
    SetCurrentPipIndex(mPagedXPList->GetCurrentPageIndex());
}

void UCommittedXPPopup::OnEntryClicked(UItemBase* Entry) {
    auto* Unit = Cast<UXPConsumableContainerData>(Entry ? Entry->GetData() : nullptr);
    if (!Unit) return;
    // Matching is by address, so another capsule with equal contents stays listed.
    std::erase_if(mData, [Unit](const UXPConsumableContainerData* Each) { return Each == Unit; });
    FillOut();
    OnXPRemoved.Broadcast(Unit);
}

void UCommittedXPPopup::CloseClick() {
    OnResponse.ExecuteIfBound();
    CloseMenu();
}

REFLECT(UCommittedXPPopup) {
    FIELDS(mPagedXPList, mPipContainer, mNavBarOverlay, PipBluePrint, mData);
    FUNCTIONS(SetData, FillOut, CloseClick);
}
