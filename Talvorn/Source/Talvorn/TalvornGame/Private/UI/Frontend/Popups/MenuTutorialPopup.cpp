#include "UI/Frontend/Popups/MenuTutorialPopup.h"

#include <utility>

#include "App/TalvornGameInstance.h"
#include "GameConstants.h"

namespace {

/// Below this a lifetime is none.
constexpr float NoLifetime = 0.0001f;

}  // namespace

void UMenuTutorialPopup::NativeConstruct() {
    m_TapDelayLeft = TapDelay;
    m_bClosing = false;
    Super::NativeConstruct();
}

void UMenuTutorialPopup::ShowPopupData(const FTutorialPopupData& Data) {
    m_Data = Data;
    Init(m_Data);
    m_PageLifetime = m_Data.Lifetime;
    m_TimeOnPage = 0;
    m_PageIndex = 0;
    if (!m_Data.TextPages.empty()) SetText(m_Data.TextPages.front());
}

bool UMenuTutorialPopup::HasLifetime() const {
    return m_PageLifetime > NoLifetime;
}

void UMenuTutorialPopup::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    m_TapDelayLeft = std::max(0.0f, m_TapDelayLeft - InDeltaTime);
    if (!IsInViewport()) return;
    m_TimeOnPage += InDeltaTime;
    if (HasLifetime() && m_TimeOnPage >= m_PageLifetime && !m_bClosing) TurnPage();
}

EReply UMenuTutorialPopup::NativeOnPointerDown(const FGeometry&, const FPointerEvent&) {
    return EReply::Handled;
}

EReply UMenuTutorialPopup::NativeOnPointerUp(const FGeometry&, const FPointerEvent&) {
    if (m_TapDelayLeft <= 0 && !m_bClosing) TurnPage();
    return EReply::Handled;
}

void UMenuTutorialPopup::TurnPage() {
    if (m_PageIndex + 1 >= std::ssize(m_Data.TextPages)) return Dismiss();
    ++m_PageIndex;
    SetText(m_Data.TextPages[m_PageIndex]);
    m_TapDelayLeft = TapDelay;
    m_TimeOnPage = 0;
}

void UMenuTutorialPopup::Dismiss() {
    if (std::exchange(m_bClosing, true)) return;
    BeginFadeOut();
    OnDismissed.ExecuteIfBound();
}

FText UMenuTutorialPopup::GetPromptText() const {
    const bool bLastPage = m_PageIndex + 1 >= std::ssize(m_Data.TextPages);
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (!Game) return {};
    return Game->GetText(TextTable::TutorialPopup, bLastPage ? "PromptDismissPopup" : "PromptNextPage");
}

REFLECT(UMenuTutorialPopup) {
    FIELDS(TapDelay);
    FUNCTIONS(OnFadeOutComplete, GetPromptText, GetPageIndex, IsClosing, Dismiss);
}

REFLECT(FTutorialPopupData) {
    FIELDS(Type, TextPages, PositionType, Lifetime);
}
