#include "WebSocketServer.h"

#include <fmt/core.h>
#include <libwebsockets.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "Core/Strings.h"
#include "Frame/FreedMemory.h"
#include "Frame/HttpTokens.h"
#include "Rules/PlayerText.h"

namespace {

/// The largest payload has a 16-bit length, which leaves plenty of room for what goes around it.
constexpr size_t MaxMessageSize = 128 * 1024;
constexpr size_t MaxHeadBytes = 16 * 1024;
constexpr unsigned MaxSockets = 256;
constexpr lws_usec_t TickInterval = LWS_US_PER_SEC;
/// What the queues may have freed before the heap gives it back to the system, at most once in that time.
constexpr size_t TrimAfterFreedBytes = 4 << 20;
constexpr auto TrimInterval = std::chrono::seconds(1);
constexpr const char* Protocol = "orvex-realtime-protocol";
constexpr std::string_view Handshake = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

namespace Opcode {
constexpr uint8 Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA;
}
constexpr uint8 Final = 0x80, Reserved = 0x70, Masked = 0x80;
constexpr size_t MaxControlPayload = 125;

/// The head of an upgrade as it was asked: its request line and its headers, by name in lower case.
struct FUpgradeHead {
    FString Method, Target, Version;
    std::multimap<FString, FString> Headers;

    /// Null when the head is not one of HTTP: a request line of three parts, then lines of a name and a value.
    static std::optional<FUpgradeHead> Read(std::string_view Head);

    /// The value of a header that must come once; null when it does not come, or comes more than once.
    std::optional<FString> Single(std::string_view Name) const {
        const auto [First, Last] = Headers.equal_range(FString(Name));
        if (First == Last || std::next(First) != Last) return std::nullopt;
        return First->second;
    }
    /// Whether a header whose value is a list names that item, over all the times that the header comes.
    bool Lists(std::string_view Name, std::string_view Item, bool bIgnoringCase = true) const {
        const auto [First, Last] = Headers.equal_range(FString(Name));
        return std::any_of(First, Last, [&](const auto& Header) {
            return std::ranges::any_of(Split(Header.second, ","), [&](const FString& Listed) {
                const FString Trimmed = Trim(Listed);
                return bIgnoringCase ? EqualsIgnoreCase(Trimmed, Item) : Trimmed == Item;
            });
        });
    }
};

std::optional<FUpgradeHead> FUpgradeHead::Read(std::string_view Head) {
    FUpgradeHead Read;
    const size_t LineEnd = Head.find("\r\n");
    const std::vector<FString> RequestLine = Split(Head.substr(0, LineEnd), " ", EEmptyParts::Keep);
    if (RequestLine.size() != 3) return std::nullopt;
    Read.Method = RequestLine[0];
    Read.Target = RequestLine[1];
    Read.Version = RequestLine[2];

    for (size_t Start = LineEnd + 2; Start < Head.size();) {
        const size_t End = Head.find("\r\n", Start);
        const std::string_view Line = Head.substr(Start, End - Start);
        const size_t Colon = Line.find(':');
        // A name runs up to its colon: a line that begins with a space continues an earlier one, which HTTP no
        // longer allows.
        if (Colon == Line.npos || Colon == 0 || !IsToken(Line.substr(0, Colon)) || HasControlCharacter(Line))
            return std::nullopt;
        Read.Headers.emplace(ToLower(Line.substr(0, Colon)), Trim(Line.substr(Colon + 1)));
        Start = End + 2;
    }
    return Read;
}

/// HTTP/1.1 or later: "HTTP/" and a digit, a dot and a digit.
bool IsHttp11OrLater(std::string_view Version) {
    const auto IsDigit = [](char Character) { return Character >= '0' && Character <= '9'; };
    if (Version.size() != 8 || !Version.starts_with("HTTP/") || Version[6] != '.' || !IsDigit(Version[5]) ||
        !IsDigit(Version[7]))
        return false;
    return Version[5] > '1' || (Version[5] == '1' && Version[7] >= '1');
}

/// A resource on this server, or the whole address of one.
bool IsRequestTarget(std::string_view Target) {
    return Target.starts_with('/') || StartsWithIgnoreCase(Target, "http://") ||
           StartsWithIgnoreCase(Target, "https://");
}

/// The key is 16 random bytes in base64: 22 characters of the alphabet, the last of which leaves the unused bits
/// clear, and two of padding.
bool IsUpgradeKey(std::string_view Key) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr size_t Characters = 22;
    if (Key.size() != Characters + 2 || !Key.ends_with("==")) return false;
    const std::string_view Encoded = Key.substr(0, Characters);
    if (Encoded.find_first_not_of(Alphabet) != Encoded.npos) return false;
    return Alphabet.find(Encoded.back()) % 16 == 0;
}

/// The status of the answer to an upgrade's head: 101, 426 for another version of the protocol, or 400.
int32 JudgeUpgrade(const std::optional<FUpgradeHead>& Head) {
    constexpr int32 Upgraded = 101, Malformed = 400, OtherVersion = 426;
    if (!Head || Head->Method != "GET" || !IsRequestTarget(Head->Target) || !IsHttp11OrLater(Head->Version))
        return Malformed;
    const std::optional<FString> Host = Head->Single("host");
    const std::optional<FString> Key = Head->Single("sec-websocket-key");
    const std::optional<FString> Version = Head->Single("sec-websocket-version");
    if (!Host || Host->empty() || !Head->Lists("upgrade", "websocket") || !Head->Lists("connection", "upgrade") ||
        !Key || !IsUpgradeKey(*Key) || !Version)
        return Malformed;
    return *Version == "13" ? Upgraded : OtherVersion;
}

/// A frame behind the room that the library asks for in front of what it writes.
FString MakeFrame(uint8 Code, std::string_view Payload) {
    const size_t LengthBytes = Payload.size() < 126 ? 0 : Payload.size() <= 0xFFFF ? 2 : 8;
    FString Frame;
    Frame.reserve(LWS_PRE + 2 + LengthBytes + Payload.size());
    Frame.assign(LWS_PRE, '\0');
    Frame += char(Final | Code);
    Frame += char(LengthBytes == 0 ? Payload.size() : LengthBytes == 2 ? 126 : 127);
    for (int Shift = int(LengthBytes) * 8 - 8; Shift >= 0; Shift -= 8)
        Frame += char((uint64(Payload.size()) >> Shift) & 0xFF);
    Frame += Payload;
    return Frame;
}

/// The memory that a queued frame holds: its place in the queue, and its bytes with their room in front, in a piece
/// of the heap with the allocator's own header.
size_t HeldBy(const FString& Padded) {
    constexpr size_t HeapHeader = 2 * sizeof(size_t);
    return sizeof(FString) + Padded.capacity() + 1 + HeapHeader;
}

/// The machine's time passed since the server began.
FWebSocketServer::FClock SteadyClock() {
    return [Start = std::chrono::steady_clock::now()] {
        const auto Passed = std::chrono::steady_clock::now() - Start;
        return FTimespan(std::chrono::duration_cast<std::chrono::microseconds>(Passed).count() *
                         (FTimespan::TicksPerSecond / 1'000'000));
    };
}

FString AcceptKey(std::string_view Key) {
    const FString Joined = FString(Key) + FString(Handshake);
    unsigned char Digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(Joined.data()), Joined.size(), Digest);
    unsigned char Encoded[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
    const int Length = EVP_EncodeBlock(Encoded, Digest, SHA_DIGEST_LENGTH);
    return {reinterpret_cast<const char*>(Encoded), size_t(Length)};
}

/// What is wrong with a peer's close frame: a body is a code that a peer may send, then a reason in UTF-8.
std::optional<FWebSocketServer::ECloseCode> FindCloseFault(std::string_view Payload) {
    using ECloseCode = FWebSocketServer::ECloseCode;
    if (Payload.empty()) return std::nullopt;
    if (Payload.size() == 1) return ECloseCode::ProtocolError;
    const unsigned Code = (uint8(Payload[0]) << 8) | uint8(Payload[1]);
    // Those of the protocol, less the ones that only tell what happened without a close frame; then those that
    // applications register or choose.
    const bool bSendable = (Code >= 1000 && Code <= 1014 && Code != 1004 && Code != 1005 && Code != 1006) ||
                           (Code >= 3000 && Code <= 4999);
    if (!bSendable) return ECloseCode::ProtocolError;
    if (!IsWellFormedUtf8(Payload.substr(2))) return ECloseCode::InvalidPayload;
    return std::nullopt;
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
            case LWS_CALLBACK_RAW_CLOSE: Server.Forget(Id); return 0;
            default: return 0;
        }
    }

    static constexpr lws_protocols Table[] = {{Protocol, OnEvent, sizeof(FWebSocketServer::FClientId)}, {}};
};

FWebSocketServer::FWebSocketServer(int32 Port, FClock Clock)
    : m_Clock(Clock ? std::move(Clock) : SteadyClock()), m_Ticker(std::make_unique<FTicker>()) {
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
    DropOverdue();
    lws_service(m_Context, Wait == EWait::No ? -1 : 0);
    // The heap keeps what this thread gives back for its next use: a burst of messages to many clients, or clients
    // that each held their queue's worth, would leave the process that large for good.
    const auto Now = std::chrono::steady_clock::now();
    if (m_Freed < TrimAfterFreedBytes || Now < m_NextTrim) return;
    m_Freed = 0;
    m_NextTrim = Now + TrimInterval;
    GiveBackFreedMemory();
}

void FWebSocketServer::Drop(FClient& Client) {
    m_Freed += Client.QueuedBytes + Client.Received.capacity() + Client.Incoming.capacity();
    Client.Outgoing.clear();
    Client.QueuedBytes = 0;
    Client.Received = FString();
    Client.Incoming = FString();
}

void FWebSocketServer::DropOverdue() {
    const FTimespan Now = m_Clock();
    for (auto& [Id, Client] : m_Clients) {
        // Killed at the library's next look at its timeouts, in the service that follows: what it still held to
        // send goes with it.
        if (Client.bClosing && Client.DropAt <= Now)
            lws_set_timeout(Client.Socket, PENDING_TIMEOUT_CLOSE_SEND, LWS_TO_KILL_ASYNC);
    }
}

void FWebSocketServer::Wake() {
    lws_cancel_service(m_Context);
}

void FWebSocketServer::Send(FClientId Client, std::string_view Message) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end() || Found->second.bClosing || !Found->second.bUpgraded) return;
    QueueFrame(Client, Found->second, Opcode::Binary, Message);
}

void FWebSocketServer::Offer(FClientId Client, std::string_view Message, size_t Behind) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end() || Found->second.QueuedBytes > Behind) return;
    Send(Client, Message);
}

void FWebSocketServer::QueueFrame(FClientId Id, FClient& Client, uint8 Code, std::string_view Payload) {
    FString Frame = MakeFrame(Code, Payload);
    if (Client.QueuedBytes + HeldBy(Frame) <= MaxQueuedBytes) return Queue(Client, std::move(Frame));
    Drop(Client);
    Close(Id, ECloseCode::PolicyViolation);
}

void FWebSocketServer::Close(FClientId Client, ECloseCode Code) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end() || Found->second.bClosing) return;
    Found->second.CloseCode = Code;
    BeginClosing(Found->second);
}

void FWebSocketServer::BeginClosing(FClient& Client) {
    // A client that reads nothing never makes room for its close frame: the deadline ends its close all the same.
    // It ends by the server's clock, which a test may move on, or by the library's own timer on the machine's time,
    // whichever comes first: a clock that stands still or is set back holds no socket.
    Client.bClosing = true;
    Client.DropAt = m_Clock() + CloseGrace;
    lws_set_timeout(Client.Socket, PENDING_TIMEOUT_CLOSE_SEND, int(CloseGrace.GetTotalSeconds()));
    lws_callback_on_writable(Client.Socket);
}

void FWebSocketServer::Ping(FClientId Client) {
    const auto Found = m_Clients.find(Client);
    if (Found == m_Clients.end() || Found->second.bClosing || !Found->second.bUpgraded) return;
    QueueFrame(Client, Found->second, Opcode::Ping, {});
}

size_t FWebSocketServer::GetQueuedBytes(FClientId Client) const {
    const auto Found = m_Clients.find(Client);
    return Found == m_Clients.end() ? 0 : Found->second.QueuedBytes;
}

bool FWebSocketServer::Admit(FClientId Id, lws* Socket) {
    char Address[64] = {};
    lws_get_peer_simple(Socket, Address, sizeof Address);
    if (m_Held >= MaxClients || m_Untrusted >= MaxUntrustedClients) MakeWay();
    m_Clients[Id] = {.Socket = Socket, .Peer = Address, .CameAt = ++m_Events, .HeardAt = m_Events};
    ++m_Held;
    ++m_Untrusted;
    if (OnOpened) OnOpened(Id);
    return true;
}

void FWebSocketServer::MakeWay() {
    const bool bUntrustedFirst = m_Untrusted >= MaxUntrustedClients;
    // The places are shared among the owners that hold some, and the newcomer as one more. An owner past its share
    // makes way before anyone who has not signed in yet: otherwise one account that opens again each connection cut
    // would have its own newest connections cut the newcomer before it could sign in.
    const size_t Share = std::max<size_t>(1, MaxClients / (m_HeldByOwner.size() + 1));
    const auto Rank = [&](const FClient& Client) {
        if (Client.bClosing) return std::tuple(0, size_t(0), Client.CameAt);
        // What an untrusted client says proves nothing: the first to come goes first.
        if (!Client.bTrusted) return std::tuple(bUntrustedFirst ? 1 : 3, size_t(0), Client.CameAt);
        // An owner that holds many goes before one that holds few, whoever speaks more: otherwise one account could
        // open connections until every quiet player had made way for them.
        const size_t Held = m_HeldByOwner.at(Client.Owner);
        return std::tuple(Held > Share ? 2 : 4, std::numeric_limits<size_t>::max() - Held, Client.HeardAt);
    };
    FClient* Chosen = nullptr;
    for (auto& [Id, Client] : m_Clients) {
        if (!Client.bCut && (!Chosen || Rank(Client) < Rank(*Chosen))) Chosen = &Client;
    }
    if (Chosen) Cut(*Chosen);
}

void FWebSocketServer::Cut(FClient& Client) {
    // Its socket goes at the library's next look at its timeouts; what it held goes now.
    Client.bCut = Client.bClosing = true;
    Drop(Client);
    Uncount(Client);
    lws_set_timeout(Client.Socket, PENDING_TIMEOUT_CLOSE_SEND, LWS_TO_KILL_ASYNC);
}

void FWebSocketServer::Forget(FClientId Id) {
    const auto Found = m_Clients.find(Id);
    if (Found == m_Clients.end()) return;
    if (!Found->second.bCut) Uncount(Found->second);
    Drop(Found->second);
    m_Clients.erase(Found);
    if (OnClosed) OnClosed(Id);
}

void FWebSocketServer::Uncount(const FClient& Client) {
    --m_Held;
    if (!Client.bTrusted) {
        --m_Untrusted;
    } else if (const auto Owned = m_HeldByOwner.find(Client.Owner); --Owned->second == 0) {
        m_HeldByOwner.erase(Owned);
    }
}

void FWebSocketServer::Trust(FClientId Id, const FString& Owner) {
    const auto Found = m_Clients.find(Id);
    if (Found == m_Clients.end() || Found->second.bTrusted || Found->second.bCut) return;
    Found->second.bTrusted = true;
    Found->second.Owner = Owner;
    ++m_HeldByOwner[Owner];
    --m_Untrusted;
}

void FWebSocketServer::Queue(FClient& Client, FString Padded) {
    Client.QueuedBytes += HeldBy(Padded);
    Client.Outgoing.push_back(std::move(Padded));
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
    // The head ends at its first empty line, which must have come within the bound.
    const size_t End = std::string_view(Client.Received).substr(0, MaxHeadBytes).find("\r\n\r\n");
    if (End == FString::npos) {
        if (Client.Received.size() >= MaxHeadBytes) RefuseUpgrade(Client, 431);
        return true;
    }
    const std::string_view Head = std::string_view(Client.Received).substr(0, End + 2);
    const std::optional<FUpgradeHead> Read = FUpgradeHead::Read(Head);
    if (const int32 Status = JudgeUpgrade(Read); Status != 101) {
        RefuseUpgrade(Client, Status);
        return true;
    }
    FString Reply(LWS_PRE, '\0');
    Reply += fmt::format(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: {}\r\n",
        AcceptKey(*Read->Single("sec-websocket-key")));
    if (Read->Lists("sec-websocket-protocol", Protocol, false))
        Reply += fmt::format("Sec-WebSocket-Protocol: {}\r\n", Protocol);
    Reply += "\r\n";
    Queue(Client, std::move(Reply));
    Client.Received.erase(0, End + 4);
    Client.bUpgraded = true;
    return true;
}

void FWebSocketServer::RefuseUpgrade(FClient& Client, int32 Status) {
    FString Refusal(LWS_PRE, '\0');
    switch (Status) {
        // A client of another version is told the one spoken here, so that it may ask again.
        case 426: Refusal += "HTTP/1.1 426 Upgrade Required\r\nSec-WebSocket-Version: 13\r\n"; break;
        case 431: Refusal += "HTTP/1.1 431 Request Header Fields Too Large\r\n"; break;
        default: Refusal += "HTTP/1.1 400 Bad Request\r\n"; break;
    }
    Refusal += "Content-Length: 0\r\nConnection: close\r\n\r\n";
    Client.Received.clear();
    Queue(Client, std::move(Refusal));
    Client.bCloseSent = true;
    BeginClosing(Client);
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
            // The longest length has its top bit clear.
            if (Extra == 8 && (Bytes[2] & 0x80)) return Refuse(ECloseCode::ProtocolError);
            Length = 0;
            for (size_t Index = 0; Index < Extra; ++Index) Length = (Length << 8) | Bytes[2 + Index];
            HeadLength += Extra;
        }
        const bool bControl = Code >= Opcode::Close;
        if (bControl && (!bFinal || Length > MaxControlPayload)) return Refuse(ECloseCode::ProtocolError);
        // A control frame may come between the fragments of a message, and is no part of it.
        if (Length > MaxMessageSize || (!bControl && Client.Incoming.size() + Length > MaxMessageSize))
            return Refuse(ECloseCode::MessageTooBig);
        const size_t MaskAt = HeadLength;
        if (Client.Received.size() < MaskAt + 4 + Length) return true;

        FString Payload = Client.Received.substr(MaskAt + 4, Length);
        for (size_t Index = 0; Index < Payload.size(); ++Index) Payload[Index] ^= char(Bytes[MaskAt + Index % 4]);
        Client.Received.erase(0, MaskAt + 4 + Length);
        Client.HeardAt = ++m_Events;
        if (OnHeard) OnHeard(Id);

        switch (Code) {
            case Opcode::Continuation:
            case Opcode::Text:
            case Opcode::Binary: {
                if ((Code == Opcode::Continuation) != Client.bInMessage) return Refuse(ECloseCode::ProtocolError);
                if (Code != Opcode::Continuation) Client.bTextMessage = Code == Opcode::Text;
                Client.bInMessage = !bFinal;
                Client.Incoming += Payload;
                if (!bFinal) break;
                // A character may be split between fragments, so only the whole message is judged.
                if (Client.bTextMessage && !IsWellFormedUtf8(Client.Incoming))
                    return Refuse(ECloseCode::InvalidPayload);
                const FString Message = std::exchange(Client.Incoming, {});
                if (OnMessage) OnMessage(Id, Message);
                break;
            }
            case Opcode::Close: {
                const std::optional<ECloseCode> Fault = FindCloseFault(Payload);
                if (Fault) return Refuse(*Fault);
                Close(Id, ECloseCode::Normal);
                break;
            }
            case Opcode::Ping:
                // A client that pings and reads nothing would otherwise pile up its pongs here.
                QueueFrame(Id, Client, Opcode::Pong, Payload);
                break;
            case Opcode::Pong: break;
            default: return Refuse(ECloseCode::ProtocolError);
        }
    }
    return true;
}

bool FWebSocketServer::WriteNext(FClientId Id) {
    const auto Found = m_Clients.find(Id);
    if (Found == m_Clients.end() || Found->second.bCut) return false;
    FClient& Client = Found->second;
    if (Client.Outgoing.empty()) {
        if (!Client.bClosing) return true;
        // The close frame has gone: the socket may go too.
        if (Client.bCloseSent || !Client.bUpgraded) return false;
        const auto Code = uint16(Client.CloseCode);
        Queue(Client, MakeFrame(Opcode::Close, FString{char(Code >> 8), char(Code & 0xFF)}));
        Client.bCloseSent = true;
    }

    FString Padded = std::move(Client.Outgoing.front());
    Client.Outgoing.pop_front();
    Client.QueuedBytes -= HeldBy(Padded);
    m_Freed += HeldBy(Padded);
    if (!Client.Outgoing.empty() || Client.bClosing) lws_callback_on_writable(Client.Socket);
    auto* Payload = reinterpret_cast<unsigned char*>(Padded.data()) + LWS_PRE;
    return lws_write(Client.Socket, Payload, Padded.size() - LWS_PRE, LWS_WRITE_RAW) >= 0;
}
