/*
 * Runs a menu from opening to removal through a chain of build states. InitMenu starts the load,
 * OnMenuDataReady shows the menu, and its first tick starts the build-on, whose fade ends in
 * Ready. A refresh reuses the load but returns to Ready without a new fade. CloseMenu fades out
 * before Withdraw removes the menu, while Discard removes it at once. Input is blocked by named
 * gates, and the menu takes touches only when none is held. EnterState guards most steps, so
 * repeated or late callbacks do nothing.
 */
#include "UI/Framework/MenuBase.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Core/Strings.h"
#include "GameConstants.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ComponentBase.h"
#include "UI/Frontend/Components/DragPad.h"
#include "UI/GameViewportClient.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"

#include <algorithm>
#include <utility>

namespace {

/// Swallows the click of a finger that was already down when a gate was taken.
constexpr int32 ClickSuppressionTicks = 2;

// Reads a manager through a member pointer and gives null when there is no game instance, which
// lets the getters below be called at any time.
template <class T>
T* OfGameInstance(TObjectPtr<T> UTalvornGameInstance::*Member) {
    const UTalvornGameInstance* GameInstance = UTalvornGameInstance::Get();
    return GameInstance ? (GameInstance->*Member).Get() : nullptr;
}

}  // namespace

// ---- Opening

void UMenuBase::InitMenu(EMenuType Type, UMenuCachedState* State) {
    if (IsClosing()) return;
    MenuType = Type;
    mMenuCachedState = State;
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get(); Game && Game->m_AnalyticsManager)
        Game->m_AnalyticsManager->SetLastMenu(Type);
    BeginLoading();
    // A load that failed on the spot has closed the menu already.
    if (IsClosing()) return;
    // A menu that closed during BeginLoading must not be bound, since the code that unbinds it may
    // already have run.
    BindPopupManagerEvents();
    BindMenuManagerEvents();
}

void UMenuBase::BeginLoading() {
    // Gates are counted by entry, so taking this one twice would need two releases, and
    // OnBuildOnComplete gives only one.
    if (std::ranges::count(InputGates, InputGate::BuildingOn) == 0) SetInputEnabled(false, InputGate::BuildingOn);
    ShowLoadingScreen();
    m_bAwaitingFirstTick = true;
    // False if a load is already in progress, which keeps a second one from starting.
    if (EnterState(EMenuBuildState::Initialised)) LoadMenuData();
}

// Moves to a state and tells whether that was a change. Closing is final: the check comes first,
// so a closing menu's state is not even written.
bool UMenuBase::EnterState(EMenuBuildState State) {
    return !IsClosing() && std::exchange(BuildState, State) != State;
}

void UMenuBase::LoadMenuData() {
    // With nothing to load, the menu goes on to ShowMenu within the same call.
    OnMenuDataReady(true);
}

void UMenuBase::OnMenuDataReady(bool bSuccess) {
    // None means that a failed load is waiting for the player to retry; data arriving then is
    // ignored.
    if (BuildState == EMenuBuildState::None || IsClosing()) return;
    if (!bSuccess) {
        OnLoadFailed();
    } else if (bRefreshingOnlineData) {
        // An open menu passes from Ready through ContentAdded and back, so only the first answer
        // to a refresh counts.
        if (EnterState(EMenuBuildState::ContentAdded)) OnRefreshOnlineDataComplete();
    } else if (BuildState == EMenuBuildState::Initialised) {
        // A build never goes back: what arrives late, after a refresh gave up on it, changes nothing.
        EnterState(EMenuBuildState::Shown);
        ShowMenu();
    }
}

void UMenuBase::OnLoadFailed() {
    // A failed refresh leaves the menu open with the content it has.
    if (bRefreshingOnlineData) return EndRefresh();
    // Once the menu has been shown, a late failure of the first load no longer matters.
    if (BuildState != EMenuBuildState::Initialised) return;
    HideLoadingScreen();
    SetInputEnabled(true, InputGate::BuildingOn);
    LeaveAfterFailedLoad();
}

// The main and persistent menus offer a retry in a popup instead of closing. Otherwise the menu
// manager leaves the menu if it is the current one, and a menu that is not current closes itself.
void UMenuBase::LeaveAfterFailedLoad() {
    UPopupManager* Popups = GetPopupManager();
    if (Popups && (MenuType == EMenuType::EMT_MainMenu || MenuType == EMenuType::EMT_PersistentMenu)) {
        // Marks the wait for a retry. The popup's callback starts a load only if this still holds,
        // so a menu closed in the meantime is not loaded again.
        BuildState = EMenuBuildState::None;
        Popups->ShowOKPopupWithCallback(GetGameText(TextTable::General, "LoadFailedTitle"),
                                        GetGameText(TextTable::General, "LoadFailedMessage"),
                                        {this, [this] {
                                             if (BuildState == EMenuBuildState::None) BeginLoading();
                                         }});
    } else if (GetMenuManager() && GetMenuManager()->GetCurrentMenu() == this) {
        GetMenuManager()->LeaveFailedMenu();
    } else {
        CloseMenu();
    }
}

void UMenuBase::ShowMenu() {
    AddToViewport(ViewportZOrder);
}

void UMenuBase::NativeConstruct() {
    Super::NativeConstruct();
    UComponentBase::ForEachComponentIn(*this, [this](UComponentBase& Component) { Component.SetMenu(this); });
    if (GetTalvornGameInstance() && GetTalvornGameInstance()->IsOnlineReady()) BindTutorialEvents();
}

void UMenuBase::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // The flag is cleared on the first tick whatever the state, so this step runs at most once for
    // each load.
    if (std::exchange(m_bAwaitingFirstTick, false) && BuildState == EMenuBuildState::Shown) PostAddedToViewport();
    // Taken from the back, so the animation queued last starts first.
    for (; !mQueuedAnims.empty(); mQueuedAnims.pop_back()) PlayAnimation(mQueuedAnims.back());
}

void UMenuBase::PostAddedToViewport() {
    if (IsClosing()) return;
    if (EnterState(EMenuBuildState::ContentAdded)) OnRefreshOnlineDataComplete();
    if (UMenuManager* Menus = GetMenuManager()) Menus->OnMenuAddedToViewport.Broadcast(MenuType);
}

// Both the first build and a refresh arrive here: a refresh only ends, while a first build goes on
// to fade in.
void UMenuBase::OnRefreshOnlineDataComplete() {
    if (bRefreshingOnlineData) {
        EndRefresh();
    } else if (EnterState(EMenuBuildState::BuildingOn)) {
        BeginBuildOn();
    }
}

// The base version is a plain fade, whose end calls OnBuildOnComplete. Until then the BuildingOn
// gate keeps input off.
void UMenuBase::BeginBuildOn() {
    HideLoadingScreen();
    FadeIn(true);
}

void UMenuBase::OnBuildOnComplete() {
    if (IsClosing()) return;
    BuildState = EMenuBuildState::Ready;
    SetInputEnabled(true, InputGate::BuildingOn);
}

// ---- While open

void UMenuBase::RefreshOnlineData() {
    if (IsClosing()) return;
    // A second request during a refresh loads again but takes no second gate, because EndRefresh
    // releases just one.
    if (!std::exchange(bRefreshingOnlineData, true)) SetInputEnabled(false, InputGate::Refreshing);
    ShowLoadingScreen();
    LoadMenuData();
}

void UMenuBase::EndRefresh() {
    SetInputEnabled(true, InputGate::Refreshing);
    HideLoadingScreen();
    bRefreshingOnlineData = false;
    EnterState(EMenuBuildState::Ready);
}

// Listeners of the menu manager hear of the change before this menu applies it. Popups call this
// directly through OnPopupOnScreen.
void UMenuBase::SetInputEnabled(bool Val, const FString& InputGateIdStr) {
    if (UMenuManager* Menus = GetMenuManager()) Menus->OnMenuInputGateChanged.Broadcast(Val, InputGateIdStr);
    ApplyInputGate(Val, InputGateIdStr);
}

// Each disable adds an entry and each enable removes one with the same name, ignoring case. With
// BuildingOn and Refreshing held, releasing BuildingOn still leaves the menu blocked by
// Refreshing. Releasing a gate that is not held changes nothing.
void UMenuBase::ApplyInputGate(bool bEnabled, const FString& Gate) {
    const auto Held =
        std::ranges::find_if(InputGates, [&](const FString& Each) { return EqualsIgnoreCase(Each, Gate); });
    if (!bEnabled) {
        InputGates.push_back(Gate);
    } else if (Held != InputGates.end()) {
        InputGates.erase(Held);
    }
    // A gate decides whether a shown menu takes touches; it does not show a menu that was hidden.
    if (GetVisibility() != EVisibility::Hidden && GetVisibility() != EVisibility::Collapsed) {
        SetVisibility(InputGates.empty() ? EVisibility::SelfHitTestInvisible : EVisibility::HitTestInvisible);
    }
    // Also runs on a release while other gates remain.
    if (UGameViewportClient* Viewport = UGameViewportClient::Get(); Viewport && !InputGates.empty()) {
        Viewport->SetClickSuppression(ClickSuppressionTicks);
    }
}

void UMenuBase::ShowLoadingScreen() {
    if (!bUsesLoadingWidget || !GetMenuManager()) return;
    // Remembers that this menu asked for the loading screen, so Withdraw hides it only in that
    // case.
    m_bShowsLoadingScreen = true;
    GetMenuManager()->SetLoadingWidgetShown(true);
}

void UMenuBase::HideLoadingScreen() {
    if (!bUsesLoadingWidget || !GetMenuManager()) return;
    m_bShowsLoadingScreen = false;
    GetMenuManager()->SetLoadingWidgetShown(false);
}

void UMenuBase::QueueAnimation(UWidgetAnimation* Animation) {
    mQueuedAnims.emplace_back(Animation);
}

void UMenuBase::TickMenu(float) {}

// ---- Fades

void UMenuBase::FadeIn(bool bBuildOn, float Duration) {
    if (IsClosing()) return;
    // Set before AddFade, which starts from the current opacity.
    SetOpacity(0);
    AddFade(Duration, true, {this, [this, bBuildOn] {
                                 // The menu may have begun to close during the fade; it must not
                                 // be made Ready then.
                                 if (IsClosing()) return;
                                 if (bBuildOn) OnBuildOnComplete();
                                 OnFadeInComplete();
                             }});
}

void UMenuBase::FadeOut(bool bBuildOff, float Duration) {
    // Without a fade the build-off ends within this call, and OnFadeOutComplete is not called.
    if (bSkipBuildOffFade) {
        if (bBuildOff) OnBuildOffComplete();
        return;
    }
    AddFade(Duration, false, {this, [this, bBuildOff] {
                                  // Discard may have removed the menu while the fade was running.
                                  if (m_bBuiltOff) return;
                                  OnFadeOutComplete();
                                  if (bBuildOff) OnBuildOffComplete();
                              }});
}

void UMenuBase::AddFade(float Duration, bool bFadeIn, FSimpleDelegate OnComplete) {
    FTweener Fade;
    Fade.Duration = Duration;
    Fade.EaseType = bFadeIn ? EEaseType::QUAD_EASE_IN : EEaseType::QUAD_EASE_OUT;
    // Starting from the current value avoids a jump: a menu closed at opacity 0.4 fades from 0.4
    // to 0.
    Fade.StartValue = GetOpacity();
    Fade.EndValue = bFadeIn ? 1 : 0;
    // Each fade gets a new number, and only the latest may set the opacity. An older one runs on
    // unseen, and its completion callback is still called, which is why those callbacks check the
    // state themselves.
    Fade.OnUpdate = {this, [this, Id = ++m_LatestFade](float Opacity) {
                         if (Id == m_LatestFade) SetOpacity(Opacity);
                     }};
    Fade.OnComplete.push_back(std::move(OnComplete));
    GetUIUtilities()->AddTweener(Fade);
}

// ---- Closing

void UMenuBase::CloseMenu() {
    // Only the first call gets through, so the build-off starts once.
    if (EnterState(EMenuBuildState::Closing)) BeginBuildOff();
}

void UMenuBase::BeginBuildOff() {
    SetInputEnabled(false, InputGate::BuildingOff);
    GetUIUtilities()->RemoveCountdownTimers(MenuType);
    // Popups that appear during the fade no longer change this menu's gates.
    UnbindPopupManagerEvents();
    FadeOut(true);
    DestroyAllCharacterViewers();
}

void UMenuBase::OnBuildOffComplete() {
    // Shared with Discard, so whichever comes first removes the menu and the other does nothing.
    if (std::exchange(m_bBuiltOff, true)) return;
    SetInputEnabled(true, InputGate::BuildingOff);
    Withdraw();
    // Runs last, when the menu is off the screen, and the field is emptied before the call.
    std::exchange(BuildOffCompleteDelegate, {}).ExecuteIfBound();
}

// Removes the menu at once, with no fade and without running BuildOffCompleteDelegate.
void UMenuBase::Discard() {
    if (std::exchange(m_bBuiltOff, true)) return;
    BuildState = EMenuBuildState::Closing;
    if (MenuType != EMenuType::EMT_None) GetUIUtilities()->RemoveCountdownTimers(MenuType);
    UnbindPopupManagerEvents();
    DestroyAllCharacterViewers();
    Withdraw();
}

void UMenuBase::Withdraw() {
    if (m_bShowsLoadingScreen) HideLoadingScreen();
    // Listeners were told of each gate when it was taken, so each one left is reported as
    // released; otherwise they would go on counting it. The list is emptied first and its copy
    // walked.
    for (const FString& Gate : std::exchange(InputGates, {})) {
        if (UMenuManager* Menus = GetMenuManager()) Menus->OnMenuInputGateChanged.Broadcast(true, Gate);
    }
    UnbindMenuManagerEvents();
    RemoveFromParent();
}

// ---- The managers

void UMenuBase::BindPopupManagerEvents() {
    // The handle check keeps the menu from being bound twice.
    if (UPopupManager* Popups = GetPopupManager(); Popups && !PopupManagerEventHandle.IsValid()) {
        PopupManagerEventHandle = Popups->OnPopupOnScreen.Add(this, &UMenuBase::SetInputEnabled);
    }
}

void UMenuBase::UnbindPopupManagerEvents() {
    if (PopupManagerEventHandle.IsValid())
        GetPopupManager()->OnPopupOnScreen.Remove(std::exchange(PopupManagerEventHandle, {}));
}

void UMenuBase::BindMenuManagerEvents() {
    if (UMenuManager* Menus = GetMenuManager(); Menus && !MenuManagerEventHandle.IsValid()) {
        // Travel closes the menu in the normal way, fade included; UnbindMenuManagerEvents
        // releases the hold at the end.
        MenuManagerEventHandle = Menus->OnBeforeTravel.Add(this, &UMenuBase::CloseMenu);
    }
}

void UMenuBase::UnbindMenuManagerEvents() {
    if (!MenuManagerEventHandle.IsValid()) return;
    GetMenuManager()->OnBeforeTravel.Remove(std::exchange(MenuManagerEventHandle, {}));
    // Reached only by a menu that was bound, and once for each binding, because the handle is
    // cleared above.
    GetMenuManager()->ReleaseTravelHold();
}

UTalvornGameInstance* UMenuBase::GetTalvornGameInstance() const {
    return UTalvornGameInstance::Get();
}

UMenuManager* UMenuBase::GetMenuManager() const {
    return OfGameInstance(&UTalvornGameInstance::m_MenuManager);
}

UPopupManager* UMenuBase::GetPopupManager() const {
    return OfGameInstance(&UTalvornGameInstance::m_PopupManager);
}

UIUtilities* UMenuBase::GetUIUtilities() const {
    return OfGameInstance(&UTalvornGameInstance::m_UIUtils);
}

UOnlineGameData* UMenuBase::GetOnlineGameData() const {
    return OfGameInstance(&UTalvornGameInstance::m_OnlineGameData);
}

UUIAssetManager* UMenuBase::GetUIAssetManager() const {
    return OfGameInstance(&UTalvornGameInstance::m_UIAssetManager);
}

UGearLibrary* UMenuBase::GetGearLibrary() const {
    return OfGameInstance(&UTalvornGameInstance::m_GearLibrary);
}

UPlayerProfile* UMenuBase::GetPlayerProfile() const {
    // Null without a game instance, like the getters above.
    return GetTalvornGameInstance() ? GetTalvornGameInstance()->GetPlayerProfile() : nullptr;
}

REFLECT(UMenuCachedState) {}

REFLECT(UMenuBase) {
    FIELDS(mMenuCachedState, bRefreshingOnlineData, mQueuedAnims, CharRotationSensitivity);
    FIELDS(ViewportZOrder, bUsesLoadingWidget);
    FUNCTIONS(SetInputEnabled, RefreshOnlineData, CloseMenu, QueueAnimation, ShowLoadingScreen, HideLoadingScreen);
    FUNCTIONS(PostAddedToViewport, OnBuildOffComplete, OnFadeOutComplete, OnFadeInComplete);
    FUNCTIONS(Spawn3DCharacter, Destroy3DCharacter, RotateCharacter);
    FUNCTIONS(GetMenuType, GetBuildState, GetMenuManager, GetPopupManager, GetUIUtilities, GetUIAssetManager);
}
