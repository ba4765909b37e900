#pragma once

#include "orvex/models/Broadcast.h"
#include "orvex/services/Service.h"

namespace orvex {

/// Tells of broadcast messages as they start.
class BroadcastsService final : public Service {
public:
    explicit BroadcastsService(Client* client);

    /// Told the channel, the message, and the notification's header.
    Listeners<const std::shared_ptr<BroadcastChannel>&, const std::shared_ptr<BroadcastMessage>&, const string&>
        messageStartListeners;

private:
    void onBroadcastMessageStart(Notification& notification) const;
};

}  // namespace orvex
