#pragma once

#include "UI/Framework/MenuBase.h"

class UPrice;

/// A dialog above the menus. The popup manager creates and shows it, and it ends itself with CloseMenu.
class UPopupBase : public UMenuBase {
    DECLARE_CLASS(UPopupBase, UMenuBase)
public:
    UPopupBase() { ViewportZOrder = UILayer::Popup; }

    /// For whoever opened the popup. It runs at most once, after the build-off.
    FSimpleDelegate OnPopupClosed;
    /// For the popup to run when it wants every queued popup dismissed. Bound only for the high-priority popup.
    FSimpleDelegate OnClearQueueRequest;

    /// Escape while this popup is in front: does what its cancel or close button does. A popup that must be answered
    /// keeps this default, and stays.
    virtual void CancelPopup() {}

protected:
    void OnBuildOffComplete() override;
    void LeaveAfterFailedLoad() override { CloseMenu(); }
    /// A popup is not gated by its own presence.
    void BindPopupManagerEvents() override {}
    void UnbindPopupManagerEvents() override {}
    /// Runs OnPopupClosed now instead of after the build-off.
    void NotifyPopupClosed();
};

/// What the store's purchase popup shows.
class UStorePopupData : public UObject {
    DECLARE_CLASS(UStorePopupData, UObject)
public:
    TObjectPtr<UPrice> Price;
    FText TitleText;
    FText NameText;
    FText DescriptionText;
    FText PurchaseButtonText;
};
