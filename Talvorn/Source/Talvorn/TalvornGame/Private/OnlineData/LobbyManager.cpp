/*
 * Keeps the player's chat lobbies: it lists them once realtime is up, joins them one at a time,
 * and passes each line on once its sender's profile is known. A lobby moves from the loaded list
 * through the pending queue to the joined list; a lost connection turns joined lobbies into held
 * seats and pending ones into lobbies to rejoin. The state guards the listing, so replies that
 * come after the timeout or a reset are dropped. Reset returns all of this to the start.
 */
#include "OnlineData/LobbyManager.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "Core/Strings.h"
#include "Object/Assets.h"
#include "OrvexIntegration.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerAccountManager.h"
#include "Profile/PlayerProfile.h"
#include "UI/Texture.h"

REFLECT(ULobby) {}

REFLECT(ULobbyManager) {
    FIELDS(m_state, m_loadedLobbies, m_pendingLobbiesToJoin, m_joinedLobbies, m_heldSeats, m_lobbiesToRejoin,
           m_playerProfiles);
    FUNCTIONS(IsGlobalChatAvailable, GetLoadedLobbyIds, GetJoinedLobbyIds, JoinLobby, LeaveLobby, SendChatMessage);
}

namespace {

constexpr std::string_view GlobalChatSlug = "global_chat";

ULobby* FindLobby(const std::vector<TObjectPtr<ULobby>>& Lobbies, FName Name) {
    for (ULobby* Lobby : Lobbies) {
        if (Lobby->GetName() == Name) return Lobby;
    }
    return nullptr;
}

std::vector<FName> GetNames(const std::vector<TObjectPtr<ULobby>>& Lobbies) {
    std::vector<FName> Names;
    for (const ULobby* Lobby : Lobbies) Names.push_back(Lobby->GetName());
    return Names;
}

}  // namespace

UTalvornGameInstance& ULobbyManager::GetGame() const {
    return *GetTypedOuter<UTalvornGameInstance>();
}

bool ULobbyManager::IsChatSwitchedOn() const {
    const UOnlineGameDataManager* GameData = GetGame().m_OnlineGameDataManager;
    // While there is no game data yet, chat counts as switched off.
    return GameData && !GameData->GetOrvexEnvironment().DisableGlobalChat;
}

bool ULobbyManager::IsGlobalChatAvailable() const {
    return GetGame().IsOnlineReady() && IsChatSwitchedOn();
}

std::vector<FName> ULobbyManager::GetLoadedLobbyIds() const {
    return GetNames(m_loadedLobbies);
}

std::vector<FName> ULobbyManager::GetJoinedLobbyIds() const {
    return GetNames(m_joinedLobbies);
}

// ---- Listing the lobbies. The game's readiness waits for this, so every way through it ends in BecomeReady.

void ULobbyManager::Initialize() {
    UOrvexIntegration::Get().RealtimeConnectedEvent.Add(this, &ThisClass::OnRealtimeConnected);
    UOrvexIntegration::Get().RealtimeDisconnectedEvent.Add(this, &ThisClass::OnRealtimeDisconnected);
    GetGame().m_PlayerAccountManager->OnLoginSucceeded.Add(this,
                                                           [this](const FOnLoginResponse&) { OnLoginSucceeded(); });
}

// The handlers go first, because they capture the lobbies that the lists then let go. Back in
// PreInit, late listing replies fail their state check, and a late sender profile finds
// m_bLoadingSender cleared.
void ULobbyManager::Reset() {
    for (ULobby* Lobby : m_loadedLobbies) {
        Lobby->OnChatMessage.RemoveAll(this);
        Lobby->OnChatRefused.RemoveAll(this);
        Lobby->OnJoinSessionResult.RemoveAll(this);
    }
    GetGame().GetTimerManager().ClearTimer(m_loadTimeout);
    m_state = ELobbyManagerState::PreInit;
    m_globalChatTemplate = {};
    m_loadedLobbies.clear();
    m_pendingLobbiesToJoin.clear();
    m_joinedLobbies.clear();
    m_heldSeats.clear();
    m_lobbiesToRejoin.clear();
    m_bRealtimeUp = false;
    m_playerProfiles.clear();
    m_pendingMessages.clear();
    m_unansweredLines.clear();
    m_bLoadingSender = false;
}

void ULobbyManager::OnLoginSucceeded() {
    // The timer bounds the wait for the lobby list; with chat switched off no list is asked for.
    if (m_state != ELobbyManagerState::Ready && IsChatSwitchedOn())
        GetGame().GetTimerManager().SetTimer(m_loadTimeout, this, &ThisClass::BecomeReady, MaxSecondsToLoad);
}

void ULobbyManager::OnRealtimeConnected(EOrvexRealtimeProtocol Protocol) {
    if (Protocol != EOrvexRealtimeProtocol::WebSocket) return;
    // No line said before the connection came up, or came back, gets an answer now: those sent into a closed
    // connection went nowhere, and the answers on their way were lost with the old one.
    m_unansweredLines.clear();
    m_bRealtimeUp = true;
    if (m_state == ELobbyManagerState::Ready) return RejoinAfterReconnect();
    if (m_state != ELobbyManagerState::PreInit) return;
    if (!IsChatSwitchedOn()) return;
    // Set before the request, since both listing replies are dropped in any other state.
    m_state = ELobbyManagerState::LoadingLobbies;
    UOrvexIntegration::Get().ListLobbyTemplates({this, &ThisClass::OnTemplatesListed});
}

void ULobbyManager::OnRealtimeDisconnected(EOrvexRealtimeProtocol Protocol) {
    if (Protocol != EOrvexRealtimeProtocol::WebSocket) return;
    m_bRealtimeUp = false;
    // A join under way is answered over the connection that went.
    for (ULobby* Lobby : std::exchange(m_joinedLobbies, {})) m_heldSeats.push_back(Lobby);
    for (ULobby* Lobby : std::exchange(m_pendingLobbiesToJoin, {})) {
        if (!HasElement(m_lobbiesToRejoin, Lobby)) m_lobbiesToRejoin.push_back(Lobby);
    }
}

void ULobbyManager::OnTemplatesListed(const FOrvexResponse& Response,
                                      const std::vector<FOrvexLobbyTemplate>& Templates) {
    // After the timeout has made the manager ready, a late answer must not start the listing
    // again.
    if (m_state != ELobbyManagerState::LoadingLobbies) return;
    const auto Found = std::ranges::find_if(
        Templates, [](const FOrvexLobbyTemplate& Template) { return EqualsIgnoreCase(Template.Slug, GlobalChatSlug); });
    if (!Response.IsSuccess() || Found == Templates.end()) return BecomeReady();

    m_globalChatTemplate = *Found;
    UOrvexIntegration::Get().ListLobbies(ULobby::StaticClass(), m_globalChatTemplate.Slug,
                                         {this, &ThisClass::OnLobbiesListed});
}

void ULobbyManager::OnLobbiesListed(const FOrvexResponse& Response, const std::vector<UOrvexLobby*>& Lobbies) {
    if (m_state != ELobbyManagerState::LoadingLobbies) return;
    if (Response.IsSuccess()) {
        // With the player's own profile in the cache, lines from that account are delivered
        // without asking for a profile.
        if (UPlayerProfile* Player = GetGame().GetPlayerProfile()) m_playerProfiles[Player->GetAccountId()] = Player;
        for (UOrvexLobby* Listed : Lobbies) {
            if (ULobby* Lobby = Cast<ULobby>(Listed)) AddLoadedLobby(Lobby);
        }
    }
    BecomeReady();
}

// All three handlers are bound to this manager, which is how Reset can remove them. A line from
// the player's own account is the server's answer to the oldest one sent, so that one is struck
// off before the message is queued.
void ULobbyManager::AddLoadedLobby(ULobby* Lobby) {
    Lobby->OnChatMessage.Add(this, [this, Lobby](const FOrvexLobbyChatMessage& Said) {
        const UPlayerProfile* Player = GetGame().GetPlayerProfile();
        if (Player && EqualsIgnoreCase(Said.SenderAccountId, Player->GetAccountId()))
            TakeOldestUnansweredLine(Lobby->GetName());
        QueueChatMessage(Lobby, Said);
    });
    Lobby->OnChatRefused.Add(this, [this, Lobby](const FString& Why) { OnLineRefused(Lobby, Why); });
    Lobby->OnJoinSessionResult.Add(this, [this, Lobby](bool bJoined) { OnLobbyJoined(Lobby, bJoined); });
    m_loadedLobbies.push_back(Lobby);
}

void ULobbyManager::BecomeReady() {
    if (m_loadedLobbies.empty()) LogWarning("No chat lobby could be listed; going on without chat");
    GetGame().GetTimerManager().ClearTimer(m_loadTimeout);
    m_state = ELobbyManagerState::Ready;
    m_onLobbiesReady.Broadcast();
}

// ---- Joining and leaving

void ULobbyManager::JoinLobby(FName Name) {
    if (!IsGlobalChatAvailable() || FindLobby(m_joinedLobbies, Name) || FindLobby(m_pendingLobbiesToJoin, Name)) return;
    ULobby* Lobby = FindLobby(m_loadedLobbies, Name);
    if (!Lobby) return;

    if (!m_bRealtimeUp) {
        // A lobby with a held seat comes back by itself on reconnecting, so only others are noted
        // down.
        if (!HasElement(m_heldSeats, Lobby) && !HasElement(m_lobbiesToRejoin, Lobby))
            m_lobbiesToRejoin.push_back(Lobby);
        return;
    }
    m_pendingLobbiesToJoin.push_back(Lobby);
    // Only the join that finds the queue empty starts here; with one under way, OnLobbyJoined
    // starts the next.
    if (m_pendingLobbiesToJoin.size() == 1) Lobby->JoinSession();
}

void ULobbyManager::OnLobbyJoined(ULobby* Lobby, bool bJoined) {
    // Chosen before the listeners run: a join that they ask of an empty queue starts by itself.
    const bool bWasPending = std::erase(m_pendingLobbiesToJoin, Lobby) > 0;
    // An answer for a lobby outside the queue must not start the head, whose own join may be under
    // way.
    ULobby* Next = bWasPending ? ValueAt(m_pendingLobbiesToJoin, 0).Get() : nullptr;

    if (bJoined && !HasElement(m_joinedLobbies, Lobby)) {
        // The history that follows holds the player's earlier lines, which answer nothing sent now.
        m_unansweredLines.erase(Lobby->GetName());
        m_joinedLobbies.push_back(Lobby);
        m_onLobbyJoined.Broadcast(Lobby->GetName());
    }
    // A failed join is not retried and the queue moves on: with A and B queued, A's answer starts
    // B either way. A listener may have emptied the queue meanwhile, for instance through Reset,
    // hence the second look.
    if (Next && HasElement(m_pendingLobbiesToJoin, Next)) Next->JoinSession();
}

void ULobbyManager::RejoinAfterReconnect() {
    // A server that took the connection up again still has the player in each lobby; one that restarted has nobody.
    std::vector<TObjectPtr<ULobby>> ToJoin = std::exchange(m_heldSeats, {});
    // A resumed connection puts the held lobbies straight back among the joined, without a new
    // join or a broadcast. Otherwise they stay in ToJoin and queue up again.
    if (UOrvexIntegration::Get().WasRealtimeResumed()) {
        for (ULobby* Lobby : std::exchange(ToJoin, {})) {
            if (!HasElement(m_joinedLobbies, Lobby)) m_joinedLobbies.push_back(Lobby);
        }
    }
    for (ULobby* Lobby : std::exchange(m_lobbiesToRejoin, {})) {
        if (!HasElement(ToJoin, Lobby)) ToJoin.push_back(Lobby);
    }
    // Read before the queue grows: if a join is already under way, its answer starts the rest, and
    // a second start here would run two at once.
    const bool bWasIdle = m_pendingLobbiesToJoin.empty();
    for (ULobby* Lobby : ToJoin) {
        if (!HasElement(m_pendingLobbiesToJoin, Lobby) && !HasElement(m_joinedLobbies, Lobby))
            m_pendingLobbiesToJoin.push_back(Lobby);
    }
    if (bWasIdle && !m_pendingLobbiesToJoin.empty()) m_pendingLobbiesToJoin.front()->JoinSession();
}

void ULobbyManager::LeaveLobby(FName Name) {
    if (!IsGlobalChatAvailable()) return;
    // One left while realtime is down is not joined again when it is back, and a server that takes the connection up
    // again with its seat has no session left here to deliver to.
    if (ULobby* Held = FindLobby(m_heldSeats, Name)) {
        Held->LeaveSession();
        std::erase(m_heldSeats, Held);
    }
    if (ULobby* Wanted = FindLobby(m_lobbiesToRejoin, Name)) std::erase(m_lobbiesToRejoin, Wanted);
    // Leaving a held seat or a noted wish tells no listener; the broadcast is for joined lobbies
    // only.
    ULobby* Lobby = FindLobby(m_joinedLobbies, Name);
    if (!Lobby) return;
    Lobby->LeaveSession();
    std::erase(m_joinedLobbies, Lobby);
    m_unansweredLines.erase(Name);
    m_onLobbyLeft.Broadcast(Name);
}

void ULobbyManager::LeaveAllLobbies() {
    // The IDs are a copy, because LeaveLobby erases from the joined list during the loop.
    for (const FName Name : GetJoinedLobbyIds()) LeaveLobby(Name);
}

void ULobbyManager::LeaveAllLobbySessions() {
    if (IsGlobalChatAvailable()) {
        for (ULobby* Lobby : m_joinedLobbies) Lobby->LeaveSession();
    }
    // Replies still arrive while the plug-in shuts down, and must not bring the game online.
    Reset();
}

std::vector<FString> ULobbyManager::GetPlayersInLobby(FName Name) const {
    const ULobby* Lobby = FindLobby(m_joinedLobbies, Name);
    return Lobby ? Lobby->GetPlayerIds() : std::vector<FString>();
}

// ---- Messages

void ULobbyManager::SendChatMessage(FName Name, const FString& Text) {
    // A lobby whose seat is merely held is not in the joined list, so a line to it is dropped
    // while the connection is down.
    ULobby* Lobby = FindLobby(m_joinedLobbies, Name);
    if (!Lobby) return;
    // The server answers an empty line with nothing at all.
    if (!Text.empty()) m_unansweredLines[Name].push_back(Text);
    Lobby->SendChatMessage(Text);
}

// Answers are matched to lines by order alone, per lobby. After "a" and "b" are sent, the first
// echo takes "a" and a refusal after it takes "b"; an empty queue gives nothing.
std::optional<FString> ULobbyManager::TakeOldestUnansweredLine(FName Lobby) {
    const auto Found = m_unansweredLines.find(Lobby);
    if (Found == m_unansweredLines.end() || Found->second.empty()) return std::nullopt;
    FString Oldest = std::move(Found->second.front());
    Found->second.pop_front();
    return Oldest;
}

void ULobbyManager::OnLineRefused(ULobby* Lobby, const FString& Why) {
    LogInfo("The chat server did not pass a line on: {}", Why);
    const std::optional<FString> Line = TakeOldestUnansweredLine(Lobby->GetName());
    const UPlayerProfile* Player = GetGame().GetPlayerProfile();
    // Without a matching line there is no text to show, for instance when a reconnect has cleared
    // the list.
    if (!Line || !Player) return;
    // It takes its place among the messages, so that the log keeps the order in which things were said.
    m_pendingMessages.push_back({Lobby, {Player->GetAccountId(), GetOrvexServerTime(), *Line}, true});
    ProcessNextPendingMessage();
}

void ULobbyManager::QueueChatMessage(ULobby* Lobby, const FOrvexLobbyChatMessage& Message) {
    m_pendingMessages.push_back({Lobby, Message});
    ProcessNextPendingMessage();
}

void ULobbyManager::ProcessNextPendingMessage() {
    // Strictly first in, first out: a message from an unknown sender holds back every later one,
    // even from known senders. LoadSender sets m_bLoadingSender, which ends the loop until the
    // reply calls back here.
    while (!m_pendingMessages.empty() && !m_bLoadingSender) {
        const FString& SenderId = m_pendingMessages.front().Message.SenderAccountId;
        if (const auto* Sender = FindValue(m_playerProfiles, SenderId)) {
            DeliverOldestMessage(**Sender);
        } else {
            LoadSender(SenderId);
        }
    }
}

void ULobbyManager::LoadSender(const FString& AccountId) {
    const auto OnLoaded = [this, AccountId](const FOrvexResponse& Response, UOrvexProfile* Profile) {
        // Reset clears the flag, so a reply for messages that are gone stops here.
        if (!m_bLoadingSender) return;
        m_bLoadingSender = false;
        if (UBaseProfile* Sender = Response.IsSuccess() ? Cast<UBaseProfile>(Profile) : nullptr) {
            m_playerProfiles[AccountId] = Sender;
        } else {
            // Only the message at the front is lost; it is still the one that asked, as nothing is
            // delivered during a load. A later message from the same sender asks again.
            m_pendingMessages.erase(m_pendingMessages.begin());
        }
        ProcessNextPendingMessage();
    };
    m_bLoadingSender = true;
    UOrvexIntegration::Get().GetProfile(UOnlineProfile::StaticClass(), AccountId, this, {this, OnLoaded});
}

void ULobbyManager::DeliverOldestMessage(const UBaseProfile& Sender) {
    // Taken out before any listener runs, so a listener that brings in another message does not
    // have this one delivered twice.
    const auto [Lobby, Message, bNotSent] = std::move(m_pendingMessages.front());
    m_pendingMessages.erase(m_pendingMessages.begin());

    FLobbyChatMessageInfo Info{Message.SenderAccountId, Message.Time, Message.Message, Sender.GetDisplayName(), {}};
    // A portrait is passed only if its texture is loaded already; no load is started here, and
    // otherwise PortraitRef stays empty.
    if (const TAssetPtr<UTexture2D> Avatar = Sender.GetAvatar(); IsAssetLoaded(Avatar.ToString()))
        Info.PortraitRef = Avatar;
    if (bNotSent) return m_onChatMessageNotSent.Broadcast(Lobby->GetName(), Info);
    LogVerbose("Got a message from account: {}: {}", Info.SenderAccountId, Info.Text);
    m_onChatMessageReceived.Broadcast(Lobby->GetName(), Info);
}
