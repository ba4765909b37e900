/*
 * Runs a client's realtime side: it picks a server, keeps up to one WebSocket and one UDP
 * connection over replaceable transports, and routes incoming messages to sessions. Connecting
 * ends in `connectTo`, which opens the WebSocket; once that has authenticated, `onConnected` opens
 * UDP to the same server. Connections report back through the listeners set in `addConnection`.
 * `update` must be called regularly, as it drives both the connections and the scheduled
 * disconnect. Listeners may destroy this object, so several methods watch a weak pointer to
 * `lifetime_` before they go on.
 */
#include "orvex/realtime/Realtime.h"

#include "orvex/Client.h"
#include "orvex/models/Configuration.h"
#include "orvex/realtime/LibwebsocketsTransport.h"
#include "orvex/realtime/RawSocketsUDPTransport.h"
#include "orvex/services/NotificationsService.h"

namespace orvex {

using apiframework::LogLevel;

namespace {

/// A part of a record that keeps the whole alive, since the client may replace its configuration at any time.
template <class Part, class Whole>
std::shared_ptr<const Part> sharePart(const std::shared_ptr<Whole>& whole, const Part* part) {
    // The aliasing constructor points at the part but shares ownership of the whole. A null part
    // gives an empty pointer, which holds nothing alive.
    return part ? std::shared_ptr<const Part>(whole, part) : nullptr;
}

template <class Sessions, class Key>
std::shared_ptr<RealtimeSession> findSession(const Sessions& sessions, const Key& key) {
    const auto found = sessions.find(key);
    return found == sessions.end() ? nullptr : found->second;
}

}  // namespace

Realtime::Realtime(Client* client, const RealtimeOptions& options)
    : client_(client), logger_(client->getLogger()), options_(options) {
    setWebsocketTransport(std::make_unique<LibwebsocketsTransport>(logger_, options_));
    setUdpTransport(std::make_unique<RawSocketsUDPTransport>(logger_));
}

Realtime::~Realtime() = default;

void Realtime::setWebsocketTransport(std::unique_ptr<WebsocketTransport> transport) {
    // The connection was given a reference to the old transport, so it leaves the map before the
    // assignment below destroys that transport. Passing null leaves no WebSocket connection.
    connections_.erase(Protocol::WebSocket);
    websocketTransport_ = std::move(transport);
    if (websocketTransport_) {
        addConnection(makeShared<RealtimeWebsocketConnection>(client_, *websocketTransport_, options_));
    }
}

void Realtime::setUdpTransport(std::unique_ptr<UDPTransport> transport) {
    connections_.erase(Protocol::UDP);
    udpTransport_ = std::move(transport);
    if (udpTransport_) addConnection(makeShared<RealtimeUDPConnection>(client_, *udpTransport_, options_));
}

void Realtime::addConnection(const std::shared_ptr<RealtimeConnection>& connection) {
    const Protocol protocol = connection->getProtocol();
    // A protocol holds one connection. A second one is ignored and gets no listeners, which is why
    // the setters erase the old one first.
    if (!connections_.emplace(protocol, connection).second) return;

    constexpr const char* kKey = "handler";
    connection->connectedListeners[kKey] = [this, protocol](const string& id) { onConnected(protocol, id); };
    connection->authUpdatedListeners[kKey] = [this] { onAuthUpdated(); };
    connection->disconnectedListeners[kKey] = [this, protocol] { onDisconnected(protocol); };
    connection->errorListeners[kKey] = [this](const RealtimeErrorArgs& error) { onError(error); };
}

RealtimeConnection* Realtime::findConnection(Protocol protocol) const {
    const auto found = connections_.find(protocol);
    return found == connections_.end() ? nullptr : found->second.get();
}

// Calls one method on each connection, WebSocket first. Each is looked up just before its turn, so
// a change made by a listener is seen. `kept` holds the connection through its own call even if it
// is erased from the map meanwhile, and an expired `lifetime` ends the loop before another member
// is touched.
void Realtime::forEachConnection(void (RealtimeConnection::*operation)()) {
    const std::weak_ptr<const void> lifetime = lifetime_;
    for (const Protocol protocol : {Protocol::WebSocket, Protocol::UDP}) {
        if (RealtimeConnection* connection = findConnection(protocol)) {
            const std::shared_ptr<RealtimeConnection> kept = connection->shared_from_this();
            (connection->*operation)();
        }
        if (lifetime.expired()) return;
    }
}

void Realtime::initialize() {
    forEachConnection(&RealtimeConnection::initialize);
}

void Realtime::shutdown() {
    // Otherwise a later update would still carry out the planned disconnect.
    scheduledDisconnectTime_.reset();
    forEachConnection(&RealtimeConnection::shutdown);
}

void Realtime::sendPing() {
    forEachConnection(&RealtimeConnection::sendPing);
}

void Realtime::update() {
    const std::weak_ptr<const void> lifetime = lifetime_;
    if (scheduledDisconnectTime_ && *scheduledDisconnectTime_ < options_.clock()) {
        logger_.debug("Realtime: Time for scheduled disconnect...");
        // Cleared before disconnecting, so that a listener can schedule another disconnect without
        // having it wiped, and so that no member is written after a listener may have destroyed
        // this object.
        scheduledDisconnectTime_.reset();
        disconnect();
    }
    if (!lifetime.expired()) forEachConnection(&RealtimeConnection::update);
}

// Until the WebSocket is authenticated, this tells whether it is connecting; from then on, whether
// some session's join is still pending. Without a WebSocket connection it is false.
bool Realtime::isAwaitingServer() const {
    const RealtimeConnection* connection = findConnection(Protocol::WebSocket);
    if (!connection || !connection->isAuthenticated()) return connection && connection->isConnecting();
    return std::ranges::any_of(sessionsByKey_, [](const auto& entry) { return entry.second->isJoinPending(); });
}

// ---- Choosing a server

std::shared_ptr<const RealtimeConfiguration> Realtime::getConfiguration() const {
    return client_->getConfiguration() ? client_->getConfiguration()->getRealtimeConfiguration() : nullptr;
}

void Realtime::connect() {
    const std::shared_ptr<const RealtimeConfiguration> configuration = getConfiguration();
    if (!configuration) return raiseError(0, "Cannot connect to realtime, configuration not loaded.");
    // A disabled realtime is no error: the error listeners hear nothing.
    if (!configuration->isEnabled()) return logger_.debug("Not connecting to Realtime, server has disabled it.");

    const ClusterPtr cluster = sharePart(configuration, configuration->pickCluster());
    if (!cluster) {
        return raiseError(0, "Cannot connect to Realtime, no suitable realtime cluster found in configuration.");
    }
    connectToCluster(cluster);
}

void Realtime::connectToCluster(const ClusterPtr& cluster) {
    if (cluster->getServerCount() == 0)
        return raiseError(0, "Cannot connect to Realtime, no servers found in cluster.");
    if (!client_->getAccount()) return raiseError(0, "Cannot connect to realtime, account not loaded.");
    connectTo(cluster, cluster->pickServer(), 0);
}

bool Realtime::knowsServer(std::string_view clusterName, std::string_view serverName) const {
    const RealtimeCluster* cluster = getConfiguration() ? getConfiguration()->findCluster(clusterName) : nullptr;
    return cluster && cluster->findServer(serverName);
}

// Falls back step by step instead of failing on an unknown name. If cluster A holds servers x and
// y, a request for A and z gets whichever server A picks; a request for an unknown cluster B gets
// a server from the cluster that the configuration picks. The error is raised only if no server
// results, as happens without a configuration.
void Realtime::connectToServer(std::string_view clusterName, std::string_view serverName, std::int32_t delaySeconds) {
    const std::shared_ptr<const RealtimeConfiguration> configuration = getConfiguration();
    const RealtimeCluster* cluster = configuration ? configuration->findCluster(clusterName) : nullptr;
    const RealtimeServer* server = cluster ? cluster->findServer(serverName) : nullptr;

    if (cluster && !server) {
        logger_.logParts(LogLevel::Info, "Realtime::connectToServer - Cannot find server ", serverName);
    } else if (configuration && !cluster) {
        logger_.logParts(LogLevel::Info, "Realtime::connectToServer - Cannot find cluster ", clusterName);
        cluster = configuration->pickCluster();
    }
    if (cluster && !server) server = cluster->pickServer();

    if (!server) return raiseError(0, "Cannot connect to Realtime, no servers found in current configuration.");
    connectTo(sharePart(configuration, cluster), server, delaySeconds);
}

void Realtime::connectTo(const ClusterPtr& cluster, const RealtimeServer* server, std::int32_t delaySeconds) {
    currentCluster_ = cluster;
    // Shares ownership with the cluster pointer and so, for a cluster that came from sharePart,
    // with the whole configuration. The server thus stays valid after the client loads another
    // one.
    currentServer_ = sharePart(cluster, server);
    RealtimeConnection* connection = findConnection(Protocol::WebSocket);
    if (!connection) return raiseError(0, "Cannot connect to Realtime, no reliable connection available.");
    connection->open(currentServer_, delaySeconds);
}

void Realtime::disconnect() {
    // With the id forgotten, the next connection cannot count as resumed in `onConnected`.
    connectionId_.clear();
    forEachConnection(&RealtimeConnection::close);
}

void Realtime::scheduleDisconnect(std::int32_t seconds) {
    if (seconds <= 0) return disconnect();
    // `update` compares strictly: scheduled at clock 100 with 5 seconds, the disconnect runs at
    // the first update that reads more than 105.
    scheduledDisconnectTime_ = options_.clock() + seconds;
}

// ---- What the connections report

void Realtime::onConnected(Protocol protocol, const string& connectionId) {
    logger_.logParts(LogLevel::Debug, "Realtime connected over ", protocol == Protocol::UDP ? "UDP" : "WebSocket");
    // Only the first live connection sets the id. The WebSocket takes the count from 0 to 1; UDP
    // then takes it to 2 and leaves the id and `resumed_` alone. Coming back with the id held from
    // before counts as resumed, a different id does not.
    if (liveConnections_++ == 0) {
        resumed_ = !connectionId_.empty() && connectionId_ == connectionId;
        connectionId_ = connectionId;
        logger_.logParts(LogLevel::Debug, "Realtime connection established. id: ", connectionId);
    }

    const std::weak_ptr<const void> lifetime = lifetime_;
    notifyAll(connectedListeners, protocol);
    // The listeners just called may have destroyed this object or closed the connection, so both
    // are checked before UDP is opened.
    if (lifetime.expired() || protocol != Protocol::WebSocket || !findConnection(protocol)->isAuthenticated()) return;
    if (RealtimeConnection* udp = findConnection(Protocol::UDP)) udp->open(currentServer_, 0);
}

void Realtime::onAuthUpdated() {
    logger_.debug("Realtime Auth has been updated");
}

void Realtime::onDisconnected(Protocol protocol) {
    // Once this is back at zero, the next connection to come up sets the id and `resumed_` anew.
    --liveConnections_;
    notifyAll(disconnectedListeners, protocol);
}

void Realtime::onError(const RealtimeErrorArgs& error) {
    logger_.error(error.message);
    notifyAll(errorListeners, error);
}

void Realtime::raiseError(std::int32_t code, std::string_view message) {
    onError({nullptr, code, string(message)});
}

// ---- Messages and sessions

bool Realtime::send(const OutgoingMessage& message, bool reliable) {
    const std::optional<Bytes> bytes = OutgoingSerializerRegistry::instance().writeMessage(message);
    if (!bytes) logger_.error("Realtime::send - The message is too large");
    return bytes && send(*bytes, reliable);
}

bool Realtime::send(ByteSpan bytes, bool reliable) {
    // UDP is preferred and the WebSocket is the fallback, but a reliable message skips UDP. The
    // first authenticated connection decides the result: a failed UDP send is not repeated over
    // the WebSocket.
    for (const Protocol protocol : {Protocol::UDP, Protocol::WebSocket}) {
        RealtimeConnection* connection = reliable && protocol == Protocol::UDP ? nullptr : findConnection(protocol);
        if (connection && connection->isAuthenticated()) return connection->send(bytes, reliable);
    }
    logger_.error("Realtime::send - No available connection");
    return false;
}

void Realtime::onMessage(const std::shared_ptr<IncomingMessage>& message) {
    if (const auto* pushed = dynamic_cast<const NotificationMessage*>(message.get())) {
        return client_->getNotificationsService()->onRealtimeNotification(pushed->notification.get());
    }

    const auto* sessionMessage = dynamic_cast<const SessionMessage*>(message.get());
    if (!sessionMessage) return;

    // A shared pointer of its own keeps the session alive through its handler, even if that
    // removes it from the maps.
    std::shared_ptr<RealtimeSession> session;
    if (const auto* joined = dynamic_cast<const JoinedSessionMessage*>(sessionMessage)) {
        session = findSession(sessionsByKey_, joined->sessionKey);
        // The reply to a join ties the key, by which the client knows the session, to the number
        // that later messages carry. Messages with an unknown key or number are dropped silently.
        if (session) sessionsById_[joined->sessionId] = session;
    } else {
        session = findSession(sessionsById_, sessionMessage->sessionId);
    }
    if (session) session->onMessage(*sessionMessage);
}

std::shared_ptr<RealtimeSession> Realtime::joinSession(RealtimeLogicType logicType, std::string_view sessionKey,
                                                       const Value* options) {
    const auto session = makeShared<RealtimeSession>(client_, sessionKey);
    session->join(logicType, options);
    // Takes the place of an earlier session with the same key in this map.
    return sessionsByKey_[string(sessionKey)] = session;
}

void Realtime::forgetSession(const RealtimeSession& session) {
    // Compares by address, so each number that leads to this session goes. The entry in
    // `sessionsByKey_` stays, and a later Joined message with that key can give the session a new
    // number.
    std::erase_if(sessionsById_, [&](const auto& entry) { return entry.second.get() == &session; });
}

}  // namespace orvex
