#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

class UItemBase;
class UItemData;

class UModMaterialPopupData : public UObject {
    DECLARE_CLASS(UModMaterialPopupData, UObject)
public:
    /// In the order of the rewards they show.
    std::vector<TObjectPtr<UItemData>> RewardItems;
};

/// Shows what feeding gear gave besides its points.
class UModMaterialPopup : public UCommonPopup {
    DECLARE_CLASS(UModMaterialPopup, UCommonPopup)
public:
    /// Fills the popup at once when it is up already, otherwise when it is.
    void SetData(UModMaterialPopupData* data);
    /// The confirm button's; it closes the popup.
    void OnConfirmed();

    SCRIPT_EVENT(SetRewards, void(std::vector<TObjectPtr<UItemBase>> rewards));

    FSimpleDelegate mOnConfirmed;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override { OnMenuDataReady(true); }

private:
    void FillOutRewards();

    TObjectPtr<UModMaterialPopupData> mData;
};
