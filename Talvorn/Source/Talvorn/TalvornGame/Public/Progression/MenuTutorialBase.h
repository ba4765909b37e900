#pragma once

#include "Progression/TutorialButtonType.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Framework/TutorialPopupData.h"

class UMenuManager;
class UPlayerProfile;
class UTutorialManager;

/// A popup for the first time that a menu opens during a tutorial.
struct FPopupPerMenuTypeData {
    DECLARE_STRUCT(FPopupPerMenuTypeData)
    EMenuType MenuType = EMenuType::EMT_None;
    FTutorialPopupData PopupData;
};

/// A button to press, and what is said when it has been.
class UMenuTutorialStep : public UObject {
    DECLARE_CLASS(UMenuTutorialStep, UObject)
public:
    ETutorialButtonType Button = ETutorialButtonType::None;
    FTutorialPopupData PopupData;
    bool bWaitForPopupDismissalBeforeNextStep = false;
};

/// What a running tutorial has picked to show, for the menus to read.
class UMenuTutorialData : public UObject {
    DECLARE_CLASS(UMenuTutorialData, UObject)
};

/// Leads the player to a menu, and there through a sequence of button presses. The tutorial manager drives it.
class UMenuTutorialBase : public UObject {
    DECLARE_CLASS(UMenuTutorialBase, UObject)
public:
    void Initialize(bool bCompleted, UTutorialManager* Tutorials, UMenuManager* Menus);
    /// Whether it may begin by itself, on that menu.
    virtual bool CanStart(EMenuType) { return false; }
    virtual void BeginTutorial();
    virtual void OnMenuChanged(EMenuType Menu);
    /// Ignores all but the current step's button.
    void OnTutorialButtonPressed(ETutorialButtonType Button);

    bool IsRunning() const { return m_State == EState::Begun || m_State == EState::StepsRunning; }
    bool IsCompleted() const { return m_State == EState::Completed; }
    UMenuTutorialData* GetData() const { return Data; }

    std::vector<TObjectPtr<UMenuTutorialStep>> Steps;
    /// Where the steps begin.
    EMenuType StartingMenu = EMenuType::EMT_None;
    std::vector<FPopupPerMenuTypeData> Popups;
    FTutorialPopupData StartingPopup;

protected:
    enum class EState { NotStarted, Begun, StepsRunning, Completed };

    void Complete();
    bool IsNotStarted() const { return m_State == EState::NotStarted; }
    /// Null before Initialize.
    UPlayerProfile* GetPlayerProfile() const;

    TObjectPtr<UMenuTutorialData> Data;
    TWeakObjectPtr<UTutorialManager> m_TutorialManager;
    TWeakObjectPtr<UMenuManager> m_MenuManager;
    EState m_State = EState::NotStarted;

private:
    FPopupPerMenuTypeData* FindPopupForMenu(EMenuType Menu);
    void AdvanceStep();
    void GoToStep(int32 Index);

    int32 m_CurrentStep = 0;
};
