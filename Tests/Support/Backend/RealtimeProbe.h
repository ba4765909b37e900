#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "Support/Backend/BackendFixture.h"
#include "orvex/realtime/Messages.h"

/// How a probe's socket differs from a plain one.
struct FProbeSocketOptions {
    /// The address of the machine's own to come from, any of 127/8; 127.0.0.1 when null.
    const char* From = nullptr;
    /// A receive buffer of about that size instead of the system's, which grows to many megabytes on loopback: for a
    /// probe that reads nothing, how little the server can send it before its writes wait.
    int32 ReceiveBufferBytes = 0;
};

/// Speaks WebSocket to the realtime server by hand, one frame at a time and on one blocking socket, so that a test can
/// do what the game's client never would: stay silent, read nothing, send unmasked frames. Every read gives up after
/// a few seconds of real time, which only a failing test ever waits out.
class FRealtimeProbe {
public:
    using FIncoming = std::shared_ptr<orvex::Message<orvex::IncomingMessages::Enum>>;
    static constexpr std::chrono::milliseconds GiveUpAfter{5000};
    /// What `ReadCloseCode` gives for a connection that ended without a close frame.
    static constexpr int32 ClosedWithoutCode = 1006;

    /// Connects to "ws://127.0.0.1:PORT" and asks to be upgraded, or sends that head instead, in one write.
    explicit FRealtimeProbe(const FString& Url, std::string_view Head = {}, const FProbeSocketOptions& Options = {});
    ~FRealtimeProbe();
    FRealtimeProbe(const FRealtimeProbe&) = delete;
    FRealtimeProbe& operator=(const FRealtimeProbe&) = delete;

    /// The port of "ws://127.0.0.1:PORT".
    static int32 PortOf(const FString& Url);

    /// The server took the upgrade. Waits for its answer, the first time.
    bool IsUpgraded();
    /// The head of the server's answer to the upgrade; empty when none came.
    const FString& GetReplyHead();

    /// A binary frame unless told; whole unless told.
    static FString Frame(std::string_view Payload, bool bMasked = true, uint8 Opcode = 0x2, bool bFinal = true);
    void SendFrame(std::string_view Payload, bool bMasked = true, uint8 Opcode = 0x2, bool bFinal = true);
    /// As they stand, in pieces of that many bytes, each sent on its own after the last has gone out.
    void SendBytes(std::string_view Bytes, size_t PieceSize = std::string_view::npos);
    /// The message as the game's client writes it, for a frame.
    static FString Encode(const orvex::Message<orvex::OutgoingMessages::Enum>& Message);
    void Send(const orvex::Message<orvex::OutgoingMessages::Enum>& Message, bool bMasked = true);
    /// Signs in as the player, resuming that connection when one is named, and says whether the server took it.
    bool SignIn(const FTestPlayer& Player, std::string_view Resumed = {});
    /// The same for an account whose token was handed out elsewhere, such as to the game.
    bool SignIn(std::string_view AccountId, std::string_view AccessToken, std::string_view Resumed = {});
    /// The connection's id as the server gave it at sign-in.
    const FString& GetConnectionId() const { return m_ConnectionId; }
    /// The session id, 0 when the join was refused.
    uint32 Join(const FString& LobbyId);
    void Say(uint32 SessionId, std::string_view Text);

    /// The next message, answering no ping; null when none came or the connection ended.
    FIncoming Read();
    /// The next logic value with that "cmd", skipping others; null when none came.
    FJsonValue ReadCommand(std::string_view Command);
    /// Reads on until the server closes: its close code, `ClosedWithoutCode`, or 0 when it stays open.
    int32 ReadCloseCode();
    /// The server has closed the connection or sent its close frame. Looks at what has come without waiting for more.
    bool HasEnded();
    /// The next frame is a ping.
    bool ReadPing();
    /// The payload of the next frame when it is a pong.
    std::optional<FString> ReadPong();

private:
    struct FFrame {
        uint8 Opcode = 0;
        FString Payload;
    };
    std::optional<FFrame> ReadFrame();
    /// The first frame of what has come, when it has come whole.
    std::optional<FFrame> TakeFrame();
    /// False when nothing more came in time.
    bool Fill(size_t Size);

    int m_Socket = -1;
    FString m_Received;
    std::optional<FString> m_ReplyHead;
    FString m_ConnectionId;
};
