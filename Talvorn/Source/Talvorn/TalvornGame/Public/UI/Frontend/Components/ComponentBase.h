#pragma once

#include "Progression/TutorialButtonType.h"
#include "UI/UserWidget.h"

class UMenuBase;

/// The base of the reusable frontend widgets: it knows its menu, and can take part in a menu tutorial.
class UComponentBase : public UUserWidget {
    DECLARE_CLASS(UComponentBase, UUserWidget)
public:
    /// Visits the components in a widget's layout, and in their layouts in turn. The layout of a user widget that is no
    /// component is not entered.
    static void ForEachComponentIn(const UUserWidget& Owner, const std::function<void(UComponentBase&)>& Visit);

    /// Hands the menu to the components inside too. A menu does this for its layout, but not for what it creates later.
    void SetMenu(UMenuBase* Menu);
    UMenuBase* GetMenu() const { return menu; }
    /// Takes or gives back an input gate of the menu, if there is one.
    void SetInputEnabled(bool bEnabled, const FString& inputGateIdStr);

    ETutorialButtonType GetTutorialButtonType() const { return TutorialButtonType; }
    void SetTutorialButtonType(ETutorialButtonType Type) { TutorialButtonType = Type; }
    /// Tells the tutorial manager that this widget was pressed.
    void HandleTutorialNotify();

    SCRIPT_EVENT(PostSynchronizeProperties, void());
    SCRIPT_EVENT(SetTutorialCTAState, void(bool bShouldShowCTA));

protected:
    void SynchronizeProperties() override;

    ETutorialButtonType TutorialButtonType = ETutorialButtonType::None;
    TWeakObjectPtr<UMenuBase> menu;

private:
    void PropagateMenu();
};
