#include "orvex/models/Broadcast.h"

namespace orvex {

void BroadcastChannel::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("name", name);
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
}

void Publication::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("broadcast_channel_slug", broadcastChannelSlug);
    in.read("content", content);
    in.read("start_at", startAt);
    in.read("end_at", endAt);
}

void Broadcast::resolve(ObjectBuilder& builder) {
    Publication::resolve(builder);
    const FieldReader in = fields();
    in.read("created_at", createdAt);
    in.read("updated_at", updatedAt);
}

void BroadcastMessage::resolve(ObjectBuilder& builder) {
    Publication::resolve(builder);
    const Map* nested = fields().map("broadcast");
    broadcast = nested ? builder.getBroadcast(nested) : builder.getBroadcastBySlug(broadcastSlug);
}

void BroadcastMessage::prepareCopy(ObjectBuilder& builder) const {
    if (broadcast) broadcast->copy()->addTo(builder.getOwnCache());
}

}  // namespace orvex
