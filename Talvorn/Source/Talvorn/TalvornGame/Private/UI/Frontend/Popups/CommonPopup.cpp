#include "UI/Frontend/Popups/CommonPopup.h"

#include "UI/Framework/MenuManager.h"
#include "UI/Panels.h"

#include <algorithm>
#include <utility>

UWidget* UCommonPopupRoot::GetNamedSlotContent(UNamedSlot* namedSlot) const {
    return namedSlot ? namedSlot->GetChildAt(0) : nullptr;
}

void UCommonPopup::SetTitle(const FText& Title) {
    if (!Root) return;
    Root->Title = Title;
    Root->SetTitle(Title);
}

void UCommonPopup::BeginBuildOn() {
    if (IsClosing()) return;
    // Whoever showed the loading overlay, it must not cover the popup: the popup may be what the player has to answer
    // for the wait to end, as the server error popup is.
    if (UMenuManager* Menus = GetMenuManager()) Menus->SetLoadingWidgetShown(false);
    PlayBuildAnimations(Root ? Root->GetBuildOnAnimation() : nullptr, GetBuildOnAnimation(),
                        Root ? Root->GetContentBuildOnAnimation() : nullptr);
}

void UCommonPopup::BeginBuildOff() {
    SetInputEnabled(false, InputGate::BuildingOff);
    DestroyAllCharacterViewers();
    // Animations run only on the screen, where a popup that failed to load has never been.
    if (bSkipBuildOffFade || !IsLive()) return OnBuildOffComplete();
    PlayBuildAnimations(Root ? Root->GetBuildOffAnimation() : nullptr, GetBuildOffAnimation(),
                        Root ? Root->GetContentBuildOffAnimation() : nullptr);
}

void UCommonPopup::PlayBuildAnimations(UWidgetAnimation* Frame, UWidgetAnimation* Own, UWidgetAnimation* Default) {
    for (UWidgetAnimation* Earlier : std::exchange(m_BuildAnimations, {})) {
        StopAnimation(Earlier);
        if (Root) Root->StopAnimation(Earlier);
    }
    const auto Start = [this](UUserWidget* Owner, UWidgetAnimation* Animation) {
        if (!Animation) return;
        Owner->PlayAnimation(Animation);
        m_BuildAnimations.emplace_back(Animation);
    };
    Start(Root, Frame);
    Start(this, Own);
    if (!Own) Start(Root, Default);
    m_bBuilding = true;
}

void UCommonPopup::Animate(float DeltaSeconds) {
    Super::Animate(DeltaSeconds);
    if (!m_bBuilding || std::ranges::any_of(m_BuildAnimations, [](const auto& Each) { return Each->IsPlaying(); }))
        return;
    m_bBuilding = false;
    if (IsClosing()) {
        OnBuildOffComplete();
    } else {
        OnBuildOnComplete();
    }
}

REFLECT(UCommonPopupRoot) {
    FIELDS(Title);
    FUNCTIONS(GetNamedSlotContent, IsNamedSlotContentValid);
}

REFLECT(UCommonPopup) {
    FIELDS(Root, m_BuildAnimations);
    FUNCTIONS(SetTitle);
}
