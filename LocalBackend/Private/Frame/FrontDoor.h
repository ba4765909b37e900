#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "Core/CoreTypes.h"

namespace httplib {
class TaskQueue;
}

/// A request that has arrived whole: its bytes, and the connection on which to answer.
struct FArrivedRequest {
    int Socket = -1;
    FString Bytes;
    FString PeerAddress;
    int32 PeerPort = 0;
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
/// newcomer, and a request that has come whole is never cut for another's.
class FFrontDoor {
public:
    using FHandler = std::function<void(FArrivedRequest)>;
    /// The content type and body of a refusal with that status and reason.
    using FRefusalWriter = std::function<std::pair<FString, FString>(int32 Status, const FString& Reason)>;
    /// The largest body that a request for this path may bring: `MaxBodyBytes` but for a path that wants less.
    using FBodyLimit = std::function<size_t(std::string_view Path)>;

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
    /// A body that finds no room waits for it up to this size; a larger one, which no game sends, is answered 503.
    static constexpr size_t WaitingBodyBytes = 1 << 20;

    /// Throws `std::runtime_error` when the port cannot be had. Handler runs on a thread of the pool, and must close
    /// the socket.
    FFrontDoor(const char* Host, int32 Port, size_t ThreadCount, FHandler Handler, FRefusalWriter WriteRefusal,
               FBodyLimit BodyLimit = {});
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
    /// Makes room for one more: whatever has been answered goes first, then whoever has waited longest without
    /// sending its whole head, then without its whole body.
    void CutTheLongestStalled();
    void TurnAwayForWantOfDescriptors();
    void Read(FConnection& Connection);
    /// What the bytes that have come make of the request: answered, handed on, or waited for further.
    void Take(FConnection& Connection);
    void Answer(FConnection& Connection, int32 Status, const FString& Reason);
    void HandOn(FConnection& Connection);
    /// Takes the room for a body, when it is there and nobody waits for it.
    bool TryTakeRoom(size_t Bytes);
    /// Waits for the room for a body, and takes it.
    void TakeRoom(size_t Bytes);
    void GiveRoom(size_t Bytes);

    FHandler m_Handler;
    FRefusalWriter m_WriteRefusal;
    FBodyLimit m_BodyLimit;
    std::unique_ptr<httplib::TaskQueue> m_Pool;
    int m_Listener = -1;
    /// Held in reserve, so that a peer can still be turned away while the process has no descriptor left.
    int m_Spare = -1;
    int m_Wake[2] = {-1, -1};
    int32 m_Port = 0;
    std::map<int, FConnection> m_Connections;
    /// The order in which the connections came.
    uint64 m_LastOrder = 0;
    std::mutex m_RoomLock;
    std::condition_variable m_RoomGiven;
    size_t m_RoomTaken = 0;
    size_t m_WaitingForRoom = 0;
    std::thread m_Thread;
};
