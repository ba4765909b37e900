#pragma once

#include "UI/UserWidget.h"

/// The full-screen cover that hides a change of level.
class ULoadingFadeWidget : public UUserWidget {
    DECLARE_CLASS(ULoadingFadeWidget, UUserWidget)
public:
    SCRIPT_EVENT(Init, void(bool bFadeToBlack));
    SCRIPT_EVENT(BeginFade, void());

    /// For the script to call when its animation has ended.
    void OnFadeComplete() { OnFadeCompleteDelegate.ExecuteIfBound(); }

    FSimpleDelegate OnFadeCompleteDelegate;
};
