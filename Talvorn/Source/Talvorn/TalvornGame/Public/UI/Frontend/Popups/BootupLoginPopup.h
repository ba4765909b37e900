/*
 * Offers three login methods and reports the chosen one through a delegate.
 */
#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

DECLARE_ENUM(ELoginMethod, Facebook, DeviceSave, GameCenter);

/// Asks how to log in.
class UBootupLoginPopup : public UCommonPopup {
    DECLARE_CLASS(UBootupLoginPopup, UCommonPopup)
public:
    void SelectSyncMethod(ELoginMethod LoginMethod);

    SCRIPT_EVENT(SetAndroid, void(bool isAndroid));

    // Takes one listener: binding a second replaces the first.
    TDelegate<void(ELoginMethod)> OnLoginMethodSelected;

protected:
    void OnRefreshOnlineDataComplete() override;
};
