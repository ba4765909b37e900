#include "orvex/models/MatchMakingRequest.h"

#include "orvex/models/Notification.h"
#include "orvex/services/MatchesService.h"

namespace orvex {

const MatchMakingListeners::Table* MatchMakingListeners::listenersFor(std::string_view command) const {
    if (command == "matchmaking-complete") return &completeListeners;
    if (command == "matchmaking-tick") return &tickListeners;
    if (command == "matchmaking-timeout") return &timeoutListeners;
    if (command == "matchmaking-cancel") return &cancelListeners;
    return nullptr;
}

void MatchMakingRequest::handleNotification(const std::shared_ptr<Notification>& notification) {
    const Table* listeners = listenersFor(notification->command);
    if (!listeners) return;

    if (listeners == &tickListeners) {
        ++tickCount;
    } else {
        finished = true;
        finishedAt = Datetime::now();
        matched = listeners == &completeListeners;
        if (matched) match = MatchesService::matchFromNotification(notification);
    }
    notifyAll(*listeners, notification->getObjectBuilder().getMatchMakingRequest(notification->payload));
}

}  // namespace orvex
