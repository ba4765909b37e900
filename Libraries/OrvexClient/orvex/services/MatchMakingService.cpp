#include "orvex/services/MatchMakingService.h"

#include "orvex/Client.h"
#include "orvex/models/Notification.h"

namespace orvex {

void MatchMakingService::onNotification(const std::shared_ptr<Notification>& notification) const {
    const auto lifetime = client_->getLifetime();
    const auto request = notification->getObjectBuilder().getMatchMakingRequest(notification->payload);
    if (request) request->handleNotification(notification);
    if (lifetime.expired()) return;
    if (const Table* listeners = listenersFor(notification->command)) notifyAll(*listeners, request);
}

}  // namespace orvex
