// How a menu shows what the running tutorial wants pressed.

#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/ComponentBase.h"

// Null when the player has no profile, or when the profile has no tutorial manager, so callers
// test the result.
UTutorialManager* UMenuBase::GetTutorialManager() const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    return Profile ? Profile->GetTutorialManager() : nullptr;
}

// Listeners report only later changes, so the current state is applied once by hand at the end.
// Without a manager that still runs, with no button and EMT_None, which clears old highlights.
void UMenuBase::BindTutorialEvents() {
    UTutorialManager* Tutorials = GetTutorialManager();
    if (Tutorials) {
        TutorialHighlightHandle =
            Tutorials->AddTutorialButtonListener({this, [this](ETutorialButtonType) { RefreshTutorialHighlights(); }});
        TutorialStateHandle = Tutorials->AddTutorialMenuListener({this, &UMenuBase::OnTutorialStateChanged});
    }
    RefreshTutorialHighlights();
    OnTutorialStateChanged(Tutorials ? Tutorials->GetTutorialMenu() : EMenuType::EMT_None);
}

void UMenuBase::UnbindTutorialEvents() {
    // The manager is looked up again here, and the handles stored by BindTutorialEvents pick out
    // this menu's own two listeners.
    if (UTutorialManager* Tutorials = GetTutorialManager()) {
        Tutorials->RemoveTutorialButtonListener(TutorialHighlightHandle);
        Tutorials->RemoveTutorialMenuListener(TutorialStateHandle);
    }
}

void UMenuBase::RefreshTutorialHighlights() {
    const UTutorialManager* Tutorials = GetTutorialManager();
    const ETutorialButtonType Highlighted =
        Tutorials ? Tutorials->GetCurrentTutorialButton() : ETutorialButtonType::None;
    UComponentBase::ForEachComponentIn(*this, [=](UComponentBase& Component) {
        // Clearing first removes the highlight from the previous target. Several components may
        // share the wanted type, and then each lights up.
        Component.SetTutorialCTAState(false);
        if (Highlighted != ETutorialButtonType::None && Component.GetTutorialButtonType() == Highlighted) {
            Component.SetTutorialCTAState(true);
        }
    });
}

void UMenuBase::OnTutorialStateChanged(EMenuType) {}
