#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

class UItemBase;
class UOverlay;
class UPaginatedList;
class UPanelWidget;
class UXPConsumableContainerData;

/// The capsules picked in the experience menu, on pages; a tap on one drops it from the pick.
class UCommittedXPPopup : public UCommonPopup {
    DECLARE_CLASS(UCommittedXPPopup, UCommonPopup)
public:
    void SetData(const std::vector<TObjectPtr<UXPConsumableContainerData>>& inData);
    void FillOut();
    void CloseClick();
    const std::vector<TObjectPtr<UXPConsumableContainerData>>& GetData() const { return mData; }

    SCRIPT_EVENT(SetCurrentPipIndex, void(int32 inIndex));

    /// Told of each capsule dropped.
    TEvent<UXPConsumableContainerData*> OnXPRemoved;
    FSimpleDelegate OnResponse;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override { OnMenuDataReady(true); }

private:
    void OnEntryClicked(UItemBase* Entry);

    TObjectPtr<UPaginatedList> mPagedXPList;
    TObjectPtr<UPanelWidget> mPipContainer;
    TObjectPtr<UOverlay> mNavBarOverlay;
    TSubclassOf<UUserWidget> PipBluePrint;
    std::vector<TObjectPtr<UXPConsumableContainerData>> mData;
};
