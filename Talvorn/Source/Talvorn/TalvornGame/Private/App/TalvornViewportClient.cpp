#include "App/TalvornViewportClient.h"

#include "App/LoadingScreen.h"
#include "App/TalvornGameInstance.h"
#include "UI/Framework/MenuManager.h"

REFLECT(UTalvornViewportClient) {
    FIELDS(m_LoadingScreenWidget);
    FUNCTIONS(IsLoadingScreenUp);
}

void UTalvornViewportClient::ShowLoadingScreen() {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (IsLoadingScreenUp() || !Game) return;
    m_LoadingScreenWidget = Game->CreateLoadingScreenWidget();
    AddViewportWidget(*m_LoadingScreenWidget, 0);
}

void UTalvornViewportClient::HideLoadingScreen() {
    if (!IsLoadingScreenUp()) return;
    RemoveViewportWidget(*m_LoadingScreenWidget);
    m_LoadingScreenWidget = nullptr;
}

void UTalvornViewportClient::RemoveAllViewportWidgets() {
    Super::RemoveAllViewportWidgets();
    if (IsLoadingScreenUp()) AddViewportWidget(*m_LoadingScreenWidget, 0);
}

void UTalvornViewportClient::InputBack() {
    UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (UMenuManager* Menus = Game && !IsLoadingScreenUp() ? Game->GetMenuMgr() : nullptr) Menus->OnBackKey();
}

bool UTalvornViewportClient::ShowsViewportWidget(const UWidget& Widget) const {
    return !IsLoadingScreenUp() || &Widget == m_LoadingScreenWidget;
}
