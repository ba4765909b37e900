#include "UI/Frontend/Popups/MenuTutorialPopup.h"

#include <utility>

void UMenuTutorialPopup::ShowPopupData(const FTutorialPopupData& Data) {
    m_Data = Data;
    Init(m_Data);
    if (!m_Data.TextPages.empty()) SetText(m_Data.TextPages.front());
    NOT_BUILT_YET("the pages of UMenuTutorialPopup");
}

void UMenuTutorialPopup::Dismiss() {
    if (std::exchange(m_bClosing, true)) return;
    BeginFadeOut();
    OnDismissed.ExecuteIfBound();
}

REFLECT(UMenuTutorialPopup) {
    FUNCTIONS(OnFadeOutComplete);
}

REFLECT(FTutorialPopupData) {
    FIELDS(Type, TextPages, PositionType, Lifetime);
}
