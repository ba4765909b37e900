#pragma once

#include "UI/Framework/MenuBase.h"

class UMenuAnchor;

/// One text beside the widget that asked for it. It is the menu of that widget's menu anchor, and lives as long as the
/// anchor keeps it open.
class UToolTip : public UMenuBase {
    DECLARE_CLASS(UToolTip, UMenuBase)
public:
    void SetData(UMenuAnchor* invokingAnchor, const FText& text);
    UMenuAnchor* GetAnchor() const { return mInvokingAnchor; }
    /// Closes the anchor's menu, which is this.
    void Close();
    /// Its gates hold only itself: the menu manager knows nothing of a tip.
    void SetInputEnabled(bool Val, const FString& InputGateIdStr) override { ApplyInputGate(Val, InputGateIdStr); }

    SCRIPT_EVENT(SetText, void(FText text));

protected:
    void NativeConstruct() override;
    void OnRefreshOnlineDataComplete() override;

private:
    TObjectPtr<UMenuAnchor> mInvokingAnchor;
    FText ToolTipText;
};
