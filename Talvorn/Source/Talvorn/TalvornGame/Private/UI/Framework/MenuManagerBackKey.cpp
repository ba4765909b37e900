// What Escape does on a desktop: what a finger would do to leave the screen in front, and nothing that a finger could
// not reach.

#include "App/TalvornGameInstance.h"
#include "Combat/GameMode/CombatGameMode.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/GameViewportClient.h"
#include "UI/HUD/HUDButtons.h"
#include "UI/HUD/UMGHUD.h"
#include "UI/MessageDialog.h"
#include "World/Engine.h"

namespace {

bool TakesInput(const UMenuBase& Menu) {
    return Menu.GetBuildState() == EMenuBuildState::Ready && Menu.GetInputGates().empty();
}

/// The fight's pause button, in whichever of its two forms is shown.
bool TapPauseButton(UGameViewportClient& Viewport) {
    const ACombatGameMode* Fight = GEngine ? ACombatGameMode::Get(GEngine) : nullptr;
    const UUMGHUD* HUD = Fight ? Cast<UUMGHUD>(Fight->GetUMGHUD()) : nullptr;
    const UUMGHUDPauseButton* Pause = HUD ? HUD->mPauseButton.Get() : nullptr;
    if (!Pause) return false;
    for (UButton* Form : {Pause->mPauseButtonShort.Get(), Pause->mPauseButtonLong.Get()}) {
        if (Form && Viewport.TapWidget(*Form)) return true;
    }
    return false;
}

}  // namespace

void UMenuManager::OnBackKey() {
    UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Viewport) return;
    // Dialogs and popups lie over everything else, and whatever is under them waits.
    if (const std::vector<UMessageDialog*> Dialogs = FMessageDialog::GetOpenDialogs(); !Dialogs.empty())
        return Dialogs.back()->Dismiss();
    const UPopupManager* Popups = OwningGameInstance->GetPopupMgr();
    UPopupBase* Popup = Popups ? Popups->GetTopPopup() : nullptr;
    // A panel that a tap outside would close, unless a popup lies over it.
    if (UWidget* Panel = Viewport->FindPanelClosedByTapOutside();
        Panel && (!Popup || Viewport->GetLayerZOrder(*Panel) > Viewport->GetLayerZOrder(*Popup)))
        return Panel->OnCloseRequested.Broadcast();
    if (Popup) {
        if (TakesInput(*Popup)) Popup->CancelPopup();
        return;
    }
    if (UButton* Own = CurMenu ? CurMenu->GetBackKeyButton() : nullptr; Own && Viewport->TapWidget(*Own)) return;
    if (UButton* Back = PersistentMenu ? PersistentMenu->GetBackButton() : nullptr; Back && Viewport->TapWidget(*Back))
        return;
    TapPauseButton(*Viewport);
}
