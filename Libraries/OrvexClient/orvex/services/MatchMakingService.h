#pragma once

#include "orvex/models/MatchMakingRequest.h"
#include "orvex/services/Service.h"

namespace orvex {

/// Tells how searches for a match go, after the search's own listeners.
/// A notification without a payload gives an empty pointer.
class MatchMakingService final : public Service, public MatchMakingListeners {
public:
    using Service::Service;

    bool handlesNotification(std::string_view command) const { return listenersFor(command) != nullptr; }
    void onNotification(const std::shared_ptr<Notification>& notification) const;
};

}  // namespace orvex
