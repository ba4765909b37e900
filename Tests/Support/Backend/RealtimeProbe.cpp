#include "Support/Backend/RealtimeProbe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "Backend/Wire.h"
#include "orvex/BinaryValueCodec.h"
#include "orvex/realtime/MessageRegistry.h"

namespace {

constexpr uint8 OpcodeBinary = 0x2;
constexpr uint8 OpcodeClose = 0x8;
constexpr uint8 OpcodePing = 0x9;
constexpr uint8 OpcodePong = 0xA;
constexpr uint8 MaskBit = 0x80;
constexpr char MaskKey[4] = {0x37, 0x1f, 0x5a, 0x66};

}  // namespace

FRealtimeProbe::FRealtimeProbe(const FString& Url, std::string_view Head, const FProbeSocketOptions& Options)
    : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
    if (Options.ReceiveBufferBytes > 0)
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &Options.ReceiveBufferBytes, sizeof Options.ReceiveBufferBytes);
    if (Options.From) {
        sockaddr_in Local{.sin_family = AF_INET};
        inet_pton(AF_INET, Options.From, &Local.sin_addr);
        if (bind(m_Socket, reinterpret_cast<sockaddr*>(&Local), sizeof Local) != 0) return;
    }
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(PortOf(Url)))};
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(m_Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0) return;

    const FString Upgrade = fmt::format(
        "GET / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
        "Sec-WebSocket-Protocol: orvex-realtime-protocol\r\n\r\n",
        PortOf(Url));
    const std::string_view Sent = Head.empty() ? std::string_view(Upgrade) : Head;
    send(m_Socket, Sent.data(), Sent.size(), MSG_NOSIGNAL);
}

bool FRealtimeProbe::IsUpgraded() {
    return GetReplyHead().starts_with("HTTP/1.1 101");
}

const FString& FRealtimeProbe::GetReplyHead() {
    if (m_ReplyHead) return *m_ReplyHead;
    size_t End = FString::npos;
    while ((End = m_Received.find("\r\n\r\n")) == FString::npos) {
        if (!Fill(m_Received.size() + 1)) return *(m_ReplyHead = FString());
    }
    m_ReplyHead = m_Received.substr(0, End + 4);
    m_Received.erase(0, End + 4);
    return *m_ReplyHead;
}

int32 FRealtimeProbe::PortOf(const FString& Url) {
    return std::stoi(Url.substr(Url.rfind(':') + 1));
}

FRealtimeProbe::~FRealtimeProbe() {
    if (m_Socket >= 0) close(m_Socket);
}

FString FRealtimeProbe::Frame(std::string_view Payload, bool bMasked, uint8 Opcode, bool bFinal) {
    FString Frame(1, char((bFinal ? 0x80 : 0) | Opcode));
    const char Mask = bMasked ? char(MaskBit) : 0;
    if (Payload.size() < 126) {
        Frame += char(Mask | char(Payload.size()));
    } else if (Payload.size() <= 0xffff) {
        Frame += char(Mask | 126);
        Frame += char(Payload.size() >> 8);
        Frame += char(Payload.size() & 0xff);
    } else {
        Frame += char(Mask | 127);
        for (int Shift = 56; Shift >= 0; Shift -= 8) Frame += char((uint64(Payload.size()) >> Shift) & 0xff);
    }
    if (bMasked) Frame.append(MaskKey, sizeof MaskKey);
    for (size_t Index = 0; Index < Payload.size(); ++Index)
        Frame += bMasked ? char(Payload[Index] ^ MaskKey[Index % 4]) : Payload[Index];
    return Frame;
}

void FRealtimeProbe::SendFrame(std::string_view Payload, bool bMasked, uint8 Opcode, bool bFinal) {
    SendBytes(Frame(Payload, bMasked, Opcode, bFinal));
}

void FRealtimeProbe::SendBytes(std::string_view Bytes, size_t PieceSize) {
    int NoDelay = 1;
    setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &NoDelay, sizeof NoDelay);
    for (size_t Start = 0; Start < Bytes.size(); Start += PieceSize) {
        const std::string_view Piece = Bytes.substr(Start, PieceSize);
        send(m_Socket, Piece.data(), Piece.size(), MSG_NOSIGNAL);
        // A moment for the server to read it apart from the next.
        if (Start + Piece.size() < Bytes.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

FString FRealtimeProbe::Encode(const orvex::Message<orvex::OutgoingMessages::Enum>& Message) {
    const std::optional<orvex::Bytes> Bytes = orvex::OutgoingSerializerRegistry::instance().writeMessage(Message);
    return {Bytes->begin(), Bytes->end()};
}

void FRealtimeProbe::Send(const orvex::Message<orvex::OutgoingMessages::Enum>& Message, bool bMasked) {
    SendFrame(Encode(Message), bMasked);
}

bool FRealtimeProbe::SignIn(const FTestPlayer& Player, std::string_view Resumed) {
    return SignIn(Player.GetAccountId(), Player.Headers.at(AccessTokenHeader), Resumed);
}

bool FRealtimeProbe::SignIn(std::string_view AccountId, std::string_view AccessToken, std::string_view Resumed) {
    orvex::AuthMessage Auth;
    Auth.apiKey = TestApiKey;
    Auth.accessToken = AccessToken;
    Auth.accountId = AccountId;
    Auth.connectionId = Resumed;
    Send(Auth);
    const FIncoming Reply = Read();
    if (!Reply || Reply->getType() != orvex::IncomingMessages::AuthResponse) return false;
    const auto& Response = static_cast<const orvex::AuthResponseMessage&>(*Reply);
    m_ConnectionId = FString(Response.connectionId);
    return Response.success;
}

uint32 FRealtimeProbe::Join(const FString& LobbyId) {
    orvex::JoinMessage Message;
    Message.sessionKey = LobbyId;
    Message.logicTypeName = "chat-lobby";
    Send(Message);
    for (FIncoming Reply = Read(); Reply; Reply = Read()) {
        if (Reply->getType() == orvex::IncomingMessages::Joined)
            return static_cast<const orvex::JoinedSessionMessage&>(*Reply).sessionId;
    }
    return 0;
}

void FRealtimeProbe::Say(uint32 SessionId, std::string_view Text) {
    orvex::LogicSendMessage Message;
    Message.sessionId = SessionId;
    Message.kind = orvex::RealtimePayloadKind::Text;
    Message.reliable = true;
    Message.payload.assign(Text.begin(), Text.end());
    Send(Message);
}

FRealtimeProbe::FIncoming FRealtimeProbe::Read() {
    for (std::optional<FFrame> Frame = ReadFrame(); Frame; Frame = ReadFrame()) {
        if (Frame->Opcode == OpcodeClose) return nullptr;
        if (Frame->Opcode != OpcodeBinary) continue;
        return orvex::IncomingSerializerRegistry::instance().readMessage(
            {Frame->Payload.begin(), Frame->Payload.end()});
    }
    return nullptr;
}

FJsonValue FRealtimeProbe::ReadCommand(std::string_view Command) {
    for (FIncoming Message = Read(); Message; Message = Read()) {
        if (Message->getType() != orvex::IncomingMessages::ReceiveLongLogic &&
            Message->getType() != orvex::IncomingMessages::ReceiveLogic)
            continue;
        const auto& Logic = static_cast<const orvex::ReceiveMessageBase&>(*Message);
        FJsonValue Value = FromWire(Logic.value.get());
        if (Value["cmd"].AsString() == Command) return Value;
    }
    return {};
}

int32 FRealtimeProbe::ReadCloseCode() {
    GetReplyHead();
    for (std::optional<FFrame> Frame = ReadFrame(); Frame; Frame = ReadFrame()) {
        if (Frame->Opcode != OpcodeClose) continue;
        if (Frame->Payload.size() < 2) return ClosedWithoutCode;
        return (uint8(Frame->Payload[0]) << 8) | uint8(Frame->Payload[1]);
    }
    pollfd Waiting{.fd = m_Socket, .events = POLLIN};
    char Byte = 0;
    const bool bEnded = poll(&Waiting, 1, 0) == 1 && recv(m_Socket, &Byte, 1, MSG_PEEK) <= 0;
    return bEnded ? ClosedWithoutCode : 0;
}

bool FRealtimeProbe::ReadPing() {
    const std::optional<FFrame> Frame = ReadFrame();
    return Frame && Frame->Opcode == OpcodePing;
}

std::optional<FString> FRealtimeProbe::ReadPong() {
    std::optional<FFrame> Frame = ReadFrame();
    if (!Frame || Frame->Opcode != OpcodePong) return std::nullopt;
    return std::move(Frame->Payload);
}

bool FRealtimeProbe::HasEnded() {
    if (!IsUpgraded()) return true;
    for (pollfd Waiting{.fd = m_Socket, .events = POLLIN}; poll(&Waiting, 1, 0) == 1;) {
        char Buffer[16384];
        const ssize_t Got = recv(m_Socket, Buffer, sizeof Buffer, MSG_DONTWAIT);
        if (Got <= 0) return true;
        m_Received.append(Buffer, size_t(Got));
    }
    for (std::optional<FFrame> Frame = TakeFrame(); Frame; Frame = TakeFrame()) {
        if (Frame->Opcode == OpcodeClose) return true;
    }
    return false;
}

std::optional<FRealtimeProbe::FFrame> FRealtimeProbe::ReadFrame() {
    if (!IsUpgraded()) return std::nullopt;
    for (size_t Wanted = 2; Fill(Wanted);) {
        if (std::optional<FFrame> Frame = TakeFrame()) return Frame;
        Wanted = m_Received.size() + 1;
    }
    return std::nullopt;
}

std::optional<FRealtimeProbe::FFrame> FRealtimeProbe::TakeFrame() {
    if (m_Received.size() < 2) return std::nullopt;
    size_t Length = uint8(m_Received[1]) & 0x7f;
    size_t HeadLength = 2;
    if (Length >= 126) {
        const size_t Extra = Length == 126 ? 2 : 8;
        if (m_Received.size() < 2 + Extra) return std::nullopt;
        Length = 0;
        for (size_t Index = 0; Index < Extra; ++Index) Length = (Length << 8) | uint8(m_Received[2 + Index]);
        HeadLength += Extra;
    }
    if (m_Received.size() < HeadLength + Length) return std::nullopt;
    FFrame Frame{.Opcode = uint8(m_Received[0] & 0x0f), .Payload = m_Received.substr(HeadLength, Length)};
    m_Received.erase(0, HeadLength + Length);
    return Frame;
}

bool FRealtimeProbe::Fill(size_t Size) {
    const auto GiveUpAt = std::chrono::steady_clock::now() + GiveUpAfter;
    while (m_Received.size() < Size) {
        const auto Left =
            std::chrono::duration_cast<std::chrono::milliseconds>(GiveUpAt - std::chrono::steady_clock::now());
        pollfd Waiting{.fd = m_Socket, .events = POLLIN};
        if (Left.count() <= 0 || poll(&Waiting, 1, int(Left.count())) != 1) return false;
        char Buffer[16384];
        const ssize_t Got = recv(m_Socket, Buffer, sizeof Buffer, 0);
        if (Got <= 0) return false;
        m_Received.append(Buffer, size_t(Got));
    }
    return true;
}
