#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Core/CoreTypes.h"
#include "Core/DateTime.h"

struct lws;
struct lws_context;

/// Exchanges whole binary messages with WebSocket clients on loopback. It has no thread: its owner calls `Poll`, and
/// the callbacks run in there. Only `Wake` may be called from another thread.
///
/// The socket library carries the bytes; the upgrade and the frames are read here, so that every rule of the protocol
/// that a client may break is checked: a client's frame must be masked, a control frame short and whole.
class FWebSocketServer {
public:
    using FClientId = uint64;

    /// The time passed since some moment: the close deadlines go by it, so that no setting of the wall clock moves
    /// them.
    using FClock = std::function<FTimespan()>;

    /// What may wait to go out to one client, messages and pongs alike, counted as the memory that it holds: each
    /// frame's bytes, the room that the library asks for in front of them, and the frame's place in the queue. A
    /// client that reads less than it is sent is closed past it, and what it had waiting is dropped at once.
    static constexpr size_t MaxQueuedBytes = 1 << 20;
    /// What may wait for a client before news that it can do without is left out.
    static constexpr size_t BehindBytes = 64 << 10;
    /// The clients held at once, whatever their address: every local program comes from the same one. A newcomer
    /// that finds them all there is let in, and another makes way (see `Admit`); what is left of the sockets is for
    /// those that are being dropped meanwhile.
    static constexpr size_t MaxClients = 240;
    /// Of them, those that the owner has not trusted yet: past this, the oldest of them makes way for a newcomer, so
    /// that a client which has just come has as many arrivals after it to prove itself, whoever else comes.
    static constexpr size_t MaxUntrustedClients = MaxClients / 2;
    /// How long a closing client keeps its socket for what it still has to be sent, its close frame last. A client
    /// that does not read it by then is dropped without it.
    static constexpr FTimespan CloseGrace{5 * FTimespan::TicksPerSecond};

    /// The close codes of the protocol that the server gives.
    enum class ECloseCode : uint16 {
        Normal = 1000,
        GoingAway = 1001,
        ProtocolError = 1002,
        /// A text message, or a close reason, that is not UTF-8.
        InvalidPayload = 1007,
        PolicyViolation = 1008,
        MessageTooBig = 1009
    };

    /// Port 0 picks a free one. The close deadlines run on the clock, the machine's steady one by default, and end at
    /// `CloseGrace` of the machine's own time at the latest, wherever the clock stands. Throws
    /// `std::runtime_error` when it cannot listen.
    explicit FWebSocketServer(int32 Port = 0, FClock Clock = {});
    ~FWebSocketServer();
    FWebSocketServer(const FWebSocketServer&) = delete;
    FWebSocketServer& operator=(const FWebSocketServer&) = delete;

    int32 GetPort() const { return m_Port; }
    FString GetUrl() const;

    enum class EWait { No, ForAnEvent };
    /// Waiting ends at an event, at `Wake`, or after a second at most, so that the owner can keep its deadlines. A
    /// client whose close has not ended by its deadline is dropped here.
    void Poll(EWait Wait);
    /// Ends a waiting `Poll`.
    void Wake();

    void Send(FClientId Client, std::string_view Message);
    /// Sends what the client can do without, unless it is behind: past that much waiting, the message is left out
    /// rather than the client cut off.
    void Offer(FClientId Client, std::string_view Message, size_t Behind = BehindBytes);
    /// After what was sent to it has gone out, or at `CloseGrace` from now, whichever comes first. Nothing more is sent
    /// to it or heard from it meanwhile.
    void Close(FClientId Client, ECloseCode Code = ECloseCode::Normal);
    /// Asks for a pong, which `OnHeard` tells of.
    void Ping(FClientId Client);
    /// What waits to go out to the client, as `MaxQueuedBytes` counts it.
    size_t GetQueuedBytes(FClientId Client) const;
    /// The client has shown who it is, `Owner`: it makes way for a newcomer before the untrusted only while its owner
    /// holds more than its share of the places, and otherwise only once no untrusted client is left to, and then only
    /// once no owner holds more clients than its own.
    void Trust(FClientId Client, const FString& Owner);

    std::function<void(FClientId Client)> OnOpened;
    std::function<void(FClientId Client, const FString& Message)> OnMessage;
    /// Whatever came from the client: a part of a message or a pong.
    std::function<void(FClientId Client)> OnHeard;
    std::function<void(FClientId Client)> OnClosed;

private:
    friend struct FWebSocketProtocol;
    struct FTicker;

    struct FClient {
        lws* Socket = nullptr;
        FString Peer;
        bool bUpgraded = false;
        /// What has come and is not yet a whole head or frame.
        FString Received;
        /// The fragments of the message that is coming.
        FString Incoming;
        bool bInMessage = false;
        /// The message that is coming is text, which must be UTF-8 once whole.
        bool bTextMessage = false;
        /// Whole frames, each behind the room that the library asks for.
        std::deque<FString> Outgoing;
        size_t QueuedBytes = 0;
        bool bClosing = false;
        bool bCloseSent = false;
        /// When a closing client is dropped, whatever it has not been sent.
        FTimespan DropAt;
        ECloseCode CloseCode = ECloseCode::Normal;
        /// When it came, and when it was last heard from, in the order of such events.
        uint64 CameAt = 0;
        uint64 HeardAt = 0;
        bool bTrusted = false;
        /// Who the trusted client has shown it is.
        FString Owner;
        /// Made to make way for a newcomer: killed at the next service, and counted no more.
        bool bCut = false;
    };

    /// These tell whether the socket may stay.
    bool Admit(FClientId Id, lws* Socket);
    /// Makes room for a newcomer: a closing client first; then, when too many are untrusted, the untrusted that came
    /// first; then, of an owner that holds more than its share (the places shared among the owners and the newcomer),
    /// the client that has been silent longest; then the untrusted that came first; then, of the owner that holds the
    /// most, the trusted client that has been silent longest.
    void MakeWay();
    void Cut(FClient& Client);
    /// It is counted no more, as held or untrusted or its owner's.
    void Uncount(const FClient& Client);
    /// Its socket has gone.
    void Forget(FClientId Id);
    /// Frees what the client has waiting, coming and going.
    void Drop(FClient& Client);
    bool Receive(FClientId Id, std::string_view Bytes);
    bool Upgrade(FClient& Client);
    /// Answers the head with that status, and closes once the answer has gone.
    void RefuseUpgrade(FClient& Client, int32 Status);
    bool ReadFrames(FClientId Id, FClient& Client);
    bool WriteNext(FClientId Id);
    /// A frame for the client, if it has room for it; if not, it is closed and what waited is dropped.
    void QueueFrame(FClientId Id, FClient& Client, uint8 Opcode, std::string_view Payload);
    /// Bytes as they stand, behind the room that the library asks for.
    void Queue(FClient& Client, FString Padded);
    void BeginClosing(FClient& Client);
    void DropOverdue();

    FClock m_Clock;
    lws_context* m_Context = nullptr;
    std::unique_ptr<FTicker> m_Ticker;
    int32 m_Port = 0;
    FClientId m_LastId = 0;
    /// What counts the order in which clients came and were heard.
    uint64 m_Events = 0;
    /// The clients that are not cut, and of them those not trusted.
    size_t m_Held = 0;
    size_t m_Untrusted = 0;
    /// Of them, those trusted, by owner.
    std::map<FString, size_t> m_HeldByOwner;
    /// What the clients' queues have freed since the heap was last given back to the system, and when it may be next.
    size_t m_Freed = 0;
    std::chrono::steady_clock::time_point m_NextTrim;
    std::map<FClientId, FClient> m_Clients;
};
