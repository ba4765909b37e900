#include "orvex/services/NotificationsService.h"

#include "orvex/Client.h"
#include "orvex/services/AchievementsService.h"
#include "orvex/services/MatchMakingService.h"
#include "orvex/services/MatchesService.h"
#include "orvex/services/Replies.h"

namespace orvex {

using apiframework::LogLevel;

void NotificationsService::list(function<void(const Notifications&, Request*)> completion) {
    client_->request("/notifications", "get", nullptr, resolveConstObjects(std::move(completion)));
}

void NotificationsService::get(std::string_view id, RecordCompletion<Notification> completion) {
    client_->request(fillPath("/notifications/{}", {id}), "get", nullptr, resolveObject(std::move(completion)));
}

void NotificationsService::putNotificationIds(std::string_view path, const StringList& ids,
                                              RequestCompletion completion) {
    auto body = std::make_unique<Map>();
    body->set("notifications", List::fromStrings(ids));
    client_->request(path, "put", std::move(body), std::move(completion));
}

void NotificationsService::registerToken(std::string_view type, std::string_view value, RequestCompletion completion) {
    client_->request("/notifications/register", "post", textBody({{"type", type}, {"value", value}}),
                     std::move(completion));
}

void NotificationsService::addCommandHandler(std::string_view command, CommandHandler handler) {
    commandHandlers_[string(command)].push_back(std::move(handler));
}

void NotificationsService::onRealtimeNotification(const Value* value) {
    const Map* fields = valueAs<Map>(value);
    if (!fields) return;
    const string id = fields->getString("id");
    const auto notification = makeShared<Notification>(client_, id);
    notification->update(fields, false, notification->getObjectBuilder());

    if (!notification->command.empty()) {
        dispatchOne(notification);
    } else if (!id.empty()) {
        get(id, [this, id](const auto& loaded, Request*) { onFullNotificationLoaded(id, loaded); });
    } else {
        client_->getLogger().info(
            "Received a notification without a command or id. This usually means the notification was not persistent "
            "and its payload was too big to send over push notifications. Ignoring.");
    }
}

void NotificationsService::onFullNotificationLoaded(const string& id,
                                                    const std::shared_ptr<Notification>& notification) {
    if (notification) {
        dispatchOne(notification);
    } else {
        client_->getLogger().logParts(LogLevel::Info, "Could not load full contents of push notification with id", id);
    }
}

void NotificationsService::dispatch(Notifications notifications) {
    // Any listener or handler may destroy the client, and this service with it.
    const auto lifetime = client_->getLifetime();
    notifyAll(listeners, notifications);
    if (lifetime.expired() || !processNotifications_) return;

    StringList ids;
    for (const auto& notification : notifications) {
        if (!notification) continue;
        if (!notification->getId().empty()) ids.push_back(notification->getId());
        routeByCommand(notification);
        if (lifetime.expired()) return;
    }
    if (ids.empty()) return;
    putNotificationIds("/notifications/delete", ids, [this](Request* request) { onBulkDeleteComplete(*request); });
}

void NotificationsService::routeByCommand(const std::shared_ptr<Notification>& notification) const {
    if (notification->command.empty()) {
        client_->getLogger().info("Attempting to dispatch incomplete notification");
        return;
    }
    client_->getLogger().logParts(LogLevel::Debug, "Received notification ", notification->command);

    if (const auto found = commandHandlers_.find(notification->command); found != commandHandlers_.end()) {
        const auto lifetime = client_->getLifetime();
        // A copy, since a handler may register further ones.
        for (const CommandHandler& handler : vector<CommandHandler>(found->second)) {
            handler(notification);
            if (lifetime.expired()) return;
        }
    }
    routeToService(notification);
}

void NotificationsService::routeToService(const std::shared_ptr<Notification>& notification) const {
    const string& command = notification->command;
    if (MatchesService::handlesNotification(command)) {
        client_->getMatchesService()->onNotification(notification);
    } else if (client_->getMatchMakingService()->handlesNotification(command)) {
        client_->getMatchMakingService()->onNotification(notification);
    } else if (AchievementsService::handlesNotification(command)) {
        client_->getAchievementsService()->onAchievementNotification(notification);
    }
}

void NotificationsService::onBulkDeleteComplete(const Request& request) const {
    if (!request.isFailure()) return;
    client_->getLogger().logParts(
        LogLevel::Info, "Bulk notification deletion failed with error code:", std::to_string(request.getStatusCode()));
}

}  // namespace orvex
