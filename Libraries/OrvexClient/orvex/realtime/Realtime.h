#pragma once

#include "orvex/realtime/RealtimeConnection.h"
#include "orvex/realtime/RealtimeSession.h"

namespace orvex {

class RealtimeConfiguration;
class RealtimeCluster;

/// The client's live link to the back end, for chat, lobbies and pushed notifications: a WebSocket connection and, once
/// that is authenticated, a UDP one to the same server.
///
/// The client drives it, and every listener runs on that thread. A listener may disconnect, or destroy the client.
class Realtime : public HookAllocated {
public:
    using Protocol = RealtimeConnection::ConnectionProtocol;

    Realtime(Client* client, const RealtimeOptions& options);
    ~Realtime();

    /// Replace a transport and its connection. Call them before `initialize`.
    void setWebsocketTransport(std::unique_ptr<WebsocketTransport> transport);
    void setUdpTransport(std::unique_ptr<UDPTransport> transport);

    void initialize();
    void shutdown();
    void update();
    void sendPing();

    /// Connects to a usable server of the client's configuration, chosen at random.
    void connect();
    /// Falls back to a random server of the cluster, or to a random cluster, when a name is unknown.
    void connectToServer(std::string_view clusterName, std::string_view serverName, std::int32_t delaySeconds);
    bool knowsServer(std::string_view clusterName, std::string_view serverName) const;
    void disconnect();
    void scheduleDisconnect(std::int32_t seconds);

    bool isConnected() const { return liveConnections_ > 0; }
    /// Whether a connect or a join is under way.
    bool isAwaitingServer() const;
    const RealtimeOptions& getOptions() const { return options_; }
    /// The cluster of the server that was last connected to; null before that.
    const RealtimeCluster* getCurrentCluster() const { return currentCluster_.get(); }
    /// What the server called this client at its first authentication; later ones resume under it.
    const string& getConnectionId() const { return connectionId_; }
    void clearConnectionId() { connectionId_.clear(); }
    /// Whether the last connection was taken up again under the earlier id, with its sessions. A server that has
    /// forgotten the id, as one that restarted has, hands out a new one, and every session must be joined again.
    bool wasResumed() const { return resumed_; }

    /// An unreliable message goes over UDP if it can. False when it is too large, or no connection will take it.
    bool send(const OutgoingMessage& message, bool reliable);
    bool send(ByteSpan bytes, bool reliable);
    void onMessage(const std::shared_ptr<IncomingMessage>& message);

    std::shared_ptr<RealtimeSession> joinSession(RealtimeLogicType logicType, std::string_view sessionKey,
                                                 const Value* options);
    /// Routes nothing more to a session.
    void forgetSession(const RealtimeSession& session);

    Listeners<Protocol> connectedListeners;
    Listeners<Protocol> disconnectedListeners;
    Listeners<RealtimeErrorArgs> errorListeners;
    Listeners<std::shared_ptr<ServerDisconnectMessage>> serverDisconnectListeners;

private:
    using ClusterPtr = std::shared_ptr<const RealtimeCluster>;

    void addConnection(const std::shared_ptr<RealtimeConnection>& connection);
    RealtimeConnection* findConnection(Protocol protocol) const;
    /// In protocol order, for as long as the client lives.
    void forEachConnection(void (RealtimeConnection::*operation)());

    std::shared_ptr<const RealtimeConfiguration> getConfiguration() const;
    void connectToCluster(const ClusterPtr& cluster);
    void connectTo(const ClusterPtr& cluster, const RealtimeServer* server, std::int32_t delaySeconds);

    void onConnected(Protocol protocol, const string& connectionId);
    void onAuthUpdated();
    void onDisconnected(Protocol protocol);
    void onError(const RealtimeErrorArgs& error);
    void raiseError(std::int32_t code, std::string_view message);

    Client* client_;
    apiframework::Logger& logger_;
    RealtimeOptions options_;
    std::shared_ptr<const void> lifetime_ = makeShared<char>();

    ClusterPtr currentCluster_;
    RealtimeServerPtr currentServer_;
    string connectionId_;
    bool resumed_ = false;
    std::int32_t liveConnections_ = 0;
    std::optional<std::int64_t> scheduledDisconnectTime_;

    std::unique_ptr<WebsocketTransport> websocketTransport_;
    std::unique_ptr<UDPTransport> udpTransport_;
    map<Protocol, std::shared_ptr<RealtimeConnection>> connections_;
    map<string, std::shared_ptr<RealtimeSession>> sessionsByKey_;
    map<std::uint32_t, std::shared_ptr<RealtimeSession>> sessionsById_;
};

}  // namespace orvex
