#include "Frame/FrontDoor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "Core/Strings.h"
#include "Frame/FreedMemory.h"
#include "Frame/HttpTokens.h"
#include "Frame/WorkerPool.h"

namespace {

constexpr int ListenBacklog = 128;
/// Connections let in between two reads of those already in: a program that connects again as fast as it is cut
/// would otherwise keep this thread accepting, while what others had sent waited to be read and was cut in its turn.
constexpr size_t AcceptsBetweenReads = 16;
/// The longest header line, with its line end, that the HTTP library reads: a longer one is too large a head.
constexpr size_t MaxHeaderLineBytes = CPPHTTPLIB_HEADER_MAX_LENGTH;

/// What a connection is to the door when a newcomer finds it full, in the order that they make way for it.
enum class EMakesWay {
    /// Answered already, and only waited out.
    Done,
    /// Still bringing its request: of these, the one heard from least lately, so that a newcomer has as long to send
    /// its head as one that is sending its body has to send the next piece of it.
    Stalled,
    /// Served, with a reply that its peer is slow to read: the one that came first.
    SlowReader,
    /// Whole, and waiting for room for its body: the one that came last, so that a body keeps its place in the order
    /// however many crowd in behind it.
    WaitingForRoom,
    /// With a worker.
    Never,
};

bool IsRequestLine(std::string_view Line) {
    const size_t First = Line.find(' ');
    const size_t Second = First == Line.npos ? Line.npos : Line.find(' ', First + 1);
    if (Second == Line.npos || First == 0 || Second == First + 1) return false;
    const std::string_view Version = Line.substr(Second + 1);
    return IsToken(Line.substr(0, First)) && (Version == "HTTP/1.1" || Version == "HTTP/1.0");
}

std::string_view ReasonPhrase(int32 Status) {
    switch (Status) {
        case 400: return "Bad Request";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 417: return "Expectation Failed";
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

void SetBlocking(int Socket, bool bBlocking) {
    const int Flags = ::fcntl(Socket, F_GETFL);
    ::fcntl(Socket, F_SETFL, bBlocking ? Flags & ~O_NONBLOCK : Flags | O_NONBLOCK);
}

/// The path of the request line, without its query.
std::string_view RequestPath(std::string_view Head) {
    const size_t Start = Head.find(' ') + 1;
    const size_t End = Head.find_first_of(" ?", Start);
    return Start == 0 || End == Head.npos ? std::string_view() : Head.substr(Start, End - Start);
}

}  // namespace

FArrival FArrival::Inspect(std::string_view Bytes) {
    const auto Refuse = [](int32 Status, std::string_view Reason) {
        return FArrival{.State = EState::Refused, .Status = Status, .Reason = FString(Reason)};
    };
    FArrival Arrival;
    std::optional<size_t> ContentLength;
    for (size_t Start = 0; Start <= FFrontDoor::MaxHeadBytes;) {
        const size_t End = Bytes.find('\n', Start);
        std::string_view Line = Bytes.substr(Start, End == Bytes.npos ? Bytes.npos : End - Start);
        if (Line.ends_with('\r')) Line.remove_suffix(1);
        if (HasControlCharacter(Line)) return Refuse(400, "The request's head holds a control character.");
        if (Start > 0 && (End == Bytes.npos ? Bytes.size() : End + 1) - Start > MaxHeaderLineBytes)
            return Refuse(431, "A header of the request is too large.");

        if (End == Bytes.npos) {
            // What has come of a line must already be able to begin a good one.
            const std::string_view Name = Line.substr(0, Line.find(Start == 0 ? ' ' : ':'));
            if (!IsToken(Name)) return Refuse(400, "The request's head is malformed.");
            if (Bytes.size() > FFrontDoor::MaxHeadBytes) break;
            return Arrival;
        }

        if (Start == 0) {
            if (!IsRequestLine(Line)) return Refuse(400, "The request line is malformed.");
        } else if (Line.empty()) {
            Arrival.HeadLength = End + 1;
            Arrival.BodyLength = ContentLength.value_or(0);
            if (Arrival.BodyLength > FFrontDoor::MaxBodyBytes) return Refuse(413, "The request's body is too large.");
            if (Bytes.size() >= End + 1 + Arrival.BodyLength) Arrival.State = EState::Whole;
            return Arrival;
        } else {
            const size_t Colon = Line.find(':');
            const std::string_view Name = Line.substr(0, Colon);
            if (Colon == Line.npos || Name.empty() || !IsToken(Name)) return Refuse(400, "A header is malformed.");
            const FString Value = Trim(FString(Line.substr(Colon + 1)));
            if (EqualsIgnoreCase(FString(Name), "Content-Length")) {
                const std::optional<int64> Length =
                    IsToken(Value) && std::ranges::all_of(Value, ::isdigit) ? ParseInt64(Value) : std::nullopt;
                if (!Length || (ContentLength && *ContentLength != size_t(*Length)))
                    return Refuse(400, "The body's length is malformed.");
                ContentLength = size_t(*Length);
            } else if (EqualsIgnoreCase(FString(Name), "Transfer-Encoding")) {
                return Refuse(411, "A body must come with its length.");
            } else if (EqualsIgnoreCase(FString(Name), "Expect")) {
                if (!EqualsIgnoreCase(Value, "100-continue")) return Refuse(417, "Only 100-continue can be expected.");
                Arrival.bExpectsContinue = true;
            }
        }
        Start = End + 1;
    }
    return Refuse(431, "The request's head is too large.");
}

struct FFrontDoor::FConnection {
    int Socket = -1;
    FString PeerAddress;
    int32 PeerPort = 0;
    FString Bytes;
    FClock::time_point Deadline;
    /// Its place in the order in which connections came, and in which they were last heard from: both are counted by
    /// one tally, so that a newcomer counts as heard from as it comes.
    uint64 Order = 0;
    uint64 LastHeard = 0;
    enum class EStage {
        Arriving,
        /// Answered, and waiting for the peer to stop sending, so that the answer is not lost in a reset.
        Answered,
        /// Closed by the peer, or waited out: to be closed here.
        Over,
        /// Whole, and waiting for room for its body.
        WaitingForRoom,
        /// The handler has the socket now.
        HandedOn,
        /// Handed back with the rest of its reply, which goes out as the peer reads.
        Replying,
    };

    EStage Stage = EStage::Arriving;
    /// Replying: how much of the reply, which `Bytes` holds, has gone, and whether it counts in what replies hold.
    size_t Sent = 0;
    bool bHoldsReply = false;
    /// Once the head has come.
    std::optional<FArrival> Head;
    /// Whose the request is, once it has come whole.
    FString Party;
};

FFrontDoor::FFrontDoor(const char* Host, int32 Port, size_t ThreadCount, FHandler Handler, FRefusalWriter WriteRefusal,
                       FPartyOf PartyOf, FBodyLimit BodyLimit)
    : m_Handler(std::move(Handler)),
      m_WriteRefusal(std::move(WriteRefusal)),
      m_BodyLimit(std::move(BodyLimit)),
      m_PartyOf(std::move(PartyOf)),
      // A body that waits for a worker of its party's may go on once one is back.
      m_Pool(std::make_unique<FWorkerPool>(ThreadCount, MaxWorkersPerParty, [this] { Nudge(); })) {
    HoldLittleFreedMemory();
    m_Listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Without it, a restarted back end could not have its port again for a minute. Not SO_REUSEPORT, which would let
    // a second back end share the port unnoticed.
    const int On = 1;
    ::setsockopt(m_Listener, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(Port))};
    ::inet_pton(AF_INET, Host, &Address.sin_addr);
    socklen_t Length = sizeof Address;
    if (m_Listener < 0 || ::bind(m_Listener, reinterpret_cast<sockaddr*>(&Address), Length) != 0 ||
        ::listen(m_Listener, ListenBacklog) != 0 ||
        ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&Address), &Length) != 0 || ::pipe2(m_Wake, O_CLOEXEC) ||
        ::pipe2(m_Nudge, O_CLOEXEC | O_NONBLOCK)) {
        if (m_Listener >= 0) ::close(m_Listener);
        m_Pool.reset();
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", Host, Port));
    }
    m_Port = ntohs(Address.sin_port);
    m_Spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    m_Thread = std::thread([this] { Run(); });
}

FFrontDoor::~FFrontDoor() {
    StopTaking();
    m_Pool.reset();
    for (const auto& [Socket, Peer, Port, Unsent] : m_HandedBack) ::close(Socket);
    for (const int Pipe : m_Wake) ::close(Pipe);
    for (const int Pipe : m_Nudge) ::close(Pipe);
    if (m_Spare >= 0) ::close(m_Spare);
}

void FFrontDoor::StopTaking() {
    if (!m_Thread.joinable()) return;
    [[maybe_unused]] const ssize_t Written = ::write(m_Wake[1], "x", 1);
    m_Thread.join();
}

void FFrontDoor::Run() {
    std::vector<pollfd> Watched;
    constexpr size_t Fixed = 3;
    while (true) {
        Watched.assign({{.fd = m_Wake[0], .events = POLLIN},
                        {.fd = m_Nudge[0], .events = POLLIN},
                        {.fd = m_Listener, .events = POLLIN}});
        FClock::time_point Soonest = FClock::time_point::max();
        for (const auto& [Socket, Connection] : m_Connections) {
            Soonest = std::min(Soonest, Connection.Deadline);
            // It has come whole: whatever else it sends waits with it.
            if (Connection.Stage == FConnection::EStage::WaitingForRoom) continue;
            const bool bReplying = Connection.Stage == FConnection::EStage::Replying;
            Watched.push_back({.fd = Socket, .events = short(bReplying ? POLLOUT : POLLIN)});
        }
        const auto Wait = std::chrono::ceil<std::chrono::milliseconds>(Soonest - FClock::now());
        ::poll(Watched.data(), Watched.size(),
               Soonest == FClock::time_point::max() ? -1 : int(std::max<int64>(Wait.count(), 0)));
        if (Watched[0].revents) break;
        if (Watched[1].revents) {
            char Drained[256];
            while (::read(m_Nudge[0], Drained, sizeof Drained) > 0) {
            }
            // Before any is handed on here: a socket handed back is not also one that waits to be forgotten.
            TakeBackReplies();
        }
        // What has come is read before anyone new is let in, so that a request already sent is never cut for them.
        for (auto Watch = Watched.begin() + Fixed; Watch != Watched.end(); ++Watch) {
            if (!Watch->revents) continue;
            FConnection& Connection = m_Connections.at(Watch->fd);
            if (Connection.Stage == FConnection::EStage::Replying) {
                SendReply(Connection);
            } else {
                Read(Connection);
            }
        }
        const FClock::time_point Now = FClock::now();
        for (auto& [Socket, Connection] : m_Connections) {
            if (Connection.Deadline > Now) continue;
            if (Connection.Stage == FConnection::EStage::Arriving) {
                Answer(Connection, 408, "The request did not come in time.");
            } else if (Connection.Stage == FConnection::EStage::WaitingForRoom) {
                std::erase(m_WaitingForRoom, Socket);
                Answer(Connection, 503, "The back end is busy reading other large requests; try again shortly.");
            } else if (Connection.Stage == FConnection::EStage::Answered) {
                Connection.Stage = FConnection::EStage::Over;
            } else if (Connection.Stage == FConnection::EStage::Replying) {
                // What the peer has not read would otherwise still go out, slowly, after the close.
                const linger Reset{.l_onoff = 1, .l_linger = 0};
                ::setsockopt(Socket, SOL_SOCKET, SO_LINGER, &Reset, sizeof Reset);
                Connection.Stage = FConnection::EStage::Over;
            }
        }
        // Last, so that a socket handed on here is forgotten below before its worker can close it and the number
        // come back with another connection.
        HandOnWaiting();
        std::erase_if(m_Connections, [this](const auto& Entry) { return Settle(Entry.second); });
        if (Watched[2].revents) Accept();
    }
    for (const auto& [Socket, Connection] : m_Connections) ::close(Socket);
    m_Connections.clear();
    m_WaitingForRoom.clear();
    ::close(m_Listener);
}

bool FFrontDoor::Settle(const FConnection& Connection) {
    if (Connection.Stage != FConnection::EStage::Over) return Connection.Stage == FConnection::EStage::HandedOn;
    if (Connection.bHoldsReply) m_HeldReplyBytes -= Connection.Bytes.size();
    ::close(Connection.Socket);
    return true;
}

void FFrontDoor::Accept() {
    for (size_t Accepted = 0; Accepted < AcceptsBetweenReads; ++Accepted) {
        sockaddr_in Peer{};
        socklen_t Length = sizeof Peer;
        const int Socket =
            ::accept4(m_Listener, reinterpret_cast<sockaddr*>(&Peer), &Length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (Socket < 0) {
            if (errno == EMFILE || errno == ENFILE) TurnAwayForWantOfDescriptors();
            return;
        }
        char Text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &Peer.sin_addr, Text, sizeof Text);
        // Without it every reply waits 40 ms for an acknowledgement.
        const int On = 1;
        ::setsockopt(Socket, IPPROTO_TCP, TCP_NODELAY, &On, sizeof On);

        if (m_Connections.size() >= MaxConnections) CutTheLongestStalled();
        FConnection& Connection = m_Connections
                                      .emplace(Socket, FConnection{.Socket = Socket,
                                                                   .PeerAddress = Text,
                                                                   .PeerPort = ntohs(Peer.sin_port),
                                                                   .Deadline = FClock::now() + ArrivalDeadline,
                                                                   .Order = ++m_LastOrder,
                                                                   .LastHeard = m_LastOrder})
                                      .first->second;
        // A request sent with its connection is there already, and is taken before any other can be let in.
        Read(Connection);
        if (Settle(Connection)) m_Connections.erase(Socket);
    }
}

void FFrontDoor::CutTheLongestStalled() {
    // Whoever has been handed on is no longer here to be cut.
    const auto Rank = [](const FConnection& Connection) {
        using enum FConnection::EStage;
        switch (Connection.Stage) {
            case Answered:
            case Over: return std::pair(EMakesWay::Done, Connection.Order);
            case Arriving: return std::pair(EMakesWay::Stalled, Connection.LastHeard);
            case Replying: return std::pair(EMakesWay::SlowReader, Connection.Order);
            case WaitingForRoom: return std::pair(EMakesWay::WaitingForRoom, ~Connection.Order);
            case HandedOn: break;
        }
        return std::pair(EMakesWay::Never, Connection.Order);
    };
    const auto Cut = std::ranges::min_element(
        m_Connections, [&](const auto& Left, const auto& Right) { return Rank(Left.second) < Rank(Right.second); });
    if (Cut == m_Connections.end() || Rank(Cut->second).first == EMakesWay::Never) return;
    FConnection& Connection = Cut->second;
    if (Connection.Stage == FConnection::EStage::Arriving) {
        Answer(Connection, 408, "The request did not come in time, and others were waiting to be let in.");
    } else if (Connection.Stage == FConnection::EStage::WaitingForRoom) {
        std::erase(m_WaitingForRoom, Cut->first);
        Answer(Connection, 503, "The back end is busy reading other large requests; try again shortly.");
    }
    Connection.Stage = FConnection::EStage::Over;
    Settle(Connection);
    m_Connections.erase(Cut);
}

void FFrontDoor::TurnAwayForWantOfDescriptors() {
    // The peer would wait unanswered, and the listener would stay readable and keep this thread spinning: the spare
    // descriptor makes room to take the connection, answer it and close it.
    if (m_Spare < 0) return;
    ::close(m_Spare);
    sockaddr_in Peer{};
    socklen_t Length = sizeof Peer;
    const int Socket = ::accept4(m_Listener, reinterpret_cast<sockaddr*>(&Peer), &Length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (Socket >= 0) {
        FConnection Connection{.Socket = Socket};
        Answer(Connection, 503, "The back end has no room for another connection.");
        ::close(Socket);
    }
    m_Spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void FFrontDoor::Read(FConnection& Connection) {
    char Buffer[64 << 10];
    // The limits are checked as each buffer comes, so that a peer that keeps sending holds no more than a request may
    // take, and this thread no longer than one buffer's read, whatever it sends.
    while (Connection.Stage == FConnection::EStage::Arriving) {
        const ssize_t Count = ::recv(Connection.Socket, Buffer, sizeof Buffer, 0);
        if (Count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (Count <= 0) {
            Connection.Stage = FConnection::EStage::Over;
            return;
        }
        Connection.Bytes.append(Buffer, size_t(Count));
        Connection.LastHeard = ++m_LastOrder;
        Take(Connection);
    }
    // What comes after the answer is only waited out, a buffer at each wake-up, until the peer stops or its deadline.
    if (Connection.Stage != FConnection::EStage::Answered) return;
    const ssize_t Count = ::recv(Connection.Socket, Buffer, sizeof Buffer, 0);
    if (Count == 0 || (Count < 0 && errno != EAGAIN && errno != EINTR)) Connection.Stage = FConnection::EStage::Over;
}

void FFrontDoor::Take(FConnection& Connection) {
    if (!Connection.Head) {
        // Until the head is there, a request too large to serve holds no more than the longest head.
        const FArrival Arrival = FArrival::Inspect(Connection.Bytes);
        if (Arrival.State == FArrival::EState::Refused) return Answer(Connection, Arrival.Status, Arrival.Reason);
        if (!Arrival.HeadLength) return;
        if (m_BodyLimit && Arrival.BodyLength > m_BodyLimit(RequestPath(Connection.Bytes)))
            return Answer(Connection, 413, "The request's body is too large.");
        Connection.Head = Arrival;
        // Made once at its size: grown, a large body would be copied and held twice meanwhile.
        Connection.Bytes.reserve(*Arrival.HeadLength + Arrival.BodyLength);
        if (Arrival.bExpectsContinue && Arrival.State != FArrival::EState::Whole) {
            constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(Connection.Socket, Continue.data(), Continue.size(), MSG_NOSIGNAL);
        }
    }
    if (Connection.Bytes.size() >= *Connection.Head->HeadLength + Connection.Head->BodyLength) HandOn(Connection);
}

void FFrontDoor::Answer(FConnection& Connection, int32 Status, const FString& Reason) {
    const auto [Type, Body] = m_WriteRefusal(Status, Reason);
    const FString Reply = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        Status, ReasonPhrase(Status), Type, Body.size(), Body);
    ::send(Connection.Socket, Reply.data(), Reply.size(), MSG_NOSIGNAL);
    ::shutdown(Connection.Socket, SHUT_WR);
    Connection.Stage = FConnection::EStage::Answered;
    // Freed, not only emptied: the connection may be waited out for a while.
    Connection.Bytes = FString();
    Connection.Deadline = FClock::now() + ArrivalDeadline;
}

void FFrontDoor::HandOn(FConnection& Connection) {
    const size_t BodyLength = Connection.Head->BodyLength;
    const size_t Room = BodyLength <= FreeBodyBytes ? 0 : BodyLength;
    Connection.Party = m_PartyOf(std::string_view(Connection.Bytes).substr(0, *Connection.Head->HeadLength));
    // Behind those that came first, and held here, so that it holds no worker while it waits; nor room while its
    // party's workers are all busy, where it would keep others' bodies waiting on that party.
    if (Room > 0 && (!m_WaitingForRoom.empty() || !m_Pool->HasThreadFor(Connection.Party) || !TryTakeRoom(Room))) {
        Connection.Stage = FConnection::EStage::WaitingForRoom;
        Connection.Deadline = FClock::now() + RoomPatience;
        m_WaitingForRoom.push_back(Connection.Socket);
        return;
    }
    Dispatch(Connection, Room);
}

void FFrontDoor::Dispatch(FConnection& Connection, size_t Room) {
    FArrivedRequest Request{.Socket = Connection.Socket,
                            .Bytes = std::move(Connection.Bytes),
                            .PeerAddress = Connection.PeerAddress,
                            .PeerPort = Connection.PeerPort};
    if (Room > 0)
        Request.Room = std::shared_ptr<void>(static_cast<void*>(this), [this, Room](void*) { GiveRoom(Room); });
    // Already answered here; the library would answer it again.
    if (Connection.Head->bExpectsContinue) {
        const size_t HeadLength = *Connection.Head->HeadLength;
        for (size_t Start = Request.Bytes.find('\n') + 1; Start < HeadLength;) {
            const size_t Length = Request.Bytes.find('\n', Start) + 1 - Start;
            if (!EqualsIgnoreCase(Request.Bytes.substr(Start, 7), "Expect:")) {
                Start += Length;
                continue;
            }
            Request.Bytes.erase(Start, Length);
            break;
        }
    }
    SetBlocking(Request.Socket, true);
    // From here on the handler has the socket, until it is closed or handed back.
    Connection.Stage = FConnection::EStage::HandedOn;
    m_Pool->Enqueue(Connection.Party, [this, Request = std::move(Request), bTookRoom = Room > 0]() mutable {
        const int Socket = Request.Socket;
        const FString Peer = Request.PeerAddress;
        const int32 Port = Request.PeerPort;
        FString Unsent = m_Handler(std::move(Request));
        // The room went back with the tree; what the request's bytes took goes back now that they are gone too.
        if (bTookRoom) GiveBackFreedMemory();
        if (Unsent.empty()) return (void)::close(Socket);
        {
            const std::scoped_lock Lock(m_RepliesLock);
            m_HandedBack.emplace_back(Socket, Peer, Port, std::move(Unsent));
        }
        Nudge();
    });
}

void FFrontDoor::HandOnWaiting() {
    for (auto Waiting = m_WaitingForRoom.begin(); Waiting != m_WaitingForRoom.end();) {
        FConnection& Connection = m_Connections.at(*Waiting);
        if (!m_Pool->HasThreadFor(Connection.Party)) {
            ++Waiting;
            continue;
        }
        if (!TryTakeRoom(Connection.Head->BodyLength)) return;
        Waiting = m_WaitingForRoom.erase(Waiting);
        Dispatch(Connection, Connection.Head->BodyLength);
    }
}

void FFrontDoor::TakeBackReplies() {
    std::vector<std::tuple<int, FString, int32, FString>> Taken;
    {
        const std::scoped_lock Lock(m_RepliesLock);
        Taken.swap(m_HandedBack);
    }
    for (auto& [Socket, Peer, Port, Unsent] : Taken) {
        if (m_HeldReplyBytes + Unsent.size() > MaxHeldReplyBytes) {
            // Its peer reads too slowly, while many others do: it is cut off rather than have their replies take the
            // machine's memory.
            const linger Reset{.l_onoff = 1, .l_linger = 0};
            ::setsockopt(Socket, SOL_SOCKET, SO_LINGER, &Reset, sizeof Reset);
            ::close(Socket);
            continue;
        }
        m_HeldReplyBytes += Unsent.size();
        SetBlocking(Socket, false);
        FConnection Connection{.Socket = Socket,
                               .PeerAddress = Peer,
                               .PeerPort = Port,
                               .Bytes = std::move(Unsent),
                               .Deadline = FClock::now() + ReplyPatience,
                               .Order = ++m_LastOrder,
                               .Stage = FConnection::EStage::Replying,
                               .bHoldsReply = true};
        m_Connections.insert_or_assign(Socket, std::move(Connection));
    }
}

void FFrontDoor::SendReply(FConnection& Connection) {
    while (Connection.Sent < Connection.Bytes.size()) {
        const ssize_t Count = ::send(Connection.Socket, Connection.Bytes.data() + Connection.Sent,
                                     Connection.Bytes.size() - Connection.Sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (Count > 0) {
            Connection.Sent += size_t(Count);
            continue;
        }
        if (Count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        break;
    }
    Connection.Stage = FConnection::EStage::Over;
}

bool FFrontDoor::TryTakeRoom(size_t Bytes) {
    const std::scoped_lock Lock(m_RoomLock);
    if (m_RoomTaken + Bytes > BodyRoom) return false;
    m_RoomTaken += Bytes;
    return true;
}

void FFrontDoor::GiveRoom(size_t Bytes) {
    // Each worker allocates from a heap of its own, which keeps what a tree freed for the worker's next request: the
    // room bounds the trees alive at once, but 64 workers that each served one large body would hold 64 bodies' worth.
    // What the body's tree took goes back to the system as the room does.
    GiveBackFreedMemory();
    {
        const std::scoped_lock Lock(m_RoomLock);
        m_RoomTaken -= Bytes;
    }
    Nudge();
}

void FFrontDoor::Nudge() {
    [[maybe_unused]] const ssize_t Written = ::write(m_Nudge[1], "x", 1);
}
