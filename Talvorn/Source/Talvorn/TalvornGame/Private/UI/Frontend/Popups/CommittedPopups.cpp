/*
 * Shows the capsules or gear pieces already committed, in pages, and lets the player tap one to
 * take it out. The shared base ties a paginated list to a row of pips; each popup keeps its own
 * copy of the entries, drops the tapped one, refills the list and then tells its listener. The
 * entry objects themselves are shared with the caller, so flags set on them are seen outside the
 * popup.
 */
#include "UI/Frontend/Popups/CommittedPopups.h"

#include "Catalogue/ItemData.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Panels.h"

namespace {

template <typename T>
void RemoveAll(std::vector<TObjectPtr<T>>& Items, const T* Item) {
    std::erase_if(Items, [Item](const T* Each) { return Each == Item; });
}

}  // namespace

// ---- Pages

void UCommittedItemsPopup::FollowPages(UPaginatedList& List) {
    // The callback holds the list by reference, so the list has to live as long as it can still
    // turn pages.
    const auto ShowPage = [this, &List] { SetCurrentPipIndex(List.GetCurrentPageIndex()); };
    List.OnNextPageCallback = {this, ShowPage};
    List.OnPreviousPageCallback = {this, ShowPage};
}

void UCommittedItemsPopup::ShowPages(UPaginatedList& List, std::vector<TObjectPtr<UItemData>> Items,
                                     UPaginatedList::FItemClicked OnTap) {
    List.SetListData(Items, std::move(OnTap));
    const int32 Pages = List.GetPageCount();
    // With one page or none there is nothing to turn, so the bar is hidden and the old pips are
    // left alone.
    if (Pages <= 1) return mNavBarOverlay->SetVisibility(EVisibility::Hidden);

    mNavBarOverlay->SetVisibility(EVisibility::SelfHitTestInvisible);
    // A removal can lower the page count, so the pips are made afresh on each fill instead of
    // being added to.
    mPipContainer->ClearChildren();
    for (int32 Page = 0; Page < Pages; ++Page) mPipContainer->AddChild(CreateWidget<UUserWidget>(this, PipBluePrint));
    SetCurrentPipIndex(List.GetCurrentPageIndex());
}

// ---- Experience capsules

void UCommittedXPPopup::NativeConstruct() {
    Super::NativeConstruct();
    FollowPages(*mPagedXPList);
    FillOut();
    PostAddedToViewport();
}

void UCommittedXPPopup::SetData(const std::vector<TObjectPtr<UXPConsumableContainerData>>& inData) {
    mData = inData;
    // Before the popup is live the data is only stored, and NativeConstruct does the first fill.
    if (IsLive()) FillOut();
}

void UCommittedXPPopup::FillOut() {
    ShowPages(*mPagedXPList, {mData.begin(), mData.end()}, {this, &UCommittedXPPopup::OnEntryClicked});
}

void UCommittedXPPopup::OnEntryClicked(UItemBase* Entry) {
    auto* Unit = Cast<UXPConsumableContainerData>(Entry ? Entry->GetData() : nullptr);
    if (!Unit) return;
    // The entry leaves the popup's copy before the broadcast, so listeners run when the popup is
    // already up to date.
    RemoveAll(mData, Unit);
    FillOut();
    OnXPRemoved.Broadcast(Unit);
}

void UCommittedXPPopup::CloseClick() {
    OnResponse.ExecuteIfBound();
    CloseMenu();
}

// ---- Gear

void UCommittedGearPopup::NativeConstruct() {
    Super::NativeConstruct();
    FollowPages(*mPagedGearList);
    PostAddedToViewport();
}

void UCommittedGearPopup::SetData(const std::vector<TObjectPtr<UGearRosterContainerData>>& inData) {
    mData = inData;
    FillOut();
}

void UCommittedGearPopup::FillOut() {
    // The flag sits on the shared pieces and holds only while they are listed here: a tapped piece
    // is reset at once, the rest in CloseClick.
    for (UGearRosterContainerData* Piece : mData) Piece->ShowEffects = true;
    ShowPages(*mPagedGearList, {mData.begin(), mData.end()}, {this, &UCommittedGearPopup::HandlePieceClicked});
}

void UCommittedGearPopup::HandlePieceClicked(UItemBase* Entry) {
    auto* Piece = Cast<UGearRosterContainerData>(Entry ? Entry->GetData() : nullptr);
    if (!Piece) return;
    Piece->ShowEffects = false;
    RemoveAll(mData, Piece);
    FillOut();
    mOnPieceRemoved.ExecuteIfBound(Piece);
}

void UCommittedGearPopup::CloseClick() {
    for (UGearRosterContainerData* Piece : mData) Piece->ShowEffects = false;
    mOnClosed.ExecuteIfBound();
    CloseMenu();
}

REFLECT(UCommittedItemsPopup) {
    FIELDS(mPipContainer, mNavBarOverlay, PipBluePrint);
}

REFLECT(UCommittedXPPopup) {
    FIELDS(mPagedXPList, mData);
    FUNCTIONS(SetData, FillOut, CloseClick);
}

REFLECT(UCommittedGearPopup) {
    FIELDS(mPagedGearList, mData, mGearBox);
    FUNCTIONS(SetData, FillOut, CloseClick);
}
