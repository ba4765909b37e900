#pragma once

#include "orvex/ClientOptions.h"
#include "orvex/models/Notification.h"
#include "orvex/services/Service.h"

namespace orvex {

/// Receives notifications, from the sign-in and from the realtime connection, and hands them to its listeners.
/// If the options say so, it also routes each by its command, and then deletes it on the back end.
class NotificationsService final : public Service {
public:
    /// An element that was no notification in the reply is an empty pointer.
    using Notifications = vector<std::shared_ptr<Notification>>;
    using CommandHandler = function<void(const std::shared_ptr<Notification>&)>;

    NotificationsService(Client* client, const NotificationOptions& options)
        : Service(client), processNotifications_(options.processNotifications) {}

    void list(function<void(const Notifications&, Request*)> completion);
    void get(std::string_view id, RecordCompletion<Notification> completion);
    /// Applies the bulk operation at `path` to these notifications.
    void putNotificationIds(std::string_view path, const StringList& ids, RequestCompletion completion);
    /// Registers the device for push notifications.
    void registerToken(std::string_view type, std::string_view value, RequestCompletion completion);

    /// Handlers of one command run in the order of their registration, and stay for good.
    void addCommandHandler(std::string_view command, CommandHandler handler);

    /// A notification that was too big to push arrives as its id alone, and is fetched first.
    void onRealtimeNotification(const Value* value);
    void dispatch(Notifications notifications);
    void dispatchOne(const std::shared_ptr<Notification>& notification) { dispatch({notification}); }

    Listeners<const Notifications&> listeners;

private:
    void onFullNotificationLoaded(const string& id, const std::shared_ptr<Notification>& notification);
    void routeByCommand(const std::shared_ptr<Notification>& notification) const;
    void routeToService(const std::shared_ptr<Notification>& notification) const;
    void onBulkDeleteComplete(const Request& request) const;

    const bool processNotifications_;
    map<string, vector<CommandHandler>> commandHandlers_;
};

}  // namespace orvex
