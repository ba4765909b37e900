/*
 * Hands the chosen login method to whoever is bound to OnLoginMethodSelected, then closes, whether
 * or not anyone was.
 */
#include "UI/Frontend/Popups/BootupLoginPopup.h"

REFLECT(UBootupLoginPopup) {
    FUNCTIONS(SelectSyncMethod);
}

void UBootupLoginPopup::SelectSyncMethod(ELoginMethod LoginMethod) {
    OnLoginMethodSelected.ExecuteIfBound(LoginMethod);
    CloseMenu();
}

void UBootupLoginPopup::OnRefreshOnlineDataComplete() {
    Super::OnRefreshOnlineDataComplete();
    SetAndroid(false);
}
