#include "WebSocketServer.h"

#include <fmt/core.h>
#include <libwebsockets.h>

#include <algorithm>
#include <stdexcept>

namespace {

/// The largest payload has a 16-bit length, which leaves plenty of room for what goes around it.
constexpr size_t MaxMessageSize = 128 * 1024;
constexpr unsigned MaxSockets = 256;
constexpr lws_usec_t TickInterval = LWS_US_PER_SEC;
/// How long a closing client that reads nothing keeps its socket.
constexpr int CloseGraceSeconds = 5;

}  // namespace

/// Wakes the poll every second.
struct FWebSocketServer::FTicker {
    lws_sorted_usec_list_t Timer{};
    lws_context* Context = nullptr;

    static void Tick(lws_sorted_usec_list_t* Timer) {
        auto* Self = lws_container_of(Timer, FTicker, Timer);
        lws_sul_schedule(Self->Context, 0, &Self->Timer, &FTicker::Tick, TickInterval);
    }
};

struct FWebSocketProtocol {
    static int OnEvent(lws* Socket, lws_callback_reasons Reason, void* Session, void* Data, size_t Size) {
        if (!Socket || !Session) return lws_callback_http_dummy(Socket, Reason, Session, Data, Size);
        auto& Server = *static_cast<FWebSocketServer*>(lws_context_user(lws_get_context(Socket)));
        auto& Id = *static_cast<FWebSocketServer::FClientId*>(Session);

        switch (Reason) {
            case LWS_CALLBACK_ESTABLISHED: return Server.Admit(Id = ++Server.m_LastId, Socket) ? 0 : -1;
            case LWS_CALLBACK_RECEIVE: return Server.Receive(Id, {static_cast<const char*>(Data), Size}) ? 0 : -1;
            case LWS_CALLBACK_RECEIVE_PONG:
                if (Server.OnHeard && Server.m_Clients.contains(Id)) Server.OnHeard(Id);
                return 0;
            case LWS_CALLBACK_SERVER_WRITEABLE: return Server.WriteNext(Id) ? 0 : -1;
            case LWS_CALLBACK_CLOSED:
                if (Server.m_Clients.erase(Id) > 0 && Server.OnClosed) Server.OnClosed(Id);
                return 0;
            default: return lws_callback_http_dummy(Socket, Reason, Session, Data, Size);
        }
    }

    static constexpr lws_protocols Table[] = {{"orvex-realtime-protocol", OnEvent, sizeof(FWebSocketServer::FClientId)},
                                              {}};
};

FWebSocketServer::FWebSocketServer(int32 Port) : m_Ticker(std::make_unique<FTicker>()) {
    lws_set_log_level(0, nullptr);

    lws_context_creation_info Info{};
    Info.iface = "127.0.0.1";
    Info.port = Port;
    Info.protocols = FWebSocketProtocol::Table;
    Info.options = LWS_SERVER_OPTION_DISABLE_IPV6 | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND;
    Info.gid = Info.uid = -1;
    Info.fd_limit_per_thread = MaxSockets;
    Info.user = this;
    m_Context = lws_create_context(&Info);
    if (!m_Context) throw std::runtime_error(fmt::format("cannot listen for WebSocket clients on port {}", Port));
    m_Port = lws_get_vhost_listen_port(lws_get_vhost_by_name(m_Context, "default"));
    m_Ticker->Context = m_Context;
    FTicker::Tick(&m_Ticker->Timer);
}

FWebSocketServer::~FWebSocketServer() {
    OnClosed = nullptr;
    lws_sul_cancel(&m_Ticker->Timer);
    lws_context_destroy(m_Context);
}

FString FWebSocketServer::GetUrl() const {
    return fmt::format("ws://127.0.0.1:{}", m_Port);
}

void FWebSocketServer::Poll(EWait Wait) {
    lws_service(m_Context, Wait == EWait::No ? -1 : 0);
}

void FWebSocketServer::Wake() {
    lws_cancel_service(m_Context);
}

void FWebSocketServer::Send(FClientId Client, std::string_view Message) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end() || Found->second.bClosing) return;
    FClient& To = Found->second;
    if (To.QueuedBytes + Message.size() > MaxQueuedBytes) {
        To.Outgoing.clear();
        To.QueuedBytes = 0;
        // Its socket may never take the close frame, since it reads nothing.
        lws_set_timeout(To.Socket, PENDING_TIMEOUT_USER_OK, CloseGraceSeconds);
        return Close(Client, ECloseCode::PolicyViolation);
    }
    // The library writes the frame header in front of the payload.
    To.Outgoing.emplace_back(LWS_PRE, '\0').append(Message);
    To.QueuedBytes += Message.size();
    lws_callback_on_writable(To.Socket);
}

void FWebSocketServer::Close(FClientId Client, ECloseCode Code) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end() || Found->second.bClosing) return;
    Found->second.bClosing = true;
    Found->second.CloseCode = Code;
    lws_callback_on_writable(Found->second.Socket);
}

void FWebSocketServer::Ping(FClientId Client) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end() || Found->second.bClosing) return;
    Found->second.bPingDue = true;
    lws_callback_on_writable(Found->second.Socket);
}

size_t FWebSocketServer::GetQueuedBytes(FClientId Client) const {
    const auto Found = m_Clients.find(Client);
    return Found == m_Clients.end() ? 0 : Found->second.QueuedBytes;
}

bool FWebSocketServer::Admit(FClientId Id, lws* Socket) {
    char Address[64] = {};
    lws_get_peer_simple(Socket, Address, sizeof Address);
    const auto FromPeer = [&](const auto& Entry) { return Entry.second.Peer == Address; };
    if (std::ranges::count_if(m_Clients, FromPeer) >= MaxConnectionsPerPeer) {
        lws_close_reason(Socket, LWS_CLOSE_STATUS_POLICY_VIOLATION, nullptr, 0);
        return false;
    }
    m_Clients[Id] = {.Socket = Socket, .Peer = Address};
    if (OnOpened) OnOpened(Id);
    return true;
}

bool FWebSocketServer::Receive(FClientId Id, std::string_view Fragment) {
    const auto Found = m_Clients.find(Id);
    // Not admitted, or on its way out.
    if (Found == m_Clients.end() || Found->second.bClosing) return true;
    FClient& Client = Found->second;
    if (OnHeard) OnHeard(Id);
    if (Client.Incoming.append(Fragment).size() > MaxMessageSize) {
        lws_close_reason(Client.Socket, LWS_CLOSE_STATUS_MESSAGE_TOO_LARGE, nullptr, 0);
        return false;
    }
    if (lws_remaining_packet_payload(Client.Socket) > 0 || !lws_is_final_fragment(Client.Socket)) return true;

    const FString Message = std::exchange(Client.Incoming, {});
    if (OnMessage) OnMessage(Id, Message);
    return true;
}

bool FWebSocketServer::WriteNext(FClientId Id) {
    const auto Found = m_Clients.find(Id);
    if (Found == m_Clients.end()) return false;
    FClient& Client = Found->second;
    if (std::exchange(Client.bPingDue, false)) {
        unsigned char Ping[LWS_PRE + 1] = {};
        lws_callback_on_writable(Client.Socket);
        return lws_write(Client.Socket, Ping + LWS_PRE, 0, LWS_WRITE_PING) >= 0;
    }
    if (Client.Outgoing.empty()) {
        if (!Client.bClosing) return true;
        lws_close_reason(Client.Socket, lws_close_status(Client.CloseCode), nullptr, 0);
        return false;
    }

    FString Padded = std::move(Client.Outgoing.front());
    Client.Outgoing.pop_front();
    Client.QueuedBytes -= Padded.size() - LWS_PRE;
    if (!Client.Outgoing.empty() || Client.bClosing) lws_callback_on_writable(Client.Socket);
    auto* Payload = reinterpret_cast<unsigned char*>(Padded.data()) + LWS_PRE;
    return lws_write(Client.Socket, Payload, Padded.size() - LWS_PRE, LWS_WRITE_BINARY) >= 0;
}
