#pragma once

#include "orvex/models/MatchEvents.h"
#include "orvex/services/Service.h"

namespace orvex {

/// Tells what happens in matches. An event goes to the match's own listeners, then to the handlers here, and last,
/// unless any of those claimed it, to the listeners here.
class MatchesService final : public Service {
public:
    using Service::Service;

    static bool handlesNotification(std::string_view command);
    /// The payload's match, brought up to date; empty when it holds none.
    static std::shared_ptr<Match> matchFromNotification(const std::shared_ptr<Notification>& notification);

    void onNotification(const std::shared_ptr<Notification>& notification) const;

    MatchHandlers<MatchInvite> inviteHandlers;
    MatchHandlers<MatchChallenge> challengeHandlers;
    MatchHandlers<MatchUpdateEvent> updateHandlers;
    MatchHandlers<MatchEvent> joinHandlers;
    MatchHandlers<MatchEvent> leaveHandlers;
    MatchHandlers<MatchEvent> kickHandlers;
    MatchHandlers<MatchCompleteEvent> completeHandlers;
    MatchHandlers<MatchExpirationEvent> expirationWarningHandlers;

    Listeners<const MatchInvite&> inviteListeners;
    Listeners<const MatchChallenge&> challengeListeners;
    Listeners<const MatchUpdateEvent&> updateListeners;
    Listeners<const MatchEvent&> joinListeners;
    Listeners<const MatchEvent&> leaveListeners;
    Listeners<const MatchEvent&> kickListeners;
    Listeners<const MatchCompleteEvent&> completeListeners;
    Listeners<const MatchExpirationEvent&> expirationWarningListeners;
};

}  // namespace orvex
