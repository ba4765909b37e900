// What a fight asks of the menus.

#include "App/TalvornGameInstance.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Popups/MatchResultsPopup.h"

void UMenuManager::OpenPauseMenu() {
    TransitionToMenu(EMenuType::EMT_PauseMenu);
}

// False means that no popup could be created, and OnClosed is then not called from here. The data
// and callback are set before queueing, so the popup is complete when its turn comes.
bool UMenuManager::ShowMatchResults(UMatchResultsMenuData* Results, FSimpleDelegate OnClosed) {
    UPopupManager* Popups = OwningGameInstance->GetPopupMgr();
    auto* Popup = Popups->CreatePopupAs<UMatchResultsPopup>(EPopupType::EPT_MatchResultsPopup);
    if (!Popup) return false;
    Popup->SetData(Results);
    Popup->OnPopupClosed = std::move(OnClosed);
    Popups->AddPopupToQueue(Popup);
    return true;
}
