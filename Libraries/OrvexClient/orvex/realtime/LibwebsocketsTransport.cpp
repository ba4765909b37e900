#include "orvex/realtime/LibwebsocketsTransport.h"

#include <fmt/core.h>
#include <libwebsockets.h>

#include <charconv>
#include <thread>

#include "apiframework/TlsMemory.h"

namespace orvex {

using apiframework::LogLevel;

namespace {

constexpr const char* kProtocolName = "orvex-realtime-protocol";
constexpr std::size_t kReceiveSize = 4096;
constexpr std::int64_t kConnectTimeoutSeconds = 5;
constexpr std::int64_t kPongTimeoutSeconds = 16;
/// Keeps the library from sizing its tables for every descriptor that the process may open.
constexpr unsigned kMaxSockets = 16;
/// A time-out of 0 would wait for the next event.
constexpr int kDoNotWait = -1;

/// The library's chatter goes to a logger without sinks; what matters is logged by the transport itself.
void logLibraryLine(int level, const char* line) {
    static apiframework::Logger logger(LogLevel::Info);
    logger.log(level == LLL_ERR ? LogLevel::Error : level == LLL_WARN ? LogLevel::Info : LogLevel::Debug, line);
}

bool hasPassed(const std::optional<std::int64_t>& start, std::int64_t seconds, std::int64_t now) {
    return start && now > *start + seconds;
}

}  // namespace

struct LibwebsocketsProtocol {
    static int onEvent(lws* handle, lws_callback_reasons reason, void*, void* data, std::size_t size) {
        if (!handle) return 0;
        auto* transport = static_cast<LibwebsocketsTransport*>(lws_context_user(lws_get_context(handle)));
        if (!transport) return -1;
        if (!transport->inService_ || handle != transport->connection_) return 0;

        using EventKind = LibwebsocketsTransport::EventKind;
        switch (reason) {
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            case LWS_CALLBACK_CLIENT_CLOSED:
                transport->connection_ = nullptr;
                transport->endConnection(reason == LWS_CALLBACK_CLIENT_CLOSED ? EventKind::Disconnected
                                                                              : EventKind::Error);
                break;
            case LWS_CALLBACK_CLIENT_ESTABLISHED:
                transport->pacer_.noteTraffic();
                transport->connectTime_.reset();
                transport->events_.push_back({EventKind::Connected});
                break;
            case LWS_CALLBACK_CLIENT_RECEIVE: transport->onReceive({static_cast<std::uint8_t*>(data), size}); break;
            case LWS_CALLBACK_CLIENT_RECEIVE_PONG:
                transport->pacer_.noteTraffic();
                transport->pingTime_.reset();
                break;
            case LWS_CALLBACK_CLIENT_WRITEABLE: transport->onWriteable(); break;
            case LWS_CALLBACK_WSI_DESTROY:
                transport->connection_ = nullptr;
                transport->sendQueue_.clear();
                break;
            default: break;
        }
        return 0;
    }

    static constexpr lws_protocols kTable[] = {{kProtocolName, onEvent, 0, kReceiveSize}, {}};

    static lws_context_creation_info makeInfo(std::uint64_t options) {
        lws_context_creation_info info{};
        info.port = CONTEXT_PORT_NO_LISTEN;
        info.protocols = kTable;
        info.http_proxy_address = "";
        info.gid = info.uid = -1;
        info.options = options;
        info.fd_limit_per_thread = kMaxSockets;
        return info;
    }
};

LibwebsocketsTransport::LibwebsocketsTransport(apiframework::Logger& logger, const RealtimeOptions& options)
    : logger_(logger), clock_(options.clock) {
    using namespace apiframework;
    caller_.setScheduler(options.webSocketScheduler);
    setSocketAllocator(getMallocFunction(), getCallocFunction(), getReallocFunction(), getStrdupFunction(),
                       getFreeFunction());
    lws_set_log_level(LLL_ERR | LLL_WARN | LLL_NOTICE, logLibraryLine);
}

void LibwebsocketsTransport::initialize() {
    if (pendingCall_ != PendingCall::None || context_) return;
    pendingCall_ = PendingCall::CreateContext;
    caller_.call([this] { createContext(); });
}

void LibwebsocketsTransport::createContext() {
    lws_context_creation_info info =
        LibwebsocketsProtocol::makeInfo(LWS_SERVER_OPTION_EXPLICIT_VHOSTS | LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT);
    info.user = this;
    context_ = lws_create_context(&info);
}

void LibwebsocketsTransport::connect(std::string_view url) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t separator = url.find(kSeparator);
    const std::string_view rest = separator == url.npos ? "" : url.substr(separator + kSeparator.size());
    if (rest.empty())
        return logger_.logParts(LogLevel::Error, "LibwebsocketsTransport: Malformed URL (scheme) - ", url);

    const std::size_t colon = rest.find(':');
    if (colon == rest.npos) {
        return logger_.logParts(LogLevel::Error, "LibwebsocketsTransport: Malformed URL (port) - ", rest);
    }

    int port = 0;
    std::from_chars(rest.data() + colon + 1, rest.data() + rest.size(), port);
    requestedTarget_ = Target{string(rest.substr(0, colon)), port, url.substr(0, separator) == "wss"};
}

void LibwebsocketsTransport::openConnection(const Target& target) {
    // Reading the trusted certificates is slow, so it waits for the first connection that needs them.
    lws_vhost*& host = target.secure ? secureHost_ : plainHost_;
    if (!host) {
        const auto hostInfo = LibwebsocketsProtocol::makeInfo(target.secure ? LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT : 0);
        host = lws_create_vhost(context_, &hostInfo);
    }
    if (!host) return;

    lws_client_connect_info info{};
    info.context = context_;
    info.vhost = host;
    info.address = info.host = target.host.c_str();
    info.port = target.port;
    info.ssl_connection = target.secure ? LCCSCF_USE_SSL : 0;
    info.path = "/";
    info.origin = "";
    info.protocol = kProtocolName;
    info.ietf_version_or_minus_one = -1;
    connection_ = lws_client_connect_via_info(&info);
}

void LibwebsocketsTransport::disconnect() {
    requestedTarget_.reset();
    events_.clear();
    abandonPendingConnect_ = pendingCall_ == PendingCall::Connect;
    if (pendingCall_ == PendingCall::None) retireConnection();
    if (const auto callback = onDisconnected_) callback();
}

void LibwebsocketsTransport::shutdown() {
    while (!finishPendingCall()) std::this_thread::yield();
    retireConnection();
    requestedTarget_.reset();
    events_.clear();
    if (context_) lws_context_destroy(std::exchange(context_, nullptr));
    plainHost_ = secureHost_ = nullptr;
}

bool LibwebsocketsTransport::finishPendingCall() {
    if (!caller_.isFinished()) return false;

    const PendingCall finished = std::exchange(pendingCall_, PendingCall::None);
    if (finished == PendingCall::CreateContext && !context_) {
        logger_.error("LibwebsocketsTransport: Creating libwebsocket context failed");
    }
    if (finished == PendingCall::Connect && !connection_) {
        logger_.error("LibwebsocketsTransport: libwebsocket connect failed");
    }
    if (std::exchange(abandonPendingConnect_, false)) retireConnection();
    return true;
}

void LibwebsocketsTransport::update() {
    if (!finishPendingCall()) return;

    if (const std::optional<Target> target = std::exchange(requestedTarget_, std::nullopt); target && context_) {
        retireConnection();
        connectTime_ = clock_();
        pendingCall_ = PendingCall::Connect;
        caller_.call([this, target] { openConnection(*target); });
        if (!finishPendingCall()) return;
    }

    if (context_ && pacer_.isDue(isWorkUnderWay())) {
        inService_ = true;
        lws_service(context_, kDoNotWait);
        inService_ = false;
    }
    checkTimeouts();
    deliverEvents();
}

bool LibwebsocketsTransport::isWorkUnderWay() const {
    return connectTime_ || pingPending_ || !sendQueue_.empty() || !receiveBuffer_.empty() ||
           (connection_ && lws_partial_buffered(connection_));
}

void LibwebsocketsTransport::checkTimeouts() {
    const std::int64_t now = clock_();
    if (hasPassed(pingTime_, kPongTimeoutSeconds, now)) endConnection(EventKind::Disconnected);
    if (hasPassed(connectTime_, kConnectTimeoutSeconds, now)) endConnection(EventKind::Error);
}

void LibwebsocketsTransport::deliverEvents() {
    if (events_.empty() || std::exchange(delivering_, true)) return;

    const std::weak_ptr<const void> lifetime = lifetime_;
    while (!events_.empty()) {
        Event event = std::move(events_.front());
        events_.pop_front();
        // The callbacks are copied, since one may destroy the transport that holds it.
        if (event.kind == EventKind::Message) {
            if (const auto callback = onMessage_) callback(event.message);
        } else if (const auto callback = event.kind == EventKind::Connected ? onConnected_
                                         : event.kind == EventKind::Error   ? onError_
                                                                            : onDisconnected_) {
            callback();
        }
        if (lifetime.expired()) return;
    }
    delivering_ = false;
}

void LibwebsocketsTransport::sendPing() {
    if (!isConnected()) return;
    pingPending_ = true;
    pacer_.noteTraffic();
    if (!pingTime_) pingTime_ = clock_();
    lws_callback_on_writable(connection_);
}

bool LibwebsocketsTransport::send(ByteSpan bytes) {
    if (!isConnected()) {
        logger_.info("LibwebsocketsTransport::send - Attempting to send a message without a connection");
        return false;
    }
    Bytes& padded = sendQueue_.emplace_back(LWS_PRE + bytes.size());
    std::ranges::copy(bytes, padded.begin() + LWS_PRE);
    pacer_.noteTraffic();
    lws_callback_on_writable(connection_);
    return true;
}

void LibwebsocketsTransport::onReceive(ByteSpan fragment) {
    pacer_.noteTraffic();
    pingTime_.reset();
    receiveBuffer_.insert(receiveBuffer_.end(), fragment.begin(), fragment.end());
    if (lws_remaining_packet_payload(connection_) == 0 && lws_is_final_fragment(connection_)) {
        events_.push_back({EventKind::Message, std::exchange(receiveBuffer_, {})});
    }
}

void LibwebsocketsTransport::onWriteable() {
    if (std::exchange(pingPending_, false)) {
        std::uint8_t room[LWS_PRE + 1] = {};
        lws_write(connection_, room + LWS_PRE, 0, LWS_WRITE_PING);
    }

    // The library keeps whatever part of a frame the socket does not take, and sends it before it asks again.
    while (!sendQueue_.empty() && !lws_partial_buffered(connection_)) {
        Bytes& padded = sendQueue_.front();
        const int result = lws_write(connection_, padded.data() + LWS_PRE, padded.size() - LWS_PRE, LWS_WRITE_BINARY);
        if (result < 0) {
            logger_.error(fmt::format(
                "LibwebsocketsTransport::onWriteable - Error sending message: libwebsocket_write returned {}", result));
            return endConnection(EventKind::Disconnected);
        }
        sendQueue_.pop_front();
    }
    if (!sendQueue_.empty()) lws_callback_on_writable(connection_);
}

void LibwebsocketsTransport::retireConnection() {
    if (connection_) lws_set_timeout(std::exchange(connection_, nullptr), PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
    sendQueue_.clear();
    receiveBuffer_.clear();
    pingPending_ = false;
    pingTime_.reset();
    connectTime_.reset();
}

void LibwebsocketsTransport::endConnection(EventKind report) {
    retireConnection();
    events_.push_back({report});
}

}  // namespace orvex
