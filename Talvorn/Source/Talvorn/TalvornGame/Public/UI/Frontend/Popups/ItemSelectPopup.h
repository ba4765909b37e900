#pragma once

#include "UI/Framework/PopupBase.h"

class UHorizontalBox;
class UItemBase;
class UItemData;

/// Offers items, such as characters, as cards; a touch on one chooses it and closes the popup.
class UItemSelectPopup : public UPopupBase {
    DECLARE_CLASS(UItemSelectPopup, UPopupBase)
public:
    /// For the opener, once it has filled mData.
    void FillOut();
    /// For the widget's script.
    void AddCharacter(UItemData* /*character*/) {}
    void CancelPopup() override { CloseMenu(); }

    std::vector<TObjectPtr<UItemData>> mData;
    /// Told of the choice, when bound.
    TDelegate<void(UItemData*)> mOnItemSelected;

protected:
    void LoadMenuData() override { OnMenuDataReady(true); }

private:
    void HandleItemClicked(UItemBase* Card);

    TObjectPtr<UHorizontalBox> CardBox;
};
