#include "OrvexLobby.h"

#include "Core/Application.h"
#include "Core/Clock.h"
#include "Core/Ticker.h"
#include "OrvexConnection.h"
#include "OrvexValueUtils.h"
#include "orvex/models/Lobby.h"
#include "orvex/realtime/RealtimeSession.h"

namespace {

/// The realtime server takes so many joins a second of a player, and refuses those past them: the game, which leaves
/// its lobby for each fight and joins it again after, can reach that in a quick run of fights. A moment longer than
/// that second, and the join is taken.
constexpr double RetryAfterRefusalSeconds = 1.5;

FString OrvexPlayerIdToString(const orvex::RealtimePlayer& Player) {
    return FOrvexValueUtils::ToEngineText(Player.id);
}

orvex::ChatLogic* GetChatLogic(const orvex::Lobby* Lobby) {
    return Lobby ? dynamic_cast<orvex::ChatLogic*>(Lobby->getLogic().get()) : nullptr;
}

}  // namespace

REFLECT(UOrvexLobby) {}

FOrvexLobbyTemplate FOrvexLobbyTemplate::FromTemplate(const orvex::LobbyTemplate& Template) {
    return {FOrvexValueUtils::ToEngineText(Template.id), FOrvexValueUtils::ToEngineText(Template.slug),
            FOrvexValueUtils::ToEngineText(Template.name), Template.maxOccupants};
}

FName UOrvexLobby::GetName() const {
    const auto* Lobby = GetRecordAs<orvex::Lobby>();
    return Lobby ? FOrvexValueUtils::ToEngineText(Lobby->name) : "";
}

UOrvexLobby::~UOrvexLobby() {
    CancelRetry();
}

void UOrvexLobby::JoinSession() {
    CancelRetry();
    auto* Lobby = GetRecordAs<orvex::Lobby>();
    if (!Lobby) return OnJoinSessionResult.Broadcast(false);

    const std::shared_ptr<orvex::RealtimeSession> Before = Lobby->getRealtimeSession();
    Lobby->joinSession(orvex::RealtimeLogicType::ChatLobby);
    if (Lobby->getRealtimeSession() == Before) return OnJoinSessionResult.Broadcast(false);
    ListenTo(*Lobby->getRealtimeSession());
}

void UOrvexLobby::ListenTo(orvex::RealtimeSession& Session) {
    const TWeakObjectPtr<UOrvexLobby> Self = this;
    Session.joinedListeners[OrvexListenerName] = [Self](bool bJoined) {
        if (Self) Self->OnJoinAnswered(bJoined);
    };

    const auto Forward = [Self](TEvent<const FString&> UOrvexLobby::*Event) {
        return [Self, Event](const orvex::RealtimeSession::PlayerPtr& Player) {
            if (Self) (Self.Get()->*Event).Broadcast(OrvexPlayerIdToString(*Player));
        };
    };
    Session.playerJoinedListeners[OrvexListenerName] = Forward(&UOrvexLobby::OnPlayerJoined);
    Session.playerDisconnectedListeners[OrvexListenerName] = Forward(&UOrvexLobby::OnPlayerDisconnected);
    Session.playerLeftListeners[OrvexListenerName] = Forward(&UOrvexLobby::OnPlayerLeft);
    Session.playerReconnectedListeners[OrvexListenerName] = Forward(&UOrvexLobby::OnPlayerReconnected);

    orvex::ChatLogic* Chat = GetChatLogic(GetRecordAs<orvex::Lobby>());
    Chat->messageListeners[OrvexListenerName] = [Self](const auto& Said) {
        if (!Self) return;
        Self->OnChatMessage.Broadcast({FOrvexValueUtils::ToEngineText(Said->accountId),
                                       FOrvexValueUtils::ToDateTime(Said->time),
                                       FOrvexValueUtils::ToEngineText(Said->message)});
    };
    Chat->refusalListeners[OrvexListenerName] = [Self](const orvex::string& Why) {
        if (Self) Self->OnChatRefused.Broadcast(FOrvexValueUtils::ToEngineText(Why));
    };
}

void UOrvexLobby::OnJoinAnswered(bool bJoined) {
    // A first refusal is the server's limit on joins as often as not: the join is asked again once it has passed, and
    // only a refusal that follows is the player's to judge.
    if (!bJoined && !std::exchange(m_bRetriedRefusal, true)) return RetryLater();
    m_bRetriedRefusal = false;
    const FString Title = fmt::format("Failed to join lobby chat {}", GetName());
    if (!bJoined && GetPlatformServices().AskYesNo(Title, Title + "\nDo you want to retry?")) return JoinSession();
    OnJoinSessionResult.Broadcast(bJoined);
}

void UOrvexLobby::RetryLater() {
    const TWeakObjectPtr<UOrvexLobby> Self = this;
    const double Due = GetClock().GetSeconds() + RetryAfterRefusalSeconds;
    m_Retry = GetCoreTicker().AddTicker([Self, Due](float) {
        if (!Self) return false;
        if (GetClock().GetSeconds() < Due) return true;
        Self->m_Retry.Reset();
        Self->JoinSession();
        return false;
    });
}

void UOrvexLobby::CancelRetry() {
    if (m_Retry.IsValid()) GetCoreTicker().RemoveTicker(std::exchange(m_Retry, {}));
}

void UOrvexLobby::LeaveSession() {
    CancelRetry();
    m_bRetriedRefusal = false;
    if (auto* Lobby = GetRecordAs<orvex::Lobby>()) Lobby->leaveSession();
}

void UOrvexLobby::SendChatMessage(const FString& Text) {
    if (orvex::ChatLogic* Chat = GetChatLogic(GetRecordAs<orvex::Lobby>())) Chat->sendMessage(Text);
}

std::vector<FString> UOrvexLobby::GetPlayerIds() const {
    std::vector<FString> Ids;
    if (const auto* Lobby = GetRecordAs<orvex::Lobby>(); Lobby && Lobby->getRealtimeSession()) {
        for (const auto& [Connection, Player] : Lobby->getRealtimeSession()->getPlayers()) {
            Ids.push_back(OrvexPlayerIdToString(*Player));
        }
    }
    return Ids;
}
