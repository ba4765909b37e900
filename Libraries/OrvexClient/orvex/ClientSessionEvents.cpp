#include "orvex/Client.h"
#include "orvex/models/Notification.h"
#include "orvex/realtime/Realtime.h"
#include "orvex/services/NotificationsService.h"

namespace orvex {

void Client::listenToSessionNotifications() {
    NotificationsService& service = *getNotificationsService();
    service.addCommandHandler("session-started", std::bind_front(&Client::onSessionStarted, this));
    service.addCommandHandler("session-ended", std::bind_front(&Client::onSessionEnded, this));
    service.addCommandHandler("account-banned", std::bind_front(&Client::onAccountBannedNotification, this));
}

void Client::onSessionStarted(const std::shared_ptr<Notification>& notification) {
    const Map& payload = Map::fromValue(Notification::payloadOf(notification));
    notifyAll(sessionStartedListeners, payload.getString("session_id"), payload.getString("realtime_connection_id"),
              payload.get("metadata"));
}

void Client::onSessionEnded(const std::shared_ptr<Notification>& notification) {
    const Map& payload = Map::fromValue(Notification::payloadOf(notification));
    notifyAll(sessionEndedListeners, payload.getString("session_id"), payload.getString("realtime_connection_id"));
}

void Client::onAccountBannedNotification(const std::shared_ptr<Notification>&) {
    onAccountBanned(false);
}

void Client::onAccountBanned(bool disconnectRealtime) {
    getLogger().info("Client: Account banned.");
    if (state_ == ClientState::Banned) return;

    state_ = ClientState::Banned;
    if (disconnectRealtime) shutDownRealtime();
    notifyAll(accountBannedListeners);
}

void Client::onAccessTokenInvalid(AccessTokenInvalidReason reason) {
    getLogger().info("Client: Access Token invalid, need to request a new one.");
    if (state_ == ClientState::AccessTokenInvalid) return;

    if (state_ != ClientState::Banned) state_ = ClientState::AccessTokenInvalid;
    if (realtime_ && realtime_->isConnected()) realtime_->disconnect();
    notifyAll(accessTokenInvalidListeners, reason);
}

}  // namespace orvex
