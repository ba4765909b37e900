/*
 * Reports a popup's closing to its listener after the base class has dealt with the end of the
 * build-off.
 */
#include "UI/Framework/PopupBase.h"

#include "Store/Price.h"

#include <utility>

void UPopupBase::OnBuildOffComplete() {
    if (HasBuiltOff()) return;
    Super::OnBuildOffComplete();
    NotifyPopupClosed();
}

void UPopupBase::NotifyPopupClosed() {
    // Emptied before it runs, so a second call finds nothing bound.
    std::exchange(OnPopupClosed, {}).ExecuteIfBound();
}

REFLECT(UPopupBase) {
    FIELDS(OnPopupClosed);
}

REFLECT(UStorePopupData) {
    FIELDS(Price, TitleText, NameText, DescriptionText, PurchaseButtonText);
}
