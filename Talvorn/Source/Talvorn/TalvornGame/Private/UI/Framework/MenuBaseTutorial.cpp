// How a menu shows what the running tutorial wants pressed.

#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/ComponentBase.h"

UTutorialManager* UMenuBase::GetTutorialManager() const {
    NOT_BUILT_YET("UTutorialManager");
    return nullptr;
}

void UMenuBase::BindTutorialEvents() {
    // Keeps the handles of the manager's highlight event (RefreshTutorialHighlights) and of its target-menu event
    // (OnTutorialStateChanged), and passes on the current target menu.
    NOT_BUILT_YET("UTutorialManager");
    RefreshTutorialHighlights();
    OnTutorialStateChanged(EMenuType::EMT_None);
}

void UMenuBase::UnbindTutorialEvents() {
    NOT_BUILT_YET("UTutorialManager");
}

void UMenuBase::RefreshTutorialHighlights() {
    NOT_BUILT_YET("UTutorialManager");
    const ETutorialButtonType Highlighted = ETutorialButtonType::None;
    UComponentBase::ForEachComponentIn(*this, [=](UComponentBase& Component) {
        Component.SetTutorialCTAState(false);
        if (Highlighted != ETutorialButtonType::None && Component.GetTutorialButtonType() == Highlighted) {
            Component.SetTutorialCTAState(true);
        }
    });
}

void UMenuBase::OnTutorialStateChanged(EMenuType) {}
