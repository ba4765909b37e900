#include "Progression/PushedStateRefresh.h"

#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "OrvexIntegration.h"
#include "Profile/BaseProfile.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/InboxManager.h"

REFLECT(UPushedStateRefresh) {}

void UPushedStateRefresh::Initialize() {
    m_bActive = true;
    m_realtimeHandle = UOrvexIntegration::Get().RealtimeConnectedEvent.Add(this, &ThisClass::OnRealtimeConnected);
    m_reactivatedHandle = GetApplicationEvents().ApplicationHasReactivatedDelegate.Add(this, &ThisClass::Request);
}

void UPushedStateRefresh::Deinitialize() {
    UOrvexIntegration::Get().RealtimeConnectedEvent.Remove(m_realtimeHandle);
    GetApplicationEvents().ApplicationHasReactivatedDelegate.Remove(m_reactivatedHandle);
    if (UTalvornGameInstance* Game = GetGameInstance()) Game->GetTimerManager().ClearTimer(m_spacing);
    m_bRequested = false;
    m_bActive = false;
}

void UPushedStateRefresh::OnRealtimeConnected(EOrvexRealtimeProtocol Protocol) {
    // The pushes come over the WebSocket; the datagrams carry none.
    if (Protocol == EOrvexRealtimeProtocol::WebSocket) Request();
}

void UPushedStateRefresh::Request() {
    // Until the login is over its own reply is the latest word, and realtime comes up before that.
    const auto* Accounts = GetTypedOuter<UPlayerAccountManager>();
    if (!m_bActive || !Accounts || Accounts->GetLoginState() != ELoginState::LoggedIn) return;
    const UTalvornGameInstance* Game = GetGameInstance();
    if (Game && Game->GetTimerManager().TimerExists(m_spacing)) {
        m_bRequested = true;
    } else {
        Fetch();
    }
}

void UPushedStateRefresh::OnSpacingOver() {
    if (std::exchange(m_bRequested, false)) Fetch();
}

void UPushedStateRefresh::Fetch() {
    UPlayerProfile* Profile = GetPlayerProfile();
    UTalvornGameInstance* Game = GetGameInstance();
    if (!Profile || !Game) return;
    Game->GetTimerManager().SetTimer(m_spacing, this, &ThisClass::OnSpacingOver, MinSecondsBetween);

    if (UInboxManager* Inbox = Profile->GetInboxManager()) Inbox->GetPlayerInboxAfterAnySync();
    // Only what the back end writes: the rest holds the player's own edits, which a save may not have sent yet.
    UOrvexIntegration::Get().GetProfile(UOnlineProfile::StaticClass(), Profile->GetAccountId(), {"server_data"}, this,
                                        {this, [this](const FOrvexResponse& Response, UOrvexProfile*) {
                                             // After a logout the profile is no longer the player's.
                                             if (m_bActive && Response.IsSuccess()) ApplyProfile(Response, WholeReply);
                                         }});
}
