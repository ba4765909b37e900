#include "Frame/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "Backend/Wire.h"
#include "Frame/Faults.h"
#include "Frame/Service.h"
#include "orvex/BinaryValueCodec.h"

namespace {

constexpr size_t MaxBodyBytes = 8 << 20;
/// A thread serves a connection from its first byte on. A game has up to eight requests out at once, a test may stall
/// them all, and slow or half-sent requests hold a thread until they are cut off.
constexpr size_t ThreadCount = 64;
/// On loopback a request arrives at once; a peer that pauses longer is cut off, so that it cannot hold a thread.
constexpr int ReadTimeoutMilliseconds = 1000;
constexpr int ListenBacklog = 128;

/// The profanity stand-in, which answers in that service's own form.
constexpr std::string_view ProfanityPath = "/profanity";

const FString JsonType(apiframework::JSONEncoder::contentType());
const FString CompactType(orvex::OrvexEncoder::contentType());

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

}  // namespace

FHttpServer::FHttpServer(FService& Service, FFaults& Faults, int32 Port)
    : m_Service(Service), m_Faults(Faults), m_Server(std::make_unique<httplib::Server>()) {
    int Listener = -1;
    m_Server->set_socket_options([&Listener](socket_t Socket) {
        // Not the library's default, which would let a second back end share the port unnoticed.
        const int On = 1;
        ::setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
        Listener = Socket;
    });
    Configure();

    m_Port = Port == 0 ? m_Server->bind_to_any_port(Host) : m_Server->bind_to_port(Host, Port) ? Port : -1;
    if (m_Port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", Host, Port));
    // The library queues only five connections; the sixth of a burst would have to try again a second later.
    ::listen(Listener, ListenBacklog);

    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // Until it runs, `stop` would do nothing.
    while (!m_Server->is_running()) std::this_thread::yield();
}

FHttpServer::~FHttpServer() {
    m_Server->stop();
    m_Faults.Clear();
    m_Thread.join();
}

void FHttpServer::Configure() {
    m_Server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(ThreadCount).release(); };
    m_Server->set_payload_max_length(MaxBodyBytes);
    m_Server->set_read_timeout(std::chrono::milliseconds(ReadTimeoutMilliseconds));
    // Without it every request waits 40 ms for an acknowledgement.
    m_Server->set_tcp_nodelay(true);
    // An idle connection would hold a thread, and `stop`, for seconds; on loopback a new one costs next to nothing.
    m_Server->set_keep_alive_max_count(1);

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
