#include "Frame/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Backend/Wire.h"
#include "Core/Strings.h"
#include "Frame/Faults.h"
#include "Frame/FrontDoor.h"
#include "Frame/Service.h"
#include "orvex/BinaryValueCodec.h"

namespace {

/// A thread serves a request only once it has come whole. A game has up to eight requests out at once, and a test may
/// stall them all.
constexpr size_t ThreadCount = 64;

/// The profanity stand-in, which answers in that service's own form.
constexpr std::string_view ProfanityPath = "/profanity";

const FString JsonType(apiframework::JSONEncoder::contentType());
const FString CompactType(orvex::OrvexEncoder::contentType());

/// The value of the first header of that name in a whole head, as the request will have it; empty when there is none.
std::string_view HeaderIn(std::string_view Head, std::string_view Name) {
    for (size_t Start = Head.find('\n'); Start != Head.npos && Start + 1 < Head.size();) {
        const size_t End = Head.find('\n', Start + 1);
        const std::string_view Line = Head.substr(Start + 1, End == Head.npos ? Head.npos : End - Start - 1);
        Start = End;
        if (Line.size() <= Name.size() || Line[Name.size()] != ':' ||
            !EqualsIgnoreCase(Line.substr(0, Name.size()), Name))
            continue;
        const size_t First = Line.find_first_not_of(" \t", Name.size() + 1);
        const size_t Last = Line.find_last_not_of(" \t\r");
        return First == Line.npos || Last < First ? std::string_view() : Line.substr(First, Last + 1 - First);
    }
    return {};
}

FServiceRequest ReadRequest(const httplib::Request& Request) {
    FJsonObject Query;
    for (const auto& [Key, Value] : Request.params) {
        if (Request.params.count(Key) == 1) {
            Query.Append(Key, Value);
        } else {
            (Query.Has(Key) ? *Query.Find(Key) : Query.Set(Key, nullptr)).EditArray().push_back(Value);
        }
    }
    return {Request.method, Request.path, Query, {Request.headers.begin(), Request.headers.end()}, Request.body};
}

void WriteReply(const FServiceReply& Reply, const httplib::Request& Request, httplib::Response& Response) {
    Response.status = Reply.Status;
    if (Request.get_header_value("Accept").starts_with(JsonType)) {
        Response.set_content(WriteJson(Reply.Body), JsonType);
    } else if (Reply.Status == HttpStatus::InternalError) {
        // The client reads the body of this one status as plain text.
        Response.set_content(Reply.Body["msg"].AsString(), CompactType);
    } else {
        const apiframework::string Bytes = orvex::OrvexEncoder().encodeToString(ToWire(Reply.Body).get());
        Response.set_content(Bytes.data(), Bytes.size(), CompactType);
    }
}

void WriteFailure(const FFault& Fault, const httplib::Request& Request, httplib::Response& Response) {
    WriteReply(FServiceReply::FromRefusal({"A fault was injected.", Fault.Error, Fault.Status}), Request, Response);
    if (Fault.Body) Response.body = *Fault.Body;
}

/// Promises a body and hangs up, which is the only way that the HTTP library has of breaking a connection.
void BreakConnection(httplib::Response& Response) {
    Response.status = HttpStatus::Ok;
    Response.set_content_provider(1, CompactType, [](size_t, size_t, httplib::DataSink&) { return false; });
}

/// A request that has come whole, read from memory, and answered on its connection as far as the peer takes the reply
/// at once: what it does not is kept for the door to send, so that a peer that reads slowly holds no worker.
class FArrivedStream final : public httplib::Stream {
public:
    explicit FArrivedStream(FArrivedRequest& Request) : m_Request(Request) {}

    bool is_readable() const override { return m_Read < m_Request.Bytes.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* Into, size_t Size) override {
        // Nothing once the reply has begun, which frees the bytes.
        const size_t Count = m_Request.Bytes.size() > m_Read ? std::min(Size, m_Request.Bytes.size() - m_Read) : 0;
        std::memcpy(Into, m_Request.Bytes.data() + m_Read, Count);
        m_Read += Count;
        return ssize_t(Count);
    }

    ssize_t write(const char* From, size_t Size) override {
        if (!m_bWriting) {
            m_bWriting = true;
            // By the reply's first byte the body's tree and the reply's are gone, and the library has its own copy of
            // the body: the room goes back before any wait on the peer.
            m_Request.Bytes = FString();
            m_Request.Room.reset();
        }
        if (m_bBroken) return -1;
        if (!m_Unsent.empty()) {
            m_Unsent.append(From, Size);
            return ssize_t(Size);
        }
        for (size_t Sent = 0; Sent < Size;) {
            const ssize_t Count = ::send(m_Request.Socket, From + Sent, Size - Sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (Count > 0) {
                Sent += size_t(Count);
            } else if (Count < 0 && errno == EINTR) {
                continue;
            } else if (Count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                m_Unsent.append(From + Sent, Size - Sent);
                break;
            } else {
                m_bBroken = true;
                return -1;
            }
        }
        return ssize_t(Size);
    }

    /// What the peer has not yet taken of the reply.
    FString TakeUnsent() { return m_bBroken ? FString() : std::move(m_Unsent); }

    void get_remote_ip_and_port(std::string& Ip, int& Port) const override {
        Ip = m_Request.PeerAddress;
        Port = m_Request.PeerPort;
    }

    void get_local_ip_and_port(std::string& Ip, int& Port) const override {
        sockaddr_in Address{};
        socklen_t Length = sizeof Address;
        ::getsockname(m_Request.Socket, reinterpret_cast<sockaddr*>(&Address), &Length);
        char Text[INET_ADDRSTRLEN] = {};
        Ip = ::inet_ntop(AF_INET, &Address.sin_addr, Text, sizeof Text) ? Text : "";
        Port = ntohs(Address.sin_port);
    }

    socket_t socket() const override { return m_Request.Socket; }

private:
    FArrivedRequest& m_Request;
    size_t m_Read = 0;
    bool m_bWriting = false;
    bool m_bBroken = false;
    FString m_Unsent;
};

}  // namespace

/// The library's routing and replies, for requests that the front door has read whole.
class FHttpServer::FRequestServer final : public httplib::Server {
public:
    void Serve(httplib::Stream& Stream) {
        bool bClosed = false;
        process_request(Stream, true, bClosed, nullptr);
    }
};

FHttpServer::FHttpServer(FService& Service, FFaults& Faults, int32 Port)
    : m_Service(Service), m_Faults(Faults), m_Server(std::make_unique<FRequestServer>()) {
    Configure();
    m_Door = std::make_unique<FFrontDoor>(
        Host, Port, ThreadCount, std::bind_front(&FHttpServer::Serve, this),
        [](int32 Status, const FString& Reason) {
            httplib::Response Response;
            WriteReply(FServiceReply::FromRefusal({Reason, EServerError::InvalidData, Status}), {}, Response);
            return std::pair(Response.get_header_value("Content-Type"), Response.body);
        },
        [this](std::string_view Head) { return m_Service.PartyOf(HeaderIn(Head, AccessTokenHeader)); },
        [this](std::string_view Path) {
            // As the routes will see it, escapes undone: otherwise "%65vent" would bring the body of any other path.
            const FString Routed = httplib::detail::decode_url(FString(Path), false);
            return m_Service.GetEvents().Handles(Routed) ? FEventIngestion::MaxBodyBytes : FFrontDoor::MaxBodyBytes;
        });
}

FHttpServer::~FHttpServer() {
    m_Door->StopTaking();
    // A stalled request holds its thread until then.
    m_Faults.Clear();
    m_Door.reset();
}

int32 FHttpServer::GetPort() const {
    return m_Door->GetPort();
}

FString FHttpServer::Serve(FArrivedRequest Request) {
    FArrivedStream Stream(Request);
    m_Server->Serve(Stream);
    return Stream.TakeUnsent();
}

void FHttpServer::Configure() {
    m_Server->set_payload_max_length(FFrontDoor::MaxBodyBytes);

    const httplib::Server::Handler Handler = std::bind_front(&FHttpServer::Handle, this);
    m_Server->Get(".*", Handler).Post(".*", Handler).Put(".*", Handler).Delete(".*", Handler);

    // What the library turns away by itself gets the same kind of reply as any other refusal.
    m_Server->set_error_handler([](const httplib::Request& Request, httplib::Response& Response) {
        if (Response.has_header("Content-Type")) return;
        const FRefusal Refusal("The request is malformed or too large.", EServerError::InvalidData, Response.status);
        WriteReply(FServiceReply::FromRefusal(Refusal), Request, Response);
    });
}

void FHttpServer::Handle(const httplib::Request& Request, httplib::Response& Response) {
    const std::optional<FFault> Fault = m_Faults.Meet(Request.path);
    if (!Fault) return Dispatch(Request, Response);
    if (Fault->Kind == EFault::Fail) return WriteFailure(*Fault, Request, Response);

    if (Fault->Kind == EFault::DropReply) {
        httplib::Response Unsent;
        Dispatch(Request, Unsent);
    }
    BreakConnection(Response);
}

void FHttpServer::Dispatch(const httplib::Request& Request, httplib::Response& Response) {
    // The stand-ins for outside services answer in those services' own form.
    if (Request.path == ProfanityPath) {
        const FProfanityReply Reply = m_Service.ServeProfanity(ReadRequest(Request));
        Response.status = Reply.Status;
        return Response.set_content(WriteJson(Reply.Body), "application/json");
    }
    if (m_Service.GetEvents().Handles(Request.path)) {
        const FEventIngestion::FReply Reply = m_Service.GetEvents().Serve(ReadRequest(Request));
        Response.status = Reply.Status;
        return Response.set_content(WriteJson(Reply.Body), "application/json");
    }
    WriteReply(m_Service.Serve(ReadRequest(Request)), Request, Response);
}
