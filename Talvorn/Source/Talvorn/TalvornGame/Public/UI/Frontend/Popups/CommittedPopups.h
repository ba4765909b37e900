#pragma once

#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Frontend/Popups/CommonPopup.h"

class UGearRosterContainerData;
class UHorizontalBox;
class UItemBase;
class UOverlay;
class UPanelWidget;
class UXPConsumableContainerData;

/// What a menu has picked, on pages with a marker for each; a tap on an item drops it from the pick.
class UCommittedItemsPopup : public UCommonPopup {
    DECLARE_CLASS(UCommittedItemsPopup, UCommonPopup)
public:
    SCRIPT_EVENT(SetCurrentPipIndex, void(int32 inIndex));

protected:
    /// Has the list's page turns move the markers.
    void FollowPages(UPaginatedList& List);
    /// Shows the items, and the markers when there is more than one page.
    void ShowPages(UPaginatedList& List, std::vector<TObjectPtr<UItemData>> Items, UPaginatedList::FItemClicked OnTap);

    TObjectPtr<UPanelWidget> mPipContainer;
    TObjectPtr<UOverlay> mNavBarOverlay;
    TSubclassOf<UUserWidget> PipBluePrint;
};

/// The experience capsules picked in the experience menu.
class UCommittedXPPopup : public UCommittedItemsPopup {
    DECLARE_CLASS(UCommittedXPPopup, UCommittedItemsPopup)
public:
    void SetData(const std::vector<TObjectPtr<UXPConsumableContainerData>>& inData);
    void FillOut();
    void CloseClick();
    void CancelPopup() override { CloseClick(); }
    const std::vector<TObjectPtr<UXPConsumableContainerData>>& GetData() const { return mData; }

    /// Told of each capsule dropped.
    TEvent<UXPConsumableContainerData*> OnXPRemoved;
    FSimpleDelegate OnResponse;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override { OnMenuDataReady(true); }

private:
    void OnEntryClicked(UItemBase* Entry);

    TObjectPtr<UPaginatedList> mPagedXPList;
    std::vector<TObjectPtr<UXPConsumableContainerData>> mData;
};

/// The gear committed for feeding in the gear roster, with the effects of each piece.
class UCommittedGearPopup : public UCommittedItemsPopup {
    DECLARE_CLASS(UCommittedGearPopup, UCommittedItemsPopup)
public:
    void SetData(const std::vector<TObjectPtr<UGearRosterContainerData>>& inData);
    void FillOut();
    /// No piece shows its effects once the popup has gone.
    void CloseClick();
    void CancelPopup() override { CloseClick(); }
    const std::vector<TObjectPtr<UGearRosterContainerData>>& GetData() const { return mData; }

    FSimpleDelegate mOnClosed;
    TDelegate<void(UGearRosterContainerData*)> mOnPieceRemoved;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override { OnMenuDataReady(true); }

private:
    void HandlePieceClicked(UItemBase* Entry);

    TObjectPtr<UPaginatedList> mPagedGearList;
    std::vector<TObjectPtr<UGearRosterContainerData>> mData;
    TObjectPtr<UHorizontalBox> mGearBox;
};
