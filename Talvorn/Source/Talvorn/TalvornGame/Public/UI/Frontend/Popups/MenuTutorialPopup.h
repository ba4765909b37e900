#pragma once

#include "UI/Framework/TutorialPopupData.h"
#include "UI/UserWidget.h"

/// A tutorial's speech popup.
class UMenuTutorialPopup : public UUserWidget {
    DECLARE_CLASS(UMenuTutorialPopup, UUserWidget)
public:
    /// Shows the first page.
    void ShowPopupData(const FTutorialPopupData& Data);
    /// Starts the fade-out and runs OnDismissed, once.
    void Dismiss();
    /// For the script to call.
    void OnFadeOutComplete() { RemoveFromParent(); }

    SCRIPT_EVENT(Init, void(FTutorialPopupData Data));
    SCRIPT_EVENT(SetText, void(FText Text));
    SCRIPT_EVENT(BeginFadeOut, void());

    FSimpleDelegate OnDismissed;

private:
    FTutorialPopupData m_Data;
    bool m_bClosing = false;
};
