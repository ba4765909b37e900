#include "UI/Frontend/Popups/ToolTip.h"

#include "UI/MenuAnchor.h"

void UToolTip::SetData(UMenuAnchor* invokingAnchor, const FText& text) {
    mInvokingAnchor = invokingAnchor;
    ToolTipText = text;
    // A tip given its text after it has opened shows it all the same.
    if (IsLive()) SetText(ToolTipText);
}

void UToolTip::Close() {
    if (mInvokingAnchor) mInvokingAnchor->Close();
}

void UToolTip::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UToolTip::OnRefreshOnlineDataComplete() {
    SetText(ToolTipText);
    Super::OnRefreshOnlineDataComplete();
}

REFLECT(UToolTip) {
    FIELDS(mInvokingAnchor, ToolTipText);
    FUNCTIONS(SetData, GetAnchor, Close);
}
