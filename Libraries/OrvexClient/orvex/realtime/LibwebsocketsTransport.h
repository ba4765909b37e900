#pragma once

#include <deque>
#include <optional>

#include "apiframework/AsyncFunction.h"
#include "apiframework/Logger.h"
#include "orvex/ClientOptions.h"
#include "orvex/realtime/Transports.h"

struct lws;
struct lws_context;
struct lws_vhost;

namespace orvex {

/// Runs one of the library's blocking calls at a time: on the scheduler's thread, or at once when there is none.
class LibwebsocketsAsyncFunctionCaller final : public apiframework::AsyncFunction {
public:
    void call(function<void()> work) {
        const CallGuard guard(*this);
        work_ = std::move(work);
    }

private:
    void run() override { std::exchange(work_, nullptr)(); }

    function<void()> work_;
};

/// What the library reports during its service pass is only noted, and told to the callbacks after the pass. So they
/// never run inside the library, which cannot be re-entered.
class LibwebsocketsTransport final : public WebsocketTransport {
public:
    LibwebsocketsTransport(apiframework::Logger& logger, const RealtimeOptions& options);
    ~LibwebsocketsTransport() override { shutdown(); }

    void initialize() override;
    void connect(std::string_view url) override;
    void disconnect() override;
    void shutdown() override;
    bool isConnected() const override { return pendingCall_ == PendingCall::None && connection_; }
    void update() override;
    void sendPing() override;
    bool send(ByteSpan bytes) override;

    void setOnConnected(function<void()> callback) override { onConnected_ = std::move(callback); }
    void setOnDisconnected(function<void()> callback) override { onDisconnected_ = std::move(callback); }
    void setOnMessage(function<void(Bytes&)> callback) override { onMessage_ = std::move(callback); }
    void setOnError(function<void()> callback) override { onError_ = std::move(callback); }

private:
    friend struct LibwebsocketsProtocol;

    enum class PendingCall { None, CreateContext, Connect };
    enum class EventKind { Connected, Disconnected, Message, Error };

    struct Event {
        EventKind kind;
        Bytes message;
    };

    struct Target {
        string host;
        int port;
        bool secure;
    };

    template <class T>
    using Queue = std::deque<T, apiframework::Allocator<T>>;

    /// False while a call is still running on the scheduler; nothing may touch the library then.
    bool finishPendingCall();
    void createContext();
    void openConnection(const Target& target);
    /// Whether the library has work under way that the next update must do.
    bool isWorkUnderWay() const;
    void checkTimeouts();
    void deliverEvents();

    void onReceive(ByteSpan fragment);
    void onWriteable();
    /// Forgets the connection and all that belongs to it; the library closes it in a later pass.
    void retireConnection();
    void endConnection(EventKind report);

    apiframework::Logger& logger_;
    Clock clock_;
    LibwebsocketsAsyncFunctionCaller caller_;
    PendingCall pendingCall_ = PendingCall::None;

    // While a call is pending these belong to the scheduler's thread.
    lws_context* context_ = nullptr;
    lws_vhost* plainHost_ = nullptr;
    lws_vhost* secureHost_ = nullptr;
    lws* connection_ = nullptr;

    std::optional<Target> requestedTarget_;
    bool abandonPendingConnect_ = false;
    std::optional<std::int64_t> connectTime_;
    /// When the oldest unanswered ping was asked for.
    std::optional<std::int64_t> pingTime_;
    bool pingPending_ = false;
    SocketPacer pacer_;

    Bytes receiveBuffer_;
    /// Each payload stands behind the room that the library needs for its frame header.
    Queue<Bytes> sendQueue_;
    Queue<Event> events_;
    bool inService_ = false;
    bool delivering_ = false;
    std::shared_ptr<const void> lifetime_ = makeShared<char>();

    function<void()> onConnected_;
    function<void()> onDisconnected_;
    function<void(Bytes&)> onMessage_;
    function<void()> onError_;
};

}  // namespace orvex
