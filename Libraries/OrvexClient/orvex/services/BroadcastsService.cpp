#include "orvex/services/BroadcastsService.h"

#include "orvex/models/Notification.h"

namespace orvex {

BroadcastsService::BroadcastsService(Client* client) : Service(client) {
    onCommand("broadcast-message-start", [this](const auto& notification) { onBroadcastMessageStart(*notification); });
}

void BroadcastsService::onBroadcastMessageStart(Notification& notification) const {
    ObjectBuilder& builder = notification.getObjectBuilder();
    const string channelSlug = FieldReader(notification.payload).text("broadcast_channel_slug");
    notifyAll(messageStartListeners, builder.getBroadcastChannelBySlug(channelSlug),
              builder.getBroadcastMessage(notification.payload), notification.header);
}

}  // namespace orvex
