#include "Progression/MenuTutorialBase.h"

#include "Core/Containers.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"

REFLECT(FPopupPerMenuTypeData) {
    FIELDS(MenuType, PopupData);
}
REFLECT(UMenuTutorialStep) {
    FIELDS(Button, PopupData, bWaitForPopupDismissalBeforeNextStep);
}
REFLECT(UMenuTutorialData) {}
REFLECT(UMenuTutorialBase) {
    FIELDS(Steps, StartingMenu, Popups, StartingPopup, Data);
}

namespace {

bool HasSomethingToSay(const FTutorialPopupData& Popup) {
    return !Popup.TextPages.empty() && !Popup.bShown;
}

}  // namespace

void UMenuTutorialBase::Initialize(bool bCompleted, UTutorialManager* Tutorials, UMenuManager* Menus) {
    m_TutorialManager = Tutorials;
    m_MenuManager = Menus;
    m_State = bCompleted ? EState::Completed : EState::NotStarted;
    // Downloaded data leaves a null entry for a step of an unknown type.
    std::erase_if(Steps, [](const UMenuTutorialStep* Step) { return !Step; });
}

void UMenuTutorialBase::BeginTutorial() {
    m_State = EState::Begun;
    m_TutorialManager->SetTutorialMenu(StartingMenu);
    if (HasSomethingToSay(StartingPopup)) m_MenuManager->ShowTutorialPopup(StartingPopup);
    OnMenuChanged(m_MenuManager->GetCurrentMenuType());
}

void UMenuTutorialBase::OnMenuChanged(EMenuType Menu) {
    // A completed tutorial stays the current one until the back end has answered, and has nothing more to say.
    if (m_State == EState::Completed) return;
    if (FPopupPerMenuTypeData* Popup = FindPopupForMenu(Menu); Popup && HasSomethingToSay(Popup->PopupData)) {
        m_MenuManager->ShowTutorialPopup(Popup->PopupData);
        Popup->PopupData.bShown = true;
    }
    if (Menu != StartingMenu || m_State == EState::StepsRunning) return;
    m_State = EState::StepsRunning;
    GoToStep(0);
}

FPopupPerMenuTypeData* UMenuTutorialBase::FindPopupForMenu(EMenuType Menu) {
    return FindBy(Popups, &FPopupPerMenuTypeData::MenuType, Menu);
}

void UMenuTutorialBase::OnTutorialButtonPressed(ETutorialButtonType Button) {
    // A tutorial that a rule of its own, or an earlier run, ended before its last step keeps that step's index.
    if (m_State == EState::Completed) return;
    const UMenuTutorialStep* Step = ValueAt(Steps, m_CurrentStep);
    if (!Step || Step->Button != Button) return;

    if (HasSomethingToSay(Step->PopupData)) {
        if (Step->bWaitForPopupDismissalBeforeNextStep) {
            // A second press replaces the popup, which counts as dismissing it: only one dismissal may advance.
            return m_MenuManager->ShowTutorialPopupWithCallback(Step->PopupData, {this, [this, Index = m_CurrentStep] {
                                                                                      if (m_CurrentStep == Index)
                                                                                          AdvanceStep();
                                                                                  }});
        }
        m_MenuManager->ShowTutorialPopup(Step->PopupData);
    }
    AdvanceStep();
}

void UMenuTutorialBase::AdvanceStep() {
    if (m_TutorialManager) GoToStep(m_CurrentStep + 1);
}

void UMenuTutorialBase::GoToStep(int32 Index) {
    m_CurrentStep = Index;
    if (const UMenuTutorialStep* Step = ValueAt(Steps, Index)) {
        return m_TutorialManager->SetCurrentTutorialButton(Step->Button);
    }
    Complete();
}

UPlayerProfile* UMenuTutorialBase::GetPlayerProfile() const {
    return m_TutorialManager ? m_TutorialManager->GetPlayerProfile() : nullptr;
}

void UMenuTutorialBase::Complete() {
    if (std::exchange(m_State, EState::Completed) != EState::Completed) m_TutorialManager->OnMenuTutorialFinished(this);
}
