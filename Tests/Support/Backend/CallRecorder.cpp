/*
 * Relays TCP connections between a game and a back end on the loopback interface, and remembers
 * the arguments last sent to each server function. One thread accepts connections; each connection
 * becomes a link with two more threads, one per direction, that run Pass and Carry. What the game
 * sends goes through Record before it is forwarded, and Record cuts it into HTTP requests and
 * stores the decoded arguments by function name. m_Mutex guards the links and the stored
 * arguments. A link's sockets are closed only when both its directions have ended.
 */
#include "Support/Backend/CallRecorder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <stdexcept>

#include "Backend/Wire.h"
#include "Core/Strings.h"
#include "orvex/BinaryValueCodec.h"

namespace {

constexpr std::string_view FunctionPrefix = "/ssc/invoke/";

int ConnectTo(int32 Port) {
    const int Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in Address{.sin_family = AF_INET, .sin_port = htons(uint16(Port))};
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0) {
        ::close(Socket);
        return -1;
    }
    return Socket;
}

// Sends small pieces at once instead of holding them back to be merged, so the relay adds little
// delay.
void SetNoDelay(int Socket) {
    const int On = 1;
    ::setsockopt(Socket, IPPROTO_TCP, TCP_NODELAY, &On, sizeof On);
}

/// The value of a header of the head, in any case; empty when it has none.
FString HeaderOf(std::string_view Head, std::string_view Name) {
    // The first line break ends the request line, which is thereby skipped. The head must keep the
    // line break after its last header, as Record passes it.
    for (size_t Start = Head.find("\r\n"); Start != Head.npos && Start + 2 < Head.size();) {
        Start += 2;
        const size_t End = Head.find("\r\n", Start);
        const std::string_view Line = Head.substr(Start, End - Start);
        const size_t Colon = Line.find(':');
        if (Colon != Line.npos && EqualsIgnoreCase(FString(Line.substr(0, Colon)), FString(Name)))
            return Trim(FString(Line.substr(Colon + 1)));
        Start = End;
    }
    return {};
}

/// A part of a query with its escapes undone, "+" a space.
FString Unescaped(std::string_view Part) {
    FString Text;
    for (size_t Index = 0; Index < Part.size(); ++Index) {
        // An escape needs two hex digits after the "%"; anything else, such as "%4" at the end or
        // "%zz", stays as it is. "a%20b+c" becomes "a b c".
        if (Part[Index] == '%' && Index + 2 < Part.size() && std::isxdigit(uint8(Part[Index + 1])) &&
            std::isxdigit(uint8(Part[Index + 2]))) {
            Text += char(std::stoi(FString(Part.substr(Index + 1, 2)), nullptr, 16));
            Index += 2;
        } else {
            Text += Part[Index] == '+' ? ' ' : Part[Index];
        }
    }
    return Text;
}

FJsonValue Decoded(std::string_view Body, const FString& ContentType) {
    // An empty object rather than null, so that a call without a body can still take its arguments
    // from the query.
    if (Body.empty()) return FJsonObject();
    if (ContentType.starts_with("application/json")) return ParseJson(Body).value_or(FJsonValue());
    orvex::BinaryValueCodec::Fault Fault = orvex::BinaryValueCodec::Fault::None;
    const apiframework::ValuePtr Tree = orvex::BinaryValueCodec::decode(Body, Fault);
    return FromWire(Tree.get());
}

/// The body and the query together, as a server function reads them.
FJsonValue Arguments(std::string_view Body, const FString& ContentType, std::string_view Query) {
    FJsonValue Gathered = Decoded(Body, ContentType);
    // Only an object can take named values, so any other body is returned alone and the query is
    // left out.
    if (!Gathered.IsObject()) return Gathered;
    for (size_t Start = 0; Start < Query.size();) {
        // Taking the smaller of the two turns "not found" into the end of the text. "a=1&b" thus
        // gives a as "1" and b as an empty text, and Start then passes the end.
        const size_t End = std::min(Query.find('&', Start), Query.size());
        const std::string_view Pair = Query.substr(Start, End - Start);
        const size_t Equals = std::min(Pair.find('='), Pair.size());
        Gathered.EditObject().Set(Unescaped(Pair.substr(0, Equals)),
                                  Unescaped(Pair.substr(std::min(Equals + 1, Pair.size()))));
        Start = End + 1;
    }
    return Gathered;
}

}  // namespace

// One connection of the game with its counterpart to the back end. The threads keep a reference to
// it, so it lives in a list, whose elements do not move when others come or go.
struct FCallRecorder::FLink {
    int Game = -1;
    int Backend = -1;
    std::thread FromGame;
    std::thread FromBackend;
    /// The directions that have ended: the second to end closes both sockets.
    int32 Ended = 0;
};

FCallRecorder::FCallRecorder(int32 BackendPort) : m_BackendPort(BackendPort) {
    m_Listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in Address{.sin_family = AF_INET};
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Length = sizeof Address;
    // The port in the address is zero, so the system picks a free one, and getsockname reads back
    // which.
    if (::bind(m_Listener, reinterpret_cast<sockaddr*>(&Address), Length) != 0 || ::listen(m_Listener, 64) != 0 ||
        ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&Address), &Length) != 0) {
        ::close(m_Listener);
        throw std::runtime_error("The call recorder cannot listen");
    }
    m_Port = ntohs(Address.sin_port);
    // Started last, when the listener is ready and nothing more in the constructor can throw; a
    // joinable thread destroyed on the way out would end the program.
    m_Accepting = std::thread([this] { Accept(); });
}

FCallRecorder::~FCallRecorder() {
    // Wakes the thread that accepts, and every one that waits on a side of a link.
    ::shutdown(m_Listener, SHUT_RDWR);
    // Joined before the links are visited, so that no new one can appear, and before the listener
    // is closed, so that accept4 never runs on a number that has been given to another socket.
    m_Accepting.join();
    ::close(m_Listener);
    {
        const std::lock_guard Lock(m_Mutex);
        for (const FLink& Link : m_Links) {
            // Such a link has closed its sockets, and their numbers may already belong to
            // something else.
            if (Link.Ended == 2) continue;
            ::shutdown(Link.Game, SHUT_RDWR);
            ::shutdown(Link.Backend, SHUT_RDWR);
        }
    }
    // Joined without the mutex, because each thread needs it in Pass to count its end.
    for (FLink& Link : m_Links) {
        Link.FromGame.join();
        Link.FromBackend.join();
    }
}

FString FCallRecorder::GetUrl() const {
    return fmt::format("http://127.0.0.1:{}", m_Port);
}

FJsonValue FCallRecorder::GetLastArguments(std::string_view Function) const {
    const std::lock_guard Lock(m_Mutex);
    const auto Found = m_LastArguments.find(Function);
    return Found == m_LastArguments.end() ? FJsonValue() : Found->second;
}

void FCallRecorder::Accept() {
    while (true) {
        const int Game = ::accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (Game < 0) {
            // An interrupted call or a connection dropped before it was accepted is no reason to
            // stop; any other error is, and the destructor's shutdown causes one.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        const int Backend = ConnectTo(m_BackendPort);
        if (Backend < 0) {
            ::close(Game);
            continue;
        }
        SetNoDelay(Game);
        SetNoDelay(Backend);
        std::list<FLink> Over;
        const std::lock_guard Lock(m_Mutex);
        // What has ended is forgotten, so that a test of many calls holds no thread or socket for each.
        for (auto Link = m_Links.begin(); Link != m_Links.end();) {
            // Taken before the splice, after which the iterator belongs to the other list.
            const auto Next = std::next(Link);
            if (Link->Ended == 2) Over.splice(Over.end(), m_Links, Link);
            Link = Next;
        }
        // Joining under the mutex cannot block for long here: a count of 2 can be seen only after
        // both threads have given the mutex up for the last time.
        for (FLink& Ended : Over) {
            Ended.FromGame.join();
            Ended.FromBackend.join();
        }
        // The mutex is held until both threads are stored, so even a link that ends at once cannot
        // be counted as ended before its thread members are set.
        FLink& Link = m_Links.emplace_back(FLink{.Game = Game, .Backend = Backend});
        Link.FromGame = std::thread([this, &Link] { Pass(Link, true); });
        Link.FromBackend = std::thread([this, &Link] { Pass(Link, false); });
    }
}

void FCallRecorder::Pass(FLink& Link, bool bFromGame) {
    Carry(Link, bFromGame);
    const std::lock_guard Lock(m_Mutex);
    // The first direction to end leaves the sockets open, as the other may still be reading or
    // writing them.
    if (++Link.Ended < 2) return;
    ::close(Link.Game);
    ::close(Link.Backend);
}

void FCallRecorder::Carry(FLink& Link, bool bFromGame) {
    const int From = bFromGame ? Link.Game : Link.Backend;
    const int To = bFromGame ? Link.Backend : Link.Game;
    FString Sent;
    char Buffer[64 << 10];
    while (true) {
        const ssize_t Count = ::recv(From, Buffer, sizeof Buffer, 0);
        if (Count < 0 && errno == EINTR) continue;
        // Zero means that the sender has finished. Only the writing half of the other side is then
        // shut, so a reply can still come back.
        if (Count <= 0) {
            // A side that was reset, rather than closed, has the other reset too.
            if (Count < 0) {
                // Lingering for zero seconds makes the later close send a reset instead of an
                // orderly end.
                const linger Reset{.l_onoff = 1, .l_linger = 0};
                ::setsockopt(To, SOL_SOCKET, SO_LINGER, &Reset, sizeof Reset);
                ::shutdown(To, SHUT_RDWR);
            } else {
                ::shutdown(To, SHUT_WR);
            }
            return;
        }
        // Kept before it goes on, so that a test that has the reply finds what was sent.
        if (bFromGame) {
            Sent.append(Buffer, size_t(Count));
            Record(Sent);
        }
        // send may take only part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a
        // broken connection into an error here rather than a signal that ends the process.
        for (ssize_t Written = 0; Written < Count;) {
            const ssize_t Part = ::send(To, Buffer + Written, size_t(Count - Written), MSG_NOSIGNAL);
            if (Part < 0 && errno == EINTR) continue;
            if (Part <= 0) {
                ::shutdown(From, SHUT_RDWR);
                return;
            }
            Written += Part;
        }
    }
}

// Sent holds what has arrived but is not yet handled. It may contain part of a request, which
// stays for the next call, or several requests, which the loop takes one by one.
void FCallRecorder::Record(FString& Sent) {
    while (true) {
        const size_t HeadEnd = Sent.find("\r\n\r\n");
        if (HeadEnd == Sent.npos) return;
        const std::string_view Head = std::string_view(Sent).substr(0, HeadEnd + 2);
        // A request without the header counts as having no body, so the next one begins right
        // after its head.
        const size_t BodyLength = size_t(ParseInt64(HeaderOf(Head, "Content-Length")).value_or(0));
        if (Sent.size() < HeadEnd + 4 + BodyLength) return;

        const size_t PathStart = Head.find(' ') + 1;
        // "PUT /ssc/invoke/Foo?a=1 HTTP/1.1" gives the path "/ssc/invoke/Foo" and the query "a=1",
        // and is stored under "Foo".
        const size_t PathEnd = Head.find_first_of(" ?", PathStart);
        const std::string_view Path = Head.substr(PathStart, PathEnd - PathStart);
        if (Path.starts_with(FunctionPrefix)) {
            const size_t QueryEnd = Head.find(' ', PathEnd);
            const std::string_view Query =
                Head[PathEnd] == '?' ? Head.substr(PathEnd + 1, QueryEnd - PathEnd - 1) : std::string_view();
            // Decoded before the mutex is taken, so that other links wait only for the assignment.
            FJsonValue Given = Arguments(std::string_view(Sent).substr(HeadEnd + 4, BodyLength),
                                         HeaderOf(Head, "Content-Type"), Query);
            const std::lock_guard Lock(m_Mutex);
            m_LastArguments[FString(Path.substr(FunctionPrefix.size()))] = std::move(Given);
        }
        // Head, Path and Query all point into Sent, so the request is removed only after their
        // last use.
        Sent.erase(0, HeadEnd + 4 + BodyLength);
    }
}
