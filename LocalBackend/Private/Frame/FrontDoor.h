#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "Core/CoreTypes.h"

class FWorkerPool;

/// A request that has arrived whole: its bytes, and the connection on which to answer.
struct FArrivedRequest {
    int Socket = -1;
    FString Bytes;
    FString PeerAddress;
    int32 PeerPort = 0;
    /// The room that the body's tree may take, held until this is reset: once the tree is gone, before the reply is
    /// written, so that a peer that reads slowly holds none; at the latest when the request is done.
    std::shared_ptr<void> Room;
};

/// How much of a request has come, and whether it can be served. Reads only what has arrived, so that a malformed head
/// is known as soon as its first wrong byte is there.
struct FArrival {
    enum class EState { Partial, Whole, Refused };

    static FArrival Inspect(std::string_view Bytes);

    EState State = EState::Partial;
    /// Refused: the status to answer with, and why.
    int32 Status = 0;
    FString Reason;
    /// Whole, or Partial once the head is there: where the head ends, and the length of the body.
    std::optional<size_t> HeadLength;
    size_t BodyLength = 0;
    bool bExpectsContinue = false;
};

/// Takes connections on loopback, and hands each request on only once it has come whole, so that no thread waits on
/// a slow peer. One thread reads every connection; each request must have come within `ArrivalDeadline` of its
/// connection, and what is malformed is answered at once. Every local program comes from the same address, so a peer
/// is not told apart by it: when `MaxConnections` are being read, the one that has stalled longest makes way for the
/// newcomer. A request that has come whole makes way only when every one is: a reply that its peer is slow to read,
/// else the body that came last of those that wait for room. The same thread holds the bodies that wait for room, and
/// sends what of a reply its peer did not take at once.
class FFrontDoor {
public:
    /// Answers on the request's socket, and gives back what of the reply the peer has not yet taken, which the door
    /// then sends as the peer reads; the door closes the socket.
    using FHandler = std::function<FString(FArrivedRequest)>;
    /// The content type and body of a refusal with that status and reason.
    using FRefusalWriter = std::function<std::pair<FString, FString>(int32 Status, const FString& Reason)>;
    /// The largest body that a request for this path may bring: `MaxBodyBytes` but for a path that wants less.
    using FBodyLimit = std::function<size_t(std::string_view Path)>;
    /// Whose a request is, from its head: the workers take requests party by party. Runs on the door's thread.
    using FPartyOf = std::function<FString(std::string_view Head)>;

    /// The connections being read, or answered and waited out, at once: many games' worth (each has up to eight out),
    /// and few enough that the one thread that reads them all looks through them in microseconds.
    static constexpr size_t MaxConnections = 512;
    static constexpr auto ArrivalDeadline = std::chrono::seconds(2);
    static constexpr size_t MaxHeadBytes = 16 << 10;
    static constexpr size_t MaxBodyBytes = 8 << 20;
    /// The bodies being read and served at once, in bytes: a body's tree holds many times its size, so this, and not
    /// the count of connections, bounds the memory that requests take. One of the largest fits.
    static constexpr size_t BodyRoom = MaxBodyBytes;
    /// A body this small takes no room: the workers hold at most 4 MiB of them, and a game's calls never wait.
    static constexpr size_t FreeBodyBytes = 64 << 10;
    /// How long a body that finds no room, or no worker free among its party's, waits for them, held by the door and
    /// not by a worker, before it is answered 503; bodies wait in the order that they came.
    static constexpr auto RoomPatience = std::chrono::seconds(5);
    /// How long what a worker could not send of a reply may take to be read, which the door sends so that a peer that
    /// never reads holds no worker: what the peer has not taken by then is dropped with the connection.
    static constexpr auto ReplyPatience = std::chrono::seconds(5);
    /// What the replies that the door sends may hold between them; a reply that would hold more is dropped with its
    /// connection.
    static constexpr size_t MaxHeldReplyBytes = 512 << 20;
    /// The workers that one party's requests hold at once: a game's eight out at once. The rest wait their party's
    /// turn at the door, so that one program's hundreds leave the other workers to everyone else.
    static constexpr size_t MaxWorkersPerParty = 8;

    /// Throws `std::runtime_error` when the port cannot be had. Handler runs on a thread of the pool.
    FFrontDoor(const char* Host, int32 Port, size_t ThreadCount, FHandler Handler, FRefusalWriter WriteRefusal,
               FPartyOf PartyOf, FBodyLimit BodyLimit = {});
    /// Finishes the requests under way.
    ~FFrontDoor();

    /// Stops taking connections, and drops those that have not come whole.
    void StopTaking();

    int32 GetPort() const { return m_Port; }

private:
    using FClock = std::chrono::steady_clock;
    struct FConnection;

    void Run();
    void Accept();
    /// Closes a connection that is over, and says whether it has left the door, closed here or handed on.
    bool Settle(const FConnection& Connection);
    /// Makes room for one more: whatever has been answered goes first, then of those still bringing their requests
    /// the one heard from least lately, whether or not its head has come.
    void CutTheLongestStalled();
    void TurnAwayForWantOfDescriptors();
    void Read(FConnection& Connection);
    /// What the bytes that have come make of the request: answered, handed on, or waited for further.
    void Take(FConnection& Connection);
    void Answer(FConnection& Connection, int32 Status, const FString& Reason);
    /// Hands the request on, or has it wait for room.
    void HandOn(FConnection& Connection);
    /// Hands the request on to a worker, with the room that it has taken.
    void Dispatch(FConnection& Connection, size_t Room);
    /// Hands on the bodies that wait for room, in the order they came, as far as the room goes; passing over those
    /// whose party has no worker free, which would hold room that others could use while they wait for it.
    void HandOnWaiting();
    /// Takes back the connections whose replies the workers could not send whole.
    void TakeBackReplies();
    void SendReply(FConnection& Connection);
    /// Takes the room for a body, when it is there.
    bool TryTakeRoom(size_t Bytes);
    void GiveRoom(size_t Bytes);
    void Nudge();

    FHandler m_Handler;
    FRefusalWriter m_WriteRefusal;
    FBodyLimit m_BodyLimit;
    FPartyOf m_PartyOf;
    std::unique_ptr<FWorkerPool> m_Pool;
    int m_Listener = -1;
    /// Held in reserve, so that a peer can still be turned away while the process has no descriptor left.
    int m_Spare = -1;
    int m_Wake[2] = {-1, -1};
    int32 m_Port = 0;
    std::map<int, FConnection> m_Connections;
    /// The order in which the connections came.
    uint64 m_LastOrder = 0;
    /// Wakes the door when room is given back, a reply is handed back or a worker is done.
    int m_Nudge[2] = {-1, -1};
    std::mutex m_RoomLock;
    size_t m_RoomTaken = 0;
    /// The connections whose bodies wait for room, in the order that they came.
    std::deque<int> m_WaitingForRoom;
    std::mutex m_RepliesLock;
    /// Handed back by the workers: the socket, its peer, and what is left of its reply.
    std::vector<std::tuple<int, FString, int32, FString>> m_HandedBack;
    /// What the replies being sent by the door hold: the door's alone.
    size_t m_HeldReplyBytes = 0;
    std::thread m_Thread;
};
