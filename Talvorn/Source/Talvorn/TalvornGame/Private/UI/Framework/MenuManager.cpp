/*
 * Moves the player from one menu to the next and remembers the way back. ReplaceCurrentMenu notes
 * the destination and closes the current menu, OnMenuLeft follows once that menu has built off,
 * LoadMenu requests the class, and OnLoadMenuComplete creates and starts the new menu. CurMenu,
 * m_LeavingMenu and m_NextMenu carry the state between these steps, so a request made while a menu
 * is closing changes where that closing leads. Frontend and in-game menus keep separate histories,
 * chosen by bInFrontend. Init has to come first, since it stores the game instance and fills the
 * class table that loading relies on.
 */
#include "UI/Framework/MenuManager.h"

#include "App/PersistentGameData.h"
#include "App/TalvornGameInstance.h"
#include "Object/DataTable.h"
#include "UI/Framework/LoadingFadeWidget.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Popups/MenuTutorialPopup.h"
#include "UI/GameViewportClient.h"
#include "UI/MessageDialog.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Engine.h"
#include "World/PlayerController.h"

#include <algorithm>
#include <utility>

using enum EMenuType;

void UMenuManager::Init(UTalvornGameInstance* GameInstance) {
    OwningGameInstance = GameInstance;
    GetMenuLoadingWidget();
    FMessageDialog::DialogClassPath = MessageDialogWidgetPath;
    // An empty path or a missing table leaves MenuClasses as it was. If two rows name the same
    // menu, the later one wins.
    if (const UDataTable* Table = MenuDataTablePath.empty() ? nullptr : LoadAsset<UDataTable>(MenuDataTablePath)) {
        for (const FMenuTableRow* Row : Table->GetAllRows<FMenuTableRow>()) {
            // The type is used as an array index, so a row at or beyond EMT_Max has to be skipped.
            if (Row->MenuType < EMT_Max) MenuClasses[EnumIndex(Row->MenuType)] = Row->MenuAsset;
        }
    }
    // Removing first keeps a repeated Init from registering the handler twice.
    GEngine->OnPreLoadMap.RemoveAll(this);
    GEngine->OnPreLoadMap.Add(this, [this](const FString&) { DiscardMenusOfOldLevel(); });
}

EMenuType UMenuManager::GetCurrentMenuType() const {
    return CurMenu ? CurMenu->GetMenuType() : EMT_None;
}

// Looks without removing. An empty history gives a default entry, which callers recognise by its
// EMT_None type.
FMenuHistory UMenuManager::GetPrevMenuHistory() const {
    const std::vector<FMenuHistory>& History = bInFrontend ? FrontendPrevMenuStack : InGamePrevMenuStack;
    return History.empty() ? FMenuHistory{} : History.back();
}

// ---- Transitions

void UMenuManager::EnterFrontend() {
    bInFrontend = true;
    CurMenu = nullptr;
    m_LeftMenuType = EMT_None;
    // Without a history this is a first entry, and DefaultFirstMenu decides. Otherwise the top bar
    // is rebuilt and the top entry reopened; it is popped because it is about to be current again.
    if (GetPrevMenuHistory().menuType == EMT_None) return TransitionToMenu(DefaultFirstMenu);
    BuildPersistentMenu();
    const FMenuHistory Previous = PopHistory();
    TransitionToMenuWithState(Previous.menuType, Previous.stateData, true);
}

// There are three situations: a current menu is closed first, a menu already closing on the way
// back only gets a new destination, and with neither the load starts at once.
void UMenuManager::TransitionToMenuWithState(EMenuType Type, UMenuCachedState* State, bool bPushHistory) {
    // Leaving a menu for none would leave a blank screen with nothing to tap, not even Home or Back.
    if (Type == EMT_None) return LogWarning("A transition to no menu keeps {}", EnumName(GetCurrentMenuType()));
    if (CurMenu) {
        // CurMenu stays set while it closes, so a second request may arrive for the same menu.
        // Remembering the last pushed menu keeps it from entering the history twice.
        if (bPushHistory && std::exchange(m_LastPushedMenu, CurMenu) != CurMenu) {
            GetHistory().push_back({CurMenu->GetMenuType(), CurMenu->mMenuCachedState});
        }
        ReplaceCurrentMenu({Type, State});
    } else if (m_LeavingMenu) {
        // On the way back: the menu that was about to return stays in the history instead.
        if (bPushHistory && m_NextMenu.menuType != EMT_None) GetHistory().push_back(m_NextMenu);
        m_NextMenu = {Type, State};
    } else if (Type == EMT_BootupMenu && IsReturningFromTutorial()) {
        // The boot menu is skipped here, so the top bar is built at this point before the main
        // menu loads.
        BuildPersistentMenu();
        LoadMenu(EMT_MainMenu, nullptr);
    } else {
        LoadMenu(Type, State);
    }
}

bool UMenuManager::IsReturningFromTutorial() const {
    return UPersistentGameData::Get().GetGameModeType() == EGameModeType::Tutorial &&
           OwningGameInstance->IsOnlineReady();
}

// CurMenu is cleared even while the old menu is still closing. A later transition then takes the
// m_LeavingMenu branch, and a second press of Back does nothing.
void UMenuManager::TransitionToPrevMenu() {
    UMenuBase* Leaving = CurMenu;
    if (!Leaving) return;
    ReplaceCurrentMenu(PopHistory());
    // The comparison matters because leaving can finish within the call: a menu that has already
    // replaced the old one must not be cleared.
    if (CurMenu == Leaving) CurMenu = nullptr;
}

void UMenuManager::GoBackToMenu(EMenuType Type) {
    if (!CurMenu) return;
    std::vector<FMenuHistory>& History = GetHistory();
    // The check keeps the loop from emptying the history. With BootupMenu, MainMenu,
    // DailyLoginMenu stored and MainMenu asked for, DailyLoginMenu is dropped here, then MainMenu
    // is popped and opened. A type that is not stored means one ordinary step back.
    if (std::ranges::count(History, Type, &FMenuHistory::menuType) > 0) {
        while (History.back().menuType != Type) History.pop_back();
    }
    TransitionToPrevMenu();
}

void UMenuManager::GoToMainMenu() {
    if (!CurMenu || CurMenu->GetMenuType() == EMT_MainMenu) return;
    GetHistory().clear();
    ReplaceCurrentMenu({EMT_MainMenu, nullptr});
}

void UMenuManager::LeaveFailedMenu() {
    const EMenuType Previous = GetPrevMenuHistory().menuType;
    // Stepping back from a failed menu into the boot or daily login menu, or into nothing, is
    // replaced by going to the main menu.
    if (bInFrontend && (Previous == EMT_None || Previous == EMT_BootupMenu || Previous == EMT_DailyLoginMenu)) {
        GoToMainMenu();
    } else {
        TransitionToPrevMenu();
    }
}

// Needs a current menu, as it is dereferenced unchecked. The destination is stored before closing
// starts, because OnMenuLeft reads it and may run before this method returns.
void UMenuManager::ReplaceCurrentMenu(const FMenuHistory& Next) {
    UMenuBase* Leaving = CurMenu;
    m_LeavingMenu = Leaving;
    m_NextMenu = Next;
    m_LeftMenuType = Leaving->GetMenuType();
    Leaving->BuildOffCompleteDelegate = {this, &UMenuManager::OnMenuLeft};
    OnMenuTransitionStarted.Broadcast(Leaving->GetMenuType());
    // A menu that has already built off is not closed again, so the next step is called directly.
    if (Leaving->HasBuiltOff()) {
        OnMenuLeft();
    } else {
        Leaving->CloseMenu();
    }
}

void UMenuManager::OnMenuLeft() {
    // Taking the pointer out makes a repeated notification harmless: the second call finds null
    // and returns.
    if (!std::exchange(m_LeavingMenu, nullptr)) return;
    const FMenuHistory Next = std::exchange(m_NextMenu, {});
    if (Next.menuType != EMT_None) return LoadMenu(Next.menuType, Next.stateData);
    // With no destination, a load still under way is dropped too, or its menu would appear later.
    StopLoadingMenu();
    CurMenu = nullptr;
}

FMenuHistory UMenuManager::PopHistory() {
    const FMenuHistory Top = GetPrevMenuHistory();
    if (Top.menuType != EMT_None) GetHistory().pop_back();
    return Top;
}

void UMenuManager::RemoveMenuFromHistory(EMenuType Type) {
    std::erase_if(GetHistory(), [Type](const FMenuHistory& Entry) { return Entry.menuType == Type; });
}

void UMenuManager::ReturnFromFightTo(EMenuType Type) {
    // The frontend reopens the top of its history once the fight's level has closed.
    if (!FrontendPrevMenuStack.empty()) FrontendPrevMenuStack.pop_back();
    // With MainMenu, DailyLoginMenu stored and MainMenu asked for, the pop leaves MainMenu on top
    // and its saved state is kept. Any other top gets a new entry without state.
    if (FrontendPrevMenuStack.empty() || FrontendPrevMenuStack.back().menuType != Type) {
        FrontendPrevMenuStack.push_back({Type, nullptr});
    }
}

void UMenuManager::ResetHistory() {
    InGamePrevMenuStack.clear();
    FrontendPrevMenuStack.clear();
    DefaultFirstMenu = EMT_BootupMenu;
    // Discarded rather than forgotten: a menu that nobody holds any more would come back after the next loading screen.
    if (UMenuBase* Menu = std::exchange(CurMenu, nullptr)) Menu->Discard();
    m_LeftMenuType = EMT_None;
}

// ---- Loading

TAssetSubclassOf<UMenuBase> UMenuManager::GetMenuClass(EMenuType Type) const {
    return Type < EMT_Max ? MenuClasses[EnumIndex(Type)] : TAssetSubclassOf<UMenuBase>();
}

// The load callback delivers just a class, so type and state wait in members until then. They and
// the listener are set before the load begins.
void UMenuManager::LoadMenu(EMenuType Type, UMenuCachedState* State) {
    AsyncMenuState = State;
    AsycMenuType = Type;
    SetLoadingWidgetShown(true);
    UUIAssetManager* Assets = OwningGameInstance->GetUIAssetMgr();
    if (!Assets->OnBPAsyncLoadComplete.IsBoundToObject(this)) {
        Assets->OnBPAsyncLoadComplete.Add(this, &UMenuManager::OnLoadMenuComplete);
    }
    Assets->LoadBlueprintClassAsync(GetMenuClass(Type));
}

void UMenuManager::StopLoadingMenu() {
    auto& OnLoaded = OwningGameInstance->GetUIAssetMgr()->OnBPAsyncLoadComplete;
    // The bound listener doubles as the sign that a load is running; without one, the overlay is
    // left alone.
    if (!OnLoaded.IsBoundToObject(this)) return;
    OnLoaded.RemoveAll(this);
    AsyncMenuState = nullptr;
    SetLoadingWidgetShown(false);
}

void UMenuManager::OnLoadMenuComplete(TSubclassOf<UObject> BPClass) {
    // Copied first, since StopLoadingMenu clears the saved state.
    const FMenuHistory Request{AsycMenuType, AsyncMenuState};
    StopLoadingMenu();
    // It is current before it starts, since it may ask for the next transition right away.
    CurMenu = CreateWidget<UMenuBase>(OwningGameInstance, BPClass);
    if (!CurMenu) return RecoverFromMissingMenu(Request.menuType);
    CurMenu->InitMenu(Request.menuType, Request.stateData);
    OnMenuCreated.Broadcast(Request.menuType);
}

// Each failure pops one entry, so repeated failures work down the history and end. The main menu
// is the last resort in the frontend, and is not retried if it is the missing one.
void UMenuManager::RecoverFromMissingMenu(EMenuType Missing) {
    LogWarning("There is no menu class for {}", EnumName(Missing));
    if (const FMenuHistory Previous = PopHistory(); Previous.menuType != EMT_None) {
        LoadMenu(Previous.menuType, Previous.stateData);
    } else if (bInFrontend && Missing != EMT_MainMenu) {
        LoadMenu(EMT_MainMenu, nullptr);
    }
}

// Blocks until the class is loaded and leaves CurMenu alone, which suits the top bar that stands
// beside the current menu.
UMenuBase* UMenuManager::CreateMenuSync(EMenuType Type, UMenuCachedState* State) {
    auto* Menu = CreateWidget<UMenuBase>(OwningGameInstance, GetMenuClass(Type).LoadSynchronous());
    if (!Menu) {
        LogWarning("There is no menu class for {}", EnumName(Type));
        return nullptr;
    }
    Menu->InitMenu(Type, State);
    OnMenuCreated.Broadcast(Type);
    return Menu;
}

// Created on first use and then kept; if creation fails, the next call tries again.
UUserWidget* UMenuManager::GetMenuLoadingWidget() {
    if (!MenuLoadingWidget) MenuLoadingWidget = CreateWidget(OwningGameInstance, LoadClass(MenuLoadingWidgetPath));
    return MenuLoadingWidget;
}

void UMenuManager::SetLoadingWidgetShown(bool bShown) {
    UUserWidget* Overlay = GetMenuLoadingWidget();
    if (Overlay && bShown) Overlay->AddToViewport(UILayer::LoadingOverlay);
    if (Overlay && !bShown) Overlay->RemoveFromParent();
}

void UMenuManager::ShowCurrentMenuLoadingWidget() {
    if (CurMenu) CurMenu->ShowLoadingScreen();
}

void UMenuManager::HideCurrentMenuLoadingWidget() {
    if (CurMenu) CurMenu->HideLoadingScreen();
}

// ---- The top bar

void UMenuManager::BuildPersistentMenu() {
    // Takes down an existing bar first, so that two never stand at once.
    RemovePersistentMenu();
    PersistentMenu = Cast<UPersistentMenu>(CreateMenuSync(EMT_PersistentMenu, nullptr));
    if (!PersistentMenu) return;
    PersistentMenuBackHandle = PersistentMenu->OnBackButton.Add(this, &UMenuManager::OnPersistentMenuBack);
}

void UMenuManager::RemovePersistentMenu() {
    if (UPersistentMenu* Bar = std::exchange(PersistentMenu, nullptr)) {
        Bar->OnBackButton.Remove(PersistentMenuBackHandle);
        Bar->Discard();
    }
}

void UMenuManager::FadeOutPersistentMenu(float Duration) {
    if (PersistentMenu) PersistentMenu->FadeOut(false, Duration);
}

void UMenuManager::FadeInPersistentMenu(float Duration) {
    if (PersistentMenu) PersistentMenu->FadeIn(false, Duration);
}

void UMenuManager::OnPersistentMenuBack() {
    // A bound override takes the press entirely, and no step back follows.
    if (!BackButtonOverride.ExecuteIfBound()) TransitionToPrevMenu();
}

void UMenuManager::PushCurrencyVisibility(ECurrencyType Currency) {
    ConditionalCurrencyVisibilityStack.push_back(Currency);
    OnCurrencyVisibilityChanged.Broadcast(Currency);
}

void UMenuManager::PopCurrencyVisibility() {
    if (ConditionalCurrencyVisibilityStack.empty()) return;
    ConditionalCurrencyVisibilityStack.pop_back();
    // Listeners get the currency that is now on top: after pushing A and B, a pop announces A, and
    // another announces Invalid.
    OnCurrencyVisibilityChanged.Broadcast(GetCurrencyVisibility());
}

void UMenuManager::ClearCurrencyVisibility() {
    ConditionalCurrencyVisibilityStack.clear();
    OnCurrencyVisibilityChanged.Broadcast(ECurrencyType::Invalid);
}

ECurrencyType UMenuManager::GetCurrencyVisibility() const {
    return ConditionalCurrencyVisibilityStack.empty() ? ECurrencyType::Invalid
                                                      : ConditionalCurrencyVisibilityStack.back();
}

// ---- The tutorial's speech popup

void UMenuManager::ShowTutorialPopup(const FTutorialPopupData& Data) {
    // The old popup goes even when the new data has no pages, so empty data simply closes it.
    DismissTutorialPopup();
    if (Data.TextPages.empty()) return;
    TutorialPopup = CreateWidget<UMenuTutorialPopup>(OwningGameInstance, LoadClass(TutorialPopupWidgetPath));
    if (!TutorialPopup) return;
    TutorialPopup->AddToViewport(UILayer::TutorialPopup);
    TutorialPopup->BelongTo(GetMenuInFront(), bInFrontend);
    TutorialPopup->ShowPopupData(Data);
}

void UMenuManager::ShowTutorialPopupWithCallback(const FTutorialPopupData& Data, FSimpleDelegate OnDismissed) {
    ShowTutorialPopup(Data);
    // Nothing to wait for: who waits goes on at once.
    if (!TutorialPopup) {
        OnDismissed.ExecuteIfBound();
        return;
    }
    TutorialPopup->OnDismissed = {this, [this, OnDismissed] {
                                      // Cleared before the callback, which may show another popup;
                                      // clearing afterwards would forget that new one.
                                      TutorialPopup = nullptr;
                                      OnDismissed.ExecuteIfBound();
                                  }};
}

UMenuBase* UMenuManager::GetMenuInFront() const {
    const UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Viewport) return nullptr;
    const std::vector<UWidget*> Layers = Viewport->GetViewportWidgets();
    // Walks from the end of the layer list and takes the first match, passing over the top bar and
    // menus that are hidden or closing.
    for (auto Layer = Layers.rbegin(); Layer != Layers.rend(); ++Layer) {
        auto* Menu = Cast<UMenuBase>(*Layer);
        if (Menu && !Menu->IsA<UPersistentMenu>() && Menu->IsVisible() && !Menu->IsClosing()) return Menu;
    }
    return nullptr;
}

void UMenuManager::DismissTutorialPopup() {
    // Forgotten first, since its callback may show the next one.
    UMenuTutorialPopup* Popup = std::exchange(TutorialPopup, nullptr);
    if (Popup && Popup->IsInViewport()) Popup->Dismiss();
}

// Init reads these rows: MenuType picks the slot and MenuAsset is the class loaded for it.
REFLECT(FMenuTableRow) {
    FIELDS(MenuType, MenuAsset);
}

REFLECT(FBattleID) {
    FIELDS(BattleID);
}

// One step of a history, also used for the pending destination. A menuType of EMT_None means there
// is no menu.
REFLECT(FMenuHistory) {
    FIELDS(menuType, stateData);
}

REFLECT(UMenuManager) {
    CONFIG("UI");
    FIELDS(MenuDataTablePath, MenuLoadingWidgetPath, TutorialPopupWidgetPath, LoadingFadeWidgetPath,
           MessageDialogWidgetPath);
    FIELDS(AsyncMenuState, AsycMenuType, CurMenu, m_LeavingMenu, m_NextMenu, PersistentMenu, MenuLoadingWidget);
    FIELDS(InGamePrevMenuStack, FrontendPrevMenuStack, ConditionalCurrencyVisibilityStack, OwningGameInstance);
    FIELDS(NumMenusPreparingForBattle, SimulatedBattleID, BattleWillBeSimulated, TutorialPopup, LoadingFadeWidget);
    FUNCTIONS(TransitionToMenu, TransitionToMenuWithState, TransitionToPrevMenu, GoToMainMenu, GetCurrentMenu,
              GetCurrentMenuType);
    FUNCTIONS(GoBackToMenu, GetPrevMenuHistory, TravelToLevel, TravelToFrontend, HasMenu, GetTutorialPopup,
              GetMenuInFront);
}
