#include "orvex/services/MatchesService.h"

#include "orvex/Client.h"
#include "orvex/models/Match.h"
#include "orvex/models/Notification.h"

namespace orvex {
namespace {

/// The listeners are copied before any handler runs, so that neither kind of callback can change who is told.
template <class Event>
void dispatch(const MatchHandlers<Event>& handlers, Listeners<const Event&> listeners, const Event& event,
              bool claimed) {
    if (!offerToAll(handlers, event) && !claimed) notifyAll(std::move(listeners), event);
}

}  // namespace

bool MatchesService::handlesNotification(std::string_view command) {
    return command == "invite" || command == "challenge" || Match::isMatchNotificationKind(command);
}

std::shared_ptr<Match> MatchesService::matchFromNotification(const std::shared_ptr<Notification>& notification) {
    return notification->getObjectBuilder().getMatch(notification->getValue("payload.match"));
}

void MatchesService::onNotification(const std::shared_ptr<Notification>& notification) const {
    const auto lifetime = client_->getLifetime();
    const auto match = matchFromNotification(notification);
    const MatchEvent event{match, match ? match->playerFromNotification(notification) : nullptr, notification->header};
    const bool claimed = match && match->onNotification(notification);
    if (lifetime.expired()) return;

    const string& kind = notification->command;
    if (kind == "invite") {
        dispatch(inviteHandlers, inviteListeners, {event}, claimed);
    } else if (kind == "challenge") {
        dispatch(challengeHandlers, challengeListeners, {event}, claimed);
    } else if (kind == "update") {
        dispatch(updateHandlers, updateListeners, {event, notification->getValue("data")}, claimed);
    } else if (kind == "join") {
        dispatch(joinHandlers, joinListeners, event, claimed);
    } else if (kind == "leave") {
        dispatch(leaveHandlers, leaveListeners, event, claimed);
    } else if (kind == "kick") {
        dispatch(kickHandlers, kickListeners, event, claimed);
    } else if (kind == "complete") {
        dispatch(completeHandlers, completeListeners, {event}, claimed);
    } else if (kind == "expiration-warning") {
        dispatch(expirationWarningHandlers, expirationWarningListeners, {match, event.header}, claimed);
    }
}

}  // namespace orvex
