// The background, the new day and the soft restart.

#include "App/TalvornGameInstance.h"
#include "Core/Clock.h"
#include "GameConstants.h"
#include "OnlineData/LobbyManager.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Store/StoreItemLibrary.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Popups/GenericPopup.h"
#include "UI/Services/UIUtilities.h"
#include "World/Engine.h"

namespace {

/// A session older than this does not survive a return from the background.
constexpr FTimespan LongestResumableSession(12 * FTimespan::TicksPerHour);
constexpr FTimespan NewDayAfter(24 * FTimespan::TicksPerHour);

/// The option tells the boot-up menu to resume the login instead of starting a new one.
constexpr const char* RestartURL = "Frontend?olvx_restart";

}  // namespace

void UTalvornGameInstance::OnApplicationWillDeactivate() {
    UOrvexIntegration::Get().InvalidateServerTime();
}

void UTalvornGameInstance::OnApplicationReactivated() {
    if (WaitForConnection() && KeepServerTimeReference() &&
        GetOrvexServerTime() - m_ServerTimeReference > LongestResumableSession)
        RestartGame();
}

void UTalvornGameInstance::Tick(float) {
    if (KeepServerTimeReference() && GetOrvexServerTime() - m_ServerTimeReference > NewDayAfter && CanShowNewDayPopup())
        ShowNewDayPopup();
}

void UTalvornGameInstance::TakeServerTimeReference() {
    m_ServerTimeReferenceWantedAt = GetClock().GetSeconds();
    KeepServerTimeReference();
}

bool UTalvornGameInstance::KeepServerTimeReference() {
    bool bKnown = false;
    const FDateTime Now = GetOrvexServerTime(&bKnown);
    // Not before: the old offset added to a device clock just set is off by as much as the clock was set.
    if (bKnown && m_ServerTimeReferenceWantedAt) {
        const double SinceWanted = GetClock().GetSeconds() - *std::exchange(m_ServerTimeReferenceWantedAt, {});
        m_ServerTimeReference = Now - FTimespan::FromSeconds(SinceWanted);
    }
    return bKnown;
}

bool UTalvornGameInstance::CanShowNewDayPopup() const {
    return !m_bNewDayPopupShown && m_PopupManager && !GEngine->IsTravelPending();
}

void UTalvornGameInstance::ShowNewDayPopup() {
    if (!CanShowNewDayPopup()) return;
    UGenericPopup* Popup = m_PopupManager->CreatePopupAs<UGenericPopup>(EPopupType::EPT_GenericOKPopup);
    if (!Popup) return;

    UGenericPopupData* Data = NewObject<UGenericPopupData>(Popup);
    Data->Title = GetText(TextTable::ErrorsAndWarnings, "NewDayTitle");
    Data->Message = GetText(TextTable::ErrorsAndWarnings, "NewDayDesc");
    Data->Button1Text = GetText(TextTable::General, TextKey::OK);
    Popup->Button1Response = {this, &ThisClass::OnNewDayPopupConfirmed};
    Popup->SetData(Data);
    m_PopupManager->ShowHighPriorityPopup(Popup);
    m_bNewDayPopupShown = true;
}

void UTalvornGameInstance::OnNewDayPopupConfirmed() {
    RestartGame();
}

void UTalvornGameInstance::RestartGame() {
    TakeServerTimeReference();

    // Lobbies can only be left while the game still counts as online.
    m_LobbyManager->LeaveAllLobbies();
    m_LobbyManager->Reset();
    m_bLobbyReady = m_bAccountReady = m_bOnlineGameDataLoaded = false;

    UOrvexIntegration::Get().Shutdown();
    UOrvexIntegration::Get().Initialize();
    // The new session's days and prices are the back end's of this moment, whatever the device's clock did meanwhile.
    UOrvexIntegration::Get().RefreshServerTime();

    if (m_MenuManager) m_MenuManager->ResetHistory();
    if (m_PopupManager) m_PopupManager->ResetQueue();
    // The new-day popup has gone with the others, whether or not it was the reason for this restart.
    m_bNewDayPopupShown = false;
    m_UIUtils->ClearTweeners();

    UOnlineGameDataManager::LoadCachedDataAndRefresh({this, &ThisClass::OnRestartDataLoaded});
    if (GetGameWorld()) GEngine->SetClientTravel(RestartURL);
}

void UTalvornGameInstance::OnRestartDataLoaded(UOnlineGameDataManager* Manager) {
    // A restart can be the answer to a failure of the very first download.
    if (!m_PlayerAccountManager) return OnOnlineGameDataLoaded(Manager);

    m_OnlineGameDataManager = Manager;
    m_bOnlineGameDataLoaded = true;
    m_PlayerAccountManager->Logout();
    m_StoreItemLibrary->ClearStoreItems();
    NotifyGameMode();
}
