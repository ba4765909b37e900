#include "UI/Frontend/Popups/MenuTutorialPopup.h"

#include <utility>

#include "App/TalvornGameInstance.h"
#include "GameConstants.h"
#include "UI/ClearPlace.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/FTUEHighlight.h"
#include "UI/GameViewportClient.h"

#include <array>

namespace {

/// Below this a lifetime is none.
constexpr float NoLifetime = 0.0001f;

/// How often the bubble looks again at what lies under it.
constexpr float PlaceInterval = 0.25f;

}  // namespace

void UMenuTutorialPopup::NativeConstruct() {
    m_TapDelayLeft = TapDelay;
    m_bClosing = false;
    Super::NativeConstruct();
}

void UMenuTutorialPopup::BelongTo(UMenuBase* Menu, bool bInFrontend) {
    // Away from the frontend only a fight's script speaks, of the fight, whatever menu or popup lies over it now.
    m_bOverAFight = !bInFrontend;
    m_Menu = m_bOverAFight ? nullptr : Menu;
}

void UMenuTutorialPopup::FollowItsMenu() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UMenuManager* Menus = Game ? Game->GetMenuMgr() : nullptr;
    UWidget* Bubble = GetWidgetFromName("Bubble");
    if (!Menus || !Bubble) return;
    UMenuBase* Front = Menus->GetMenuInFront();
    const UMenuBase* Own = m_Menu.Get();
    // A popup that it was raised over has closed, or the boot-up menu, which keeps it, has given way.
    if (!m_bOverAFight && (!Own || !Own->IsInViewport() || Own->IsClosing())) {
        m_Menu = Front;
        Own = Front;
    }
    const bool bCovered = m_bOverAFight ? Front != nullptr : Front != Own;
    if (bCovered == m_bCovered) return;
    m_bCovered = bCovered;
    Bubble->SetShown(!bCovered);
    if (!bCovered) KeepClearOfControls();
}

void UMenuTutorialPopup::ShowPopupData(const FTutorialPopupData& Data) {
    m_Data = Data;
    Init(m_Data);
    m_PageLifetime = m_Data.Lifetime;
    m_TimeOnPage = 0;
    m_PageIndex = 0;
    if (!m_Data.TextPages.empty()) SetText(m_Data.TextPages.front());
    m_Place = -1;
    FollowItsMenu();
    KeepClearOfControls();
}

void UMenuTutorialPopup::KeepClearOfControls() {
    m_SincePlaced = 0;
    UWidget* Bubble = GetWidgetFromName("Bubble");
    const UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Bubble || !Viewport || !IsInViewport() || m_bCovered) return;
    const FVector2D Size = Bubble->GetDesiredSize();
    const FVector2D Screen = Viewport->GetViewportSize();
    const FMargin& Margin = Bubble->Margin;
    const bool bRight = m_Data.PositionType == ETutorialPopupPositionType::BottomRight;
    using enum EVerticalAlignment;
    // The corner asked for, the other one at the bottom, the two at the top, below the top bar, and last the middle
    // of either side, which the menus leave to their figures.
    const std::array<std::pair<bool, EVerticalAlignment>, 6> Sides{
        {{bRight, Bottom}, {!bRight, Bottom}, {bRight, Top}, {!bRight, Top}, {bRight, Center}, {!bRight, Center}}};
    std::array<FRect, Sides.size()> Places;
    for (size_t Index = 0; Index < Sides.size(); ++Index) {
        const auto [bAtRight, Height] = Sides[Index];
        // The margins keep the bubble off the screen's edges and, at the top, off the bar.
        const float Room = Screen.Y - Margin.Top - Margin.Bottom - Size.Y;
        Places[Index] = {.X = bAtRight ? Screen.X - Margin.Right - Size.X : Margin.Left,
                         .Y = Margin.Top + (Height == Top      ? 0
                                            : Height == Center ? Room / 2
                                                               : Room),
                         .Width = Size.X,
                         .Height = Size.Y};
    }
    std::vector<FSceneSight> Scene;
    if (const UMenuBase* Menu = m_Menu.Get()) Menu->CollectSceneSights(Scene);
    const int32 Place = int32(FindClearPlace(Places, this, IsTutorialCall, Scene));
    if (Place == m_Place) return;
    m_Place = Place;
    SetPlace(Sides[size_t(Place)].first, Sides[size_t(Place)].second);
}

bool UMenuTutorialPopup::HasLifetime() const {
    return m_PageLifetime > NoLifetime;
}

void UMenuTutorialPopup::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    m_TapDelayLeft = std::max(0.0f, m_TapDelayLeft - InDeltaTime);
    if (!IsInViewport()) return;
    FollowItsMenu();
    m_SincePlaced += InDeltaTime;
    if (m_SincePlaced >= PlaceInterval && !m_bClosing) KeepClearOfControls();
    // A page's lifetime runs while its bubble is hidden too, so that whoever waits for its end is never held by a
    // menu laid over it.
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
    FUNCTIONS(OnFadeOutComplete, GetPromptText, GetPageIndex, IsClosing, IsCovered, Dismiss);
}

REFLECT(FTutorialPopupData) {
    FIELDS(Type, TextPages, PositionType, Lifetime);
}
