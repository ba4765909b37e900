/*
 * Connects components to their menu and to the tutorial. SetMenu stores the menu and passes it
 * down to the components nested inside, so that any of them can switch the menu's input on or off.
 */
#include "UI/Frontend/Components/ComponentBase.h"

#include "App/TalvornGameInstance.h"
#include "Profile/PlayerProfile.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuBase.h"

// Visits a component before the ones inside it, and descends only into components.
void UComponentBase::ForEachComponentIn(const UUserWidget& Owner, const std::function<void(UComponentBase&)>& Visit) {
    Owner.ForEachWidget([&](UWidget& Widget) {
        if (auto* Component = Cast<UComponentBase>(&Widget)) {
            Visit(*Component);
            ForEachComponentIn(*Component, Visit);
        }
    });
}

void UComponentBase::SetMenu(UMenuBase* Menu) {
    menu = Menu;
    PropagateMenu();
}

void UComponentBase::PropagateMenu() {
    // Sets the field directly, because the walk already reaches every depth and SetMenu would walk
    // each subtree again. Components added later get no menu until this runs again.
    ForEachComponentIn(*this, [this](UComponentBase& Component) { Component.menu = menu; });
}

void UComponentBase::SetInputEnabled(bool bEnabled, const FString& inputGateIdStr) {
    if (menu) menu->SetInputEnabled(bEnabled, inputGateIdStr);
}

void UComponentBase::HandleTutorialNotify() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (const UPlayerProfile* Profile = Game ? Game->GetPlayerProfile() : nullptr) {
        Profile->GetTutorialManager()->NotifyTutorialEvent(TutorialButtonType);
    }
}

void UComponentBase::SynchronizeProperties() {
    Super::SynchronizeProperties();
    PostSynchronizeProperties();
}

REFLECT(UComponentBase) {
    FIELDS(TutorialButtonType, menu);
    FUNCTIONS(SetMenu, SetInputEnabled, HandleTutorialNotify, GetTutorialButtonType, SetTutorialButtonType);
}
