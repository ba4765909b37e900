#pragma once

#include "apiframework/Logger.h"
#include "orvex/ClientOptions.h"
#include "orvex/realtime/MessageRegistry.h"
#include "orvex/realtime/Transports.h"

namespace orvex {

class Realtime;
class RealtimeConnection;
class RealtimeServer;

/// Keeps alive the configuration that it is part of.
using RealtimeServerPtr = std::shared_ptr<const RealtimeServer>;

struct RealtimeErrorArgs {
    /// Empty when the manager raised the error itself.
    std::shared_ptr<RealtimeConnection> connection;
    std::int32_t code = 0;
    string message;
};

/// One authenticated link to a realtime server. When it is lost, or lost before it was signed in, it reconnects after
/// 1, 2, 4, 4 and 4 seconds, and then has the client reload its configuration and choose a server afresh.
class RealtimeConnection : public std::enable_shared_from_this<RealtimeConnection> {
public:
    enum class ConnectionProtocol : std::int32_t { WebSocket, UDP };

    virtual ~RealtimeConnection() = default;

    virtual ConnectionProtocol getProtocol() const = 0;
    virtual void initialize() {}
    /// Also forgets any connect that was scheduled.
    virtual void shutdown();
    virtual void sendPing() = 0;
    virtual bool send(ByteSpan bytes, bool reliable) = 0;

    void update();
    /// Connects now or after a delay, and from then on keeps the link up. A delayed open survives `close`.
    void open(RealtimeServerPtr server, std::int32_t delaySeconds);
    void close();
    bool isAuthenticated() const { return authenticated_; }
    /// Wanted, and neither up nor waiting for its next attempt.
    bool isConnecting() const { return autoReconnect_ && !authenticated_ && !scheduledConnect_; }

    /// Told the connection id.
    Listeners<const string&> connectedListeners;
    Listeners<> authUpdatedListeners;
    Listeners<> disconnectedListeners;
    Listeners<RealtimeErrorArgs> errorListeners;

protected:
    RealtimeConnection(Client* client, Clock clock);

    virtual void connect(const RealtimeServer& server) = 0;
    virtual void authenticate() = 0;
    virtual void disconnect() = 0;
    virtual void updateTransport() = 0;

    void handleEvent(const RealtimeEvent& event);
    void onMessage(const std::shared_ptr<IncomingMessage>& message);
    void raiseError(std::string_view message);
    void autoReconnect();
    /// Reloads the client's configuration, then goes on with the manager, whatever the reply.
    void refreshConfiguration(function<void(Realtime&)> onConfigurationRefreshed);

    bool isSignedIn() const;
    /// Only while signed in.
    AuthMessage buildAuthMessage() const;
    /// Any listener may have destroyed the client, and the transport with it.
    bool isClientGone() const { return clientLifetime_.expired(); }

    Client* client_;
    apiframework::Logger& logger_;
    Clock clock_;

private:
    struct ScheduledConnect {
        std::int64_t time;
        bool isAutomatic;
    };

    void onAuthResponse(const AuthResponseMessage& response);
    void onDisconnected();
    void resetBackOff();

    std::weak_ptr<const void> clientLifetime_;
    bool authenticated_ = false;
    RealtimeServerPtr targetServer_;
    bool autoReconnect_ = false;
    std::int32_t reconnectDelay_ = 1;
    std::int32_t reconnectAttempts_ = 0;
    std::optional<ScheduledConnect> scheduledConnect_;
};

/// The reliable link, which carries every kind of message.
class RealtimeWebsocketConnection final : public RealtimeConnection {
public:
    RealtimeWebsocketConnection(Client* client, WebsocketTransport& transport, const RealtimeOptions& options);

    ConnectionProtocol getProtocol() const override { return ConnectionProtocol::WebSocket; }
    void initialize() override { transport_.initialize(); }
    void shutdown() override;
    void sendPing() override;
    bool send(ByteSpan bytes, bool reliable) override;

private:
    void connect(const RealtimeServer& server) override;
    void authenticate() override;
    void disconnect() override;
    void updateTransport() override { transport_.update(); }

    void onOpen();
    void onClose();
    void onError();
    void onData(Bytes& bytes);
    void onServerDisconnect(const std::shared_ptr<ServerDisconnectMessage>& message);

    WebsocketTransport& transport_;
    bool secure_;
};

/// The link for unreliable messages, each in a datagram of its own.
class RealtimeUDPConnection final : public RealtimeConnection {
public:
    RealtimeUDPConnection(Client* client, UDPTransport& transport, const RealtimeOptions& options);

    ConnectionProtocol getProtocol() const override { return ConnectionProtocol::UDP; }
    /// Reports the link lost instead, when no ping has been answered for 90 seconds.
    void sendPing() override;
    bool send(ByteSpan bytes, bool reliable) override;

private:
    void connect(const RealtimeServer& server) override;
    void authenticate() override;
    void disconnect() override { transport_.disconnect(); }
    void updateTransport() override { transport_.update(); }

    bool sendFrame(const UdpFrame& frame);
    void onData(Bytes& datagram);

    UDPTransport& transport_;
    UdpMessageRegistry frames_;
    std::int64_t lastActivity_;
};

}  // namespace orvex
