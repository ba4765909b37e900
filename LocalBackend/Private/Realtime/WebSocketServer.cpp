#include "WebSocketServer.h"

#include <fmt/core.h>
#include <libwebsockets.h>

#include <stdexcept>

namespace {

/// The largest payload has a 16-bit length, which leaves plenty of room for what goes around it.
constexpr size_t MaxMessageSize = 128 * 1024;
constexpr unsigned MaxSockets = 256;

}  // namespace

struct FWebSocketProtocol {
    static int OnEvent(lws* Socket, lws_callback_reasons Reason, void* Session, void* Data, size_t Size) {
        if (!Socket || !Session) return lws_callback_http_dummy(Socket, Reason, Session, Data, Size);
        auto& Server = *static_cast<FWebSocketServer*>(lws_context_user(lws_get_context(Socket)));
        auto& Id = *static_cast<FWebSocketServer::FClientId*>(Session);

        switch (Reason) {
            case LWS_CALLBACK_ESTABLISHED: Server.m_Clients[Id = ++Server.m_LastId].Socket = Socket; return 0;
            case LWS_CALLBACK_RECEIVE: return Server.Receive(Id, {static_cast<const char*>(Data), Size}) ? 0 : -1;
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

FWebSocketServer::FWebSocketServer(int32 Port) {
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
}

FWebSocketServer::~FWebSocketServer() {
    OnClosed = nullptr;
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
    if (Found == m_Clients.end()) return;
    // The library writes the frame header in front of the payload.
    Found->second.Outgoing.emplace_back(LWS_PRE, '\0').append(Message);
    lws_callback_on_writable(Found->second.Socket);
}

void FWebSocketServer::Close(FClientId Client) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end()) return;
    Found->second.bClosing = true;
    lws_callback_on_writable(Found->second.Socket);
}

bool FWebSocketServer::Receive(FClientId Id, std::string_view Fragment) {
    FClient& Client = m_Clients.at(Id);
    if (Client.Incoming.append(Fragment).size() > MaxMessageSize) return false;
    if (lws_remaining_packet_payload(Client.Socket) > 0 || !lws_is_final_fragment(Client.Socket)) return true;

    const FString Message = std::exchange(Client.Incoming, {});
    if (OnMessage && !Client.bClosing) OnMessage(Id, Message);
    return true;
}

bool FWebSocketServer::WriteNext(FClientId Id) {
    FClient& Client = m_Clients.at(Id);
    if (Client.Outgoing.empty()) return !Client.bClosing;

    FString Padded = std::move(Client.Outgoing.front());
    Client.Outgoing.pop_front();
    if (!Client.Outgoing.empty() || Client.bClosing) lws_callback_on_writable(Client.Socket);
    auto* Payload = reinterpret_cast<unsigned char*>(Padded.data()) + LWS_PRE;
    return lws_write(Client.Socket, Payload, Padded.size() - LWS_PRE, LWS_WRITE_BINARY) >= 0;
}
