/*
 * Shared base for purchase menus that show a chest in the store scene. StageChest clears the
 * scene, starts the intro and holds an input gate until OnChestIntroComplete gives it back. After
 * a purchase HandOver moves on to the reward menu and leaves the scene standing, whereas any other
 * way out lets BeginBuildOff restore the camera and remove the chest. The event and drag callbacks
 * point into this menu or the scene actor, so closing detaches them before the fade begins.
 */
#include "App/TalvornGameInstance.h"
#include "Profile/PlayerProfile.h"
#include "Store/ChestPurchaseMenu.h"
#include "Store/Price.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/DragPad.h"
#include "UI/Frontend/Menus/RewardMenu.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/StoreLevelScriptActor.h"

REFLECT(UChestPurchaseCachedState) {
    FIELDS(ChestData);
}

REFLECT(USpecialOfferPurchaseCachedState) {
    FIELDS(SpecialOfferData);
}

REFLECT(UStoreScenePurchaseMenu) {
    FIELDS(mDragPad, mSkipChestOpeningBtn, mTempRewardCachedState, StoreLevelScriptActor);
    FUNCTIONS(OnChestIntroComplete, OnAnimateSidePanelOffScreenComplete);
}

// IntroGate is kept as a bare pointer until the intro ends, so the text must live at least that
// long; a string literal does.
void UStoreScenePurchaseMenu::StageChest(UItemData* Item, const char* IntroGate) {
    AFrontendGameMode* Frontend = AFrontendGameMode::Get(this);
    if (Frontend) {
        Frontend->SwitchToCamera(EFrontendCameraType::StoreMap);
        StoreLevelScriptActor = Frontend->GetStoreLevelScriptActor();
    }
    // Without the scene there is no intro to wait for, so input stays as it was.
    if (!StoreLevelScriptActor) return;

    StoreLevelScriptActor->DestroyChestAndRewardViewer();
    StoreLevelScriptActor->MoveToDefaultCamera(true);
    // Asked for again after MoveToDefaultCamera, so that the store map is the last camera
    // requested.
    if (Frontend) Frontend->SwitchToCamera(EFrontendCameraType::StoreMap);
    // Bound before the sequence begins, so that its end cannot be missed.
    StoreLevelScriptActor->OnChestIntroSequenceCompleteEvent.Add(this, &UStoreScenePurchaseMenu::OnChestIntroComplete);
    StoreLevelScriptActor->BeginOpeningSequence(Item);
    // An intro that never starts would hold the gate for ever.
    if (!StoreLevelScriptActor->Chest) {
        StoreLevelScriptActor->OnChestIntroSequenceCompleteEvent.Remove(this,
                                                                        &UStoreScenePurchaseMenu::OnChestIntroComplete);
        return;
    }
    m_IntroGate = IntroGate;
    SetInputEnabled(false, IntroGate);
}

void UStoreScenePurchaseMenu::OnChestIntroComplete() {
    // Taking the gate out of the field first means it is released once, even if the event fires
    // again.
    if (const char* Gate = std::exchange(m_IntroGate, nullptr)) SetInputEnabled(true, Gate);
    if (StoreLevelScriptActor) {
        StoreLevelScriptActor->OnChestIntroSequenceCompleteEvent.Remove(this,
                                                                        &UStoreScenePurchaseMenu::OnChestIntroComplete);
    }
}

void UStoreScenePurchaseMenu::ListenToDragPad() {
    // Dragging needs both the pad and the actor it rotates.
    if (!mDragPad || !StoreLevelScriptActor) return;
    StoreLevelScriptActor->DetachChestImage();
    mDragPad->OnTouchMovedCallback = {StoreLevelScriptActor.Get(), &AStoreLevelScriptActor::RotateChest};
}

// Returns false after queueing the popup that tells the player what is missing, so a caller only
// has to stop.
bool UStoreScenePurchaseMenu::CheckAffordable(UPrice* Price) {
    if (GetPlayerProfile()->CanAfford(Price)) return true;
    if (UNotEnoughCurrencyPopup* Popup = UNotEnoughCurrencyPopup::Create(*GetPopupManager(), Price)) {
        Popup->SetInvokedFromStoreMenu(true);
        GetPopupManager()->AddPopupToQueue(Popup);
    }
    return false;
}

void UStoreScenePurchaseMenu::ShowPurchaseFailed(const FStorePurchaseData& Purchase) {
    ::ShowPurchaseFailed(*GetPopupManager(), Purchase);
    GetMenuManager()->BroadcastVisibilityEvent(true);
}

void UStoreScenePurchaseMenu::LeaveWithNothingToSell() {
    LogWarning("A store menu was opened with nothing to sell");
    // The transition waits a tick so that it does not run inside the opening of this menu. By then
    // the menu may be closing for another reason, hence the check.
    GetTalvornGameInstance()->GetTimerManager().SetTimerForNextTick({this, [this] {
                                                                         if (!IsClosing())
                                                                             GetMenuManager()->TransitionToPrevMenu();
                                                                     }});
}

void UStoreScenePurchaseMenu::HandOver(bool bPushHistory) {
    AnimateSidePanelOffScreen();
    if (mSkipChestOpeningBtn) mSkipChestOpeningBtn->SetVisibility(EVisibility::Visible);
    // Must come before the transition, which can close this menu: BeginBuildOff reads the flag to
    // decide whether the chest and camera stay for the reward menu.
    bCleanUpStoreSceneOnExit = false;
    // The reward state is given away and cleared, so this menu does not keep it.
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_RewardMenu,
                                                std::exchange(mTempRewardCachedState, nullptr), bPushHistory);
}

// An intro gate that is still held is not released here; the base class gives back all remaining
// gates when it withdraws the menu.
void UStoreScenePurchaseMenu::BeginBuildOff() {
    if (StoreLevelScriptActor) {
        StoreLevelScriptActor->OnChestIntroSequenceCompleteEvent.Remove(this,
                                                                        &UStoreScenePurchaseMenu::OnChestIntroComplete);
    }
    if (mDragPad) mDragPad->OnTouchMovedCallback = {};
    if (bCleanUpStoreSceneOnExit) {
        if (AFrontendGameMode* Frontend = AFrontendGameMode::Get(this)) {
            Frontend->SwitchToCamera(EFrontendCameraType::Default);
        }
        if (StoreLevelScriptActor) StoreLevelScriptActor->DestroyChestAndRewardViewer();
    }
    Super::BeginBuildOff();
}
