#include "orvex/realtime/RealtimeConnection.h"

#include <fmt/core.h>

#include "orvex/Client.h"
#include "orvex/models/Account.h"
#include "orvex/realtime/Realtime.h"

namespace orvex {
namespace {

constexpr std::int32_t kMaxReconnectAttempts = 5;
/// The longest wait between two attempts, so that a server that comes back after a long outage is found soon after.
constexpr std::int32_t kMaxReconnectDelaySeconds = 4;
constexpr std::int32_t kFirstTokenReason = 1, kLastTokenReason = 4;

}  // namespace

RealtimeConnection::RealtimeConnection(Client* client, Clock clock)
    : client_(client), logger_(client->getLogger()), clock_(std::move(clock)), clientLifetime_(client->getLifetime()) {}

void RealtimeConnection::shutdown() {
    autoReconnect_ = false;
    scheduledConnect_.reset();
    resetBackOff();
}

void RealtimeConnection::update() {
    if (scheduledConnect_ && scheduledConnect_->time < clock_()) {
        logger_.debug("Realtime: Time for scheduled reconnect...");
        open(targetServer_, 0);
    }
    updateTransport();
}

void RealtimeConnection::open(RealtimeServerPtr server, std::int32_t delaySeconds) {
    autoReconnect_ = true;
    targetServer_ = std::move(server);
    scheduledConnect_.reset();
    if (!targetServer_) return;

    if (delaySeconds < 1) return connect(*targetServer_);
    scheduledConnect_ = {clock_() + delaySeconds, false};
}

void RealtimeConnection::close() {
    autoReconnect_ = false;
    if (scheduledConnect_ && scheduledConnect_->isAutomatic) scheduledConnect_.reset();

    if (authenticated_) {
        send(*OutgoingSerializerRegistry::instance().writeMessage(DisconnectMessage()), false);
        updateTransport();
    }
    if (!isClientGone()) disconnect();
    if (!isClientGone()) handleEvent(DisconnectedEvent());
}

void RealtimeConnection::handleEvent(const RealtimeEvent& event) {
    if (event.getType() == RealtimeEvents::Disconnected) return onDisconnected();
    onAuthResponse(*static_cast<const AuthenticatedEvent&>(event).response);
}

void RealtimeConnection::onDisconnected() {
    if (std::exchange(authenticated_, false)) notifyAll(disconnectedListeners);
    // A link lost before it was signed in is a failed attempt like any other.
    autoReconnect();
}

void RealtimeConnection::onAuthResponse(const AuthResponseMessage& response) {
    if (response.success) {
        if (std::exchange(authenticated_, true)) return notifyAll(authUpdatedListeners);
        resetBackOff();
        return notifyAll(connectedListeners, response.connectionId);
    }

    raiseError("Realtime auth failed");
    if (isClientGone() || response.reason < kFirstTokenReason || response.reason > kLastTokenReason) return;
    autoReconnect_ = false;
    client_->onAccessTokenInvalid(static_cast<AccessTokenInvalidReason>(response.reason - kFirstTokenReason));
}

void RealtimeConnection::onMessage(const std::shared_ptr<IncomingMessage>& message) {
    if (Realtime* realtime = client_->getRealtime()) realtime->onMessage(message);
}

void RealtimeConnection::raiseError(std::string_view message) {
    notifyAll(errorListeners, RealtimeErrorArgs{shared_from_this(), 0, string(message)});
}

void RealtimeConnection::autoReconnect() {
    // A connect that is already scheduled, such as a move to another server, keeps its turn.
    if (isClientGone() || !autoReconnect_ || scheduledConnect_) return;

    if (reconnectAttempts_++ >= kMaxReconnectAttempts) {
        resetBackOff();
        return refreshConfiguration([self = shared_from_this()](Realtime& realtime) {
            if (self->autoReconnect_) realtime.connect();
        });
    }
    logger_.debug(fmt::format("RealtimeConnection: Automatically reconnecting in {} s.", reconnectDelay_));
    if (targetServer_) scheduledConnect_ = {clock_() + reconnectDelay_, true};
    reconnectDelay_ = std::min(reconnectDelay_ * 2, kMaxReconnectDelaySeconds);
}

void RealtimeConnection::resetBackOff() {
    reconnectDelay_ = 1;
    reconnectAttempts_ = 0;
}

void RealtimeConnection::refreshConfiguration(function<void(Realtime&)> onConfigurationRefreshed) {
    client_->refreshConfiguration([self = shared_from_this(), onConfigurationRefreshed](Request*) {
        if (self->isClientGone()) return;
        if (Realtime* realtime = self->client_->getRealtime()) onConfigurationRefreshed(*realtime);
    });
}

bool RealtimeConnection::isSignedIn() const {
    return client_->getState() == ClientState::Started && client_->getAccount();
}

AuthMessage RealtimeConnection::buildAuthMessage() const {
    AuthMessage message;
    message.apiKey = client_->getApiKey();
    message.accessToken = client_->getAccessToken();
    message.accountId = client_->getAccount()->getId();
    message.identity = client_->getAccount()->getIdentity();
    message.connectionId = client_->getRealtime()->getConnectionId();
    message.metadata = client_->getMetadata();
    return message;
}

}  // namespace orvex
