#pragma once

#include "orvex/models/Model.h"

namespace orvex {

enum class NotificationState : std::int32_t { Invalid = -1, New, Read };

/// One message from the back end to an account.
class Notification final : public Model {
public:
    static constexpr std::string_view kTypeName = "Notification";
    using Builder = IdBuilder<Notification>;

    Notification(Client* client, std::string_view id) : Model(kTypeName, client, id), objectBuilder_(client, false) {}

    /// Null for an empty pointer, too.
    static const Value* payloadOf(const std::shared_ptr<Notification>& notification);

    /// Builds the records that the payload names; they live at least as long as the notification.
    ObjectBuilder& getObjectBuilder() { return objectBuilder_; }

    /// Its kind, by which it is routed.
    string command;
    string header;
    /// Points into the raw data; may be null.
    const Value* payload = nullptr;
    NotificationState state = NotificationState::Invalid;
    bool consumed = false;

private:
    void resolve(ObjectBuilder& builder) override;

    ObjectBuilder objectBuilder_;
};

}  // namespace orvex
