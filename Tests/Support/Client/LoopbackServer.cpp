#include "Support/Client/LoopbackServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/ssl.h>

#include "Support/Client/PumpDispatcher.h"
#include "Support/Client/Values.h"
#include "orvex/BinaryValueCodec.h"

namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

LoopbackServer::Received Record(const httplib::Request& request) {
    LoopbackServer::Received received{request.method, request.target, {}, request.body};
    for (const auto& [name, value] : request.headers) {
        std::string lowerCase = name;
        for (char& letter : lowerCase) letter = static_cast<char>(std::tolower(letter));
        received.headers[lowerCase] = value;
    }
    return received;
}

void Write(const LoopbackServer::Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (!reply.breaksOff) return response.set_content(reply.body, reply.contentType);

    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

std::string LoopbackServer::Received::ShowBody() const {
    return Show(orvex::OrvexEncoder().decodeString(body).get());
}

LoopbackServer::LoopbackServer(bool secure)
    : server_(secure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Write(Answer(request.method + " " + request.path, Record(request)), response);
    };
    server_->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
    server_->set_tcp_nodelay(true);
    // An idle connection would hold up `stop` for seconds.
    server_->set_keep_alive_max_count(1);

    url_ = fmt::format("{}://127.0.0.1:{}", secure ? "https" : "http", server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    PumpUntil([this] { return server_->is_running(); }, [] {});
}

LoopbackServer::~LoopbackServer() {
    ReleaseStalled();
    server_->stop();
    thread_.join();
}

void LoopbackServer::On(const std::string& route, Handler handler) {
    const std::lock_guard guard(lock_);
    handlers_[route] = std::move(handler);
}

void LoopbackServer::On(const std::string& route, Reply reply) {
    On(route, [reply](const Received&) { return reply; });
}

void LoopbackServer::On(const std::string& route, int status, std::string_view json) {
    On(route, Reply{status, Compact(Tree(json).get())});
}

void LoopbackServer::ReleaseStalled() {
    const std::lock_guard guard(lock_);
    isReleased_ = true;
    released_.notify_all();
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    const std::lock_guard guard(lock_);
    return requests_;
}

LoopbackServer::Reply LoopbackServer::Answer(const std::string& route, const Received& request) {
    std::unique_lock guard(lock_);
    requests_.push_back(request);
    const auto handler = handlers_.find(route);
    const Reply reply = handler == handlers_.end() ? Reply{404} : handler->second(request);
    if (reply.stalls) released_.wait(guard, [this] { return isReleased_; });
    return reply;
}
