#include "WebSocketServer.h"

#include <fmt/core.h>
#include <libwebsockets.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>

#include "Core/Strings.h"

namespace {

/// The largest payload has a 16-bit length, which leaves plenty of room for what goes around it.
constexpr size_t MaxMessageSize = 128 * 1024;
constexpr size_t MaxHeadBytes = 16 * 1024;
constexpr unsigned MaxSockets = 256;
constexpr lws_usec_t TickInterval = LWS_US_PER_SEC;
/// How long a closing client that reads nothing keeps its socket.
constexpr int CloseGraceSeconds = 5;
constexpr const char* Protocol = "orvex-realtime-protocol";
constexpr std::string_view Handshake = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

namespace Opcode {
constexpr uint8 Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA;
}
constexpr uint8 Final = 0x80, Reserved = 0x70, Masked = 0x80;
constexpr size_t MaxControlPayload = 125;

/// The value of a header, by its name in any case; empty when it is not there.
FString HeaderValue(std::string_view Head, std::string_view Name) {
    for (size_t Start = Head.find("\r\n"); Start != Head.npos;) {
        Start += 2;
        const size_t End = Head.find("\r\n", Start);
        const std::string_view Line = Head.substr(Start, End == Head.npos ? End : End - Start);
        const size_t Colon = Line.find(':');
        if (Colon != Line.npos && EqualsIgnoreCase(Line.substr(0, Colon), Name))
            return Trim(FString(Line.substr(Colon + 1)));
        Start = End;
    }
    return {};
}

bool ListsIgnoringCase(std::string_view List, std::string_view Wanted) {
    return ToLower(FString(List)).find(ToLower(FString(Wanted))) != FString::npos;
}

FString AcceptKey(std::string_view Key) {
    const FString Joined = FString(Key) + FString(Handshake);
    unsigned char Digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(Joined.data()), Joined.size(), Digest);
    unsigned char Encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int Length = EVP_EncodeBlock(Encoded, Digest, SHA_DIGEST_LENGTH);
    return {reinterpret_cast<const char*>(Encoded), size_t(Length)};
}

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
        if (!Socket || !Session) return 0;
        auto& Server = *static_cast<FWebSocketServer*>(lws_context_user(lws_get_context(Socket)));
        auto& Id = *static_cast<FWebSocketServer::FClientId*>(Session);

        switch (Reason) {
            case LWS_CALLBACK_RAW_ADOPT: return Server.Admit(Id = ++Server.m_LastId, Socket) ? 0 : -1;
            case LWS_CALLBACK_RAW_RX: return Server.Receive(Id, {static_cast<const char*>(Data), Size}) ? 0 : -1;
            case LWS_CALLBACK_RAW_WRITEABLE: return Server.WriteNext(Id) ? 0 : -1;
            case LWS_CALLBACK_RAW_CLOSE:
                if (Server.m_Clients.erase(Id) > 0 && Server.OnClosed) Server.OnClosed(Id);
                return 0;
            default: return 0;
        }
    }

    static constexpr lws_protocols Table[] = {{Protocol, OnEvent, sizeof(FWebSocketServer::FClientId)}, {}};
};

FWebSocketServer::FWebSocketServer(int32 Port) : m_Ticker(std::make_unique<FTicker>()) {
    lws_set_log_level(0, nullptr);

    lws_context_creation_info Info{};
    Info.iface = "127.0.0.1";
    Info.port = Port;
    Info.protocols = FWebSocketProtocol::Table;
    Info.options = LWS_SERVER_OPTION_DISABLE_IPV6 | LWS_SERVER_OPTION_FAIL_UPON_UNABLE_TO_BIND |
                   LWS_SERVER_OPTION_ADOPT_APPLY_LISTEN_ACCEPT_CONFIG;
    Info.listen_accept_role = "raw-skt";
    Info.listen_accept_protocol = Protocol;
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
    if (Found == m_Clients.end() || Found->second.bClosing || !Found->second.bUpgraded) return;
    FClient& To = Found->second;
    if (To.QueuedBytes + Message.size() > MaxQueuedBytes) {
        To.Outgoing.clear();
        To.QueuedBytes = 0;
        // Its socket may never take the close frame, since it reads nothing.
        lws_set_timeout(To.Socket, PENDING_TIMEOUT_USER_OK, CloseGraceSeconds);
        return Close(Client, ECloseCode::PolicyViolation);
    }
    Queue(To, Opcode::Binary, Message);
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
    if (Found == m_Clients.end() || Found->second.bClosing || !Found->second.bUpgraded) return;
    Queue(Found->second, Opcode::Ping, {});
}

size_t FWebSocketServer::GetQueuedBytes(FClientId Client) const {
    const auto Found = m_Clients.find(Client);
    return Found == m_Clients.end() ? 0 : Found->second.QueuedBytes;
}

bool FWebSocketServer::Admit(FClientId Id, lws* Socket) {
    char Address[64] = {};
    lws_get_peer_simple(Socket, Address, sizeof Address);
    const auto FromPeer = [&](const auto& Entry) { return Entry.second.Peer == Address; };
    if (std::ranges::count_if(m_Clients, FromPeer) >= MaxConnectionsPerPeer) return false;
    m_Clients[Id] = {.Socket = Socket, .Peer = Address};
    if (OnOpened) OnOpened(Id);
    return true;
}

void FWebSocketServer::Queue(FClient& Client, uint8 Code, std::string_view Payload) {
    // The library asks for room in front of what it writes.
    FString Frame(LWS_PRE, '\0');
    Frame += char(Final | Code);
    if (Payload.size() < 126) {
        Frame += char(Payload.size());
    } else if (Payload.size() <= 0xFFFF) {
        Frame += char(126);
        for (int Shift = 8; Shift >= 0; Shift -= 8) Frame += char((Payload.size() >> Shift) & 0xFF);
    } else {
        Frame += char(127);
        for (int Shift = 56; Shift >= 0; Shift -= 8) Frame += char((uint64(Payload.size()) >> Shift) & 0xFF);
    }
    Frame += Payload;
    Client.QueuedBytes += Frame.size() - LWS_PRE;
    Client.Outgoing.push_back(std::move(Frame));
    lws_callback_on_writable(Client.Socket);
}

bool FWebSocketServer::Receive(FClientId Id, std::string_view Bytes) {
    const auto Found = m_Clients.find(Id);
    // On its way out: what it says now is not heard.
    if (Found == m_Clients.end() || Found->second.bClosing) return true;
    FClient& Client = Found->second;
    Client.Received += Bytes;
    if (!Client.bUpgraded && !Upgrade(Client)) return false;
    return !Client.bUpgraded || ReadFrames(Id, Client);
}

bool FWebSocketServer::Upgrade(FClient& Client) {
    const size_t End = Client.Received.find("\r\n\r\n");
    if (End == FString::npos) return Client.Received.size() <= MaxHeadBytes;
    const std::string_view Head = std::string_view(Client.Received).substr(0, End + 2);

    const FString Key = HeaderValue(Head, "Sec-WebSocket-Key");
    const bool bWellFormed = Head.starts_with("GET ") && !Key.empty() &&
                             ListsIgnoringCase(HeaderValue(Head, "Upgrade"), "websocket") &&
                             ListsIgnoringCase(HeaderValue(Head, "Connection"), "upgrade") &&
                             HeaderValue(Head, "Sec-WebSocket-Version") == "13";
    if (!bWellFormed) {
        FString Refusal(LWS_PRE, '\0');
        Refusal += "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        Client.Outgoing.push_back(std::move(Refusal));
        Client.bClosing = Client.bCloseSent = true;
        lws_callback_on_writable(Client.Socket);
        return true;
    }
    FString Reply(LWS_PRE, '\0');
    Reply += fmt::format(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: {}\r\n",
        AcceptKey(Key));
    if (ListsIgnoringCase(HeaderValue(Head, "Sec-WebSocket-Protocol"), Protocol))
        Reply += fmt::format("Sec-WebSocket-Protocol: {}\r\n", Protocol);
    Reply += "\r\n";
    Client.Outgoing.push_back(std::move(Reply));
    lws_callback_on_writable(Client.Socket);
    Client.Received.erase(0, End + 4);
    Client.bUpgraded = true;
    return true;
}

bool FWebSocketServer::ReadFrames(FClientId Id, FClient& Client) {
    const auto Refuse = [&](ECloseCode Code) {
        Client.Received.clear();
        Client.Incoming.clear();
        Client.bInMessage = false;
        Close(Id, Code);
        return true;
    };
    while (!Client.bClosing && Client.Received.size() >= 2) {
        const auto* Bytes = reinterpret_cast<const uint8*>(Client.Received.data());
        const uint8 Code = Bytes[0] & 0x0F;
        const bool bFinal = Bytes[0] & Final;
        // A client masks every frame that it sends: one that does not is no client of this protocol.
        if ((Bytes[0] & Reserved) || !(Bytes[1] & Masked)) return Refuse(ECloseCode::ProtocolError);

        size_t Length = Bytes[1] & 0x7F;
        size_t HeadLength = 2;
        if (Length >= 126) {
            const size_t Extra = Length == 126 ? 2 : 8;
            if (Client.Received.size() < 2 + Extra) return true;
            Length = 0;
            for (size_t Index = 0; Index < Extra; ++Index) Length = (Length << 8) | Bytes[2 + Index];
            HeadLength += Extra;
        }
        if (Length > MaxMessageSize || Client.Incoming.size() + Length > MaxMessageSize)
            return Refuse(ECloseCode::MessageTooBig);
        if (Code >= Opcode::Close && (!bFinal || Length > MaxControlPayload)) return Refuse(ECloseCode::ProtocolError);
        const size_t MaskAt = HeadLength;
        if (Client.Received.size() < MaskAt + 4 + Length) return true;

        FString Payload = Client.Received.substr(MaskAt + 4, Length);
        for (size_t Index = 0; Index < Payload.size(); ++Index) Payload[Index] ^= char(Bytes[MaskAt + Index % 4]);
        Client.Received.erase(0, MaskAt + 4 + Length);
        if (OnHeard) OnHeard(Id);

        switch (Code) {
            case Opcode::Continuation:
            case Opcode::Text:
            case Opcode::Binary: {
                if ((Code == Opcode::Continuation) != Client.bInMessage) return Refuse(ECloseCode::ProtocolError);
                Client.bInMessage = !bFinal;
                Client.Incoming += Payload;
                if (bFinal && OnMessage) OnMessage(Id, std::exchange(Client.Incoming, {}));
                break;
            }
            case Opcode::Close: Close(Id, ECloseCode::Normal); break;
            case Opcode::Ping: Queue(Client, Opcode::Pong, Payload); break;
            case Opcode::Pong: break;
            default: return Refuse(ECloseCode::ProtocolError);
        }
    }
    return true;
}

bool FWebSocketServer::WriteNext(FClientId Id) {
    const auto Found = m_Clients.find(Id);
    if (Found == m_Clients.end()) return false;
    FClient& Client = Found->second;
    if (Client.Outgoing.empty()) {
        if (!Client.bClosing) return true;
        // The close frame has gone: the socket may go too.
        if (Client.bCloseSent || !Client.bUpgraded) return false;
        const auto Code = uint16(Client.CloseCode);
        Queue(Client, Opcode::Close, FString{char(Code >> 8), char(Code & 0xFF)});
        Client.bCloseSent = true;
    }

    FString Padded = std::move(Client.Outgoing.front());
    Client.Outgoing.pop_front();
    Client.QueuedBytes -= std::min(Client.QueuedBytes, Padded.size() - LWS_PRE);
    if (!Client.Outgoing.empty() || Client.bClosing) lws_callback_on_writable(Client.Socket);
    auto* Payload = reinterpret_cast<unsigned char*>(Padded.data()) + LWS_PRE;
    return lws_write(Client.Socket, Payload, Padded.size() - LWS_PRE, LWS_WRITE_RAW) >= 0;
}
