#include <fmt/core.h>

#include "orvex/Client.h"
#include "orvex/models/Configuration.h"
#include "orvex/realtime/Realtime.h"

namespace orvex {

RealtimeWebsocketConnection::RealtimeWebsocketConnection(Client* client, WebsocketTransport& transport,
                                                         const RealtimeOptions& options)
    : RealtimeConnection(client, options.clock), transport_(transport), secure_(options.useSecureWebsocket) {
    transport.setOnConnected([this] { onOpen(); });
    transport.setOnDisconnected([this] { onClose(); });
    transport.setOnError([this] { onError(); });
    transport.setOnMessage([this](Bytes& bytes) { onData(bytes); });
}

void RealtimeWebsocketConnection::shutdown() {
    RealtimeConnection::shutdown();
    transport_.shutdown();
}

void RealtimeWebsocketConnection::sendPing() {
    if (!transport_.isConnected()) return;
    logger_.debug("RealtimeWebsocketConnection: Sending ping.");
    transport_.sendPing();
}

bool RealtimeWebsocketConnection::send(ByteSpan bytes, bool) {
    if (!transport_.isConnected()) {
        logger_.info("RealtimeWebsocketConnection::send - Trying to send a message before connecting.");
        return false;
    }
    if (transport_.send(bytes)) return true;
    logger_.error("RealtimeWebsocketConnection::send - Error sending message");
    return false;
}

void RealtimeWebsocketConnection::connect(const RealtimeServer& server) {
    if (!isSignedIn()) {
        return logger_.info("RealtimeWebsocketConnection: Cannot connect to Realtime if Client status is not Started");
    }
    const string& address = secure_ ? server.getSecureWebSocketAddress() : server.getWebSocketAddress();
    logger_.logParts(apiframework::LogLevel::Debug, "RealtimeWebsocketConnection: Connecting to ", address);
    transport_.connect(address);
}

void RealtimeWebsocketConnection::authenticate() {
    if (!isSignedIn()) return;
    if (const auto bytes = OutgoingSerializerRegistry::instance().writeMessage(buildAuthMessage())) send(*bytes, true);
}

void RealtimeWebsocketConnection::disconnect() {
    logger_.debug("RealtimeWebsocketConnection: Disconnecting...");
    transport_.disconnect();
}

void RealtimeWebsocketConnection::onOpen() {
    logger_.debug("RealtimeWebsocketConnection: Connection open.");
    authenticate();
}

void RealtimeWebsocketConnection::onClose() {
    logger_.debug("RealtimeWebsocketConnection: Connection closed.");
    handleEvent(DisconnectedEvent());
}

void RealtimeWebsocketConnection::onError() {
    raiseError("Error while trying to establish websocket connection.");
    autoReconnect();
}

void RealtimeWebsocketConnection::onData(Bytes& bytes) {
    const auto message = IncomingSerializerRegistry::instance().readMessage(std::move(bytes));
    if (!message || isClientGone()) return;

    if (message->getType() == IncomingMessages::AuthResponse) {
        logger_.debug("RealtimeWebsocketConnection: Auth Response received.");
        handleEvent(AuthenticatedEvent(std::static_pointer_cast<AuthResponseMessage>(message)));
    } else if (message->getType() == IncomingMessages::ServerDisconnect) {
        onServerDisconnect(std::static_pointer_cast<ServerDisconnectMessage>(message));
    } else {
        logger_.debug(fmt::format("RealtimeWebsocketConnection: Message received, type {}", message->getType()));
        onMessage(message);
    }
}

void RealtimeWebsocketConnection::onServerDisconnect(const std::shared_ptr<ServerDisconnectMessage>& message) {
    Realtime& realtime = *client_->getRealtime();
    notifyAll(realtime.serverDisconnectListeners, message);
    if (!isClientGone()) realtime.scheduleDisconnect(message->disconnectDelay);
    if (isClientGone()) return;

    const auto move = [message](Realtime& manager) {
        manager.connectToServer(message->clusterName, message->serverName,
                                message->disconnectDelay + message->reconnectDelay);
    };
    realtime.knowsServer(message->clusterName, message->serverName) ? move(realtime) : refreshConfiguration(move);
}

}  // namespace orvex
