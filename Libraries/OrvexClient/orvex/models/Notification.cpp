#include "orvex/models/Notification.h"

namespace orvex {
namespace {

NotificationState stateFromText(std::string_view text) {
    using enum NotificationState;
    return enumFromText(text, Invalid, {{"new", New}, {"read", Read}});
}

}  // namespace

const Value* Notification::payloadOf(const std::shared_ptr<Notification>& notification) {
    return notification ? notification->payload : nullptr;
}

void Notification::resolve(ObjectBuilder& builder) {
    Model::resolve(builder);
    const FieldReader in = fields();
    in.read("cmd", command);
    header = in.text("header");
    payload = in.value("payload");
    in.read("state", state, stateFromText);
    in.read("consumed", consumed);
}

}  // namespace orvex
