#include "orvex/services/RelationshipsService.h"

#include "orvex/Client.h"
#include "orvex/models/Notification.h"

namespace orvex {

RelationshipsService::RelationshipsService(Client* client) : Service(client) {
    onCommand("session-status-update", [this](const auto& notification) { onSessionStatusUpdate(*notification); });
    routeAccount("relationship-followed", "account_id", followedListeners);
    routeAccount("friend-online", "friend_id", friendOnlineListeners);
    routeAccount("friend-offline", "friend_id", friendOfflineListeners);
}

void RelationshipsService::routeAccount(std::string_view command, std::string_view idKey,
                                        const AccountListeners& listeners) {
    onCommand(command, [idKey, &listeners](const std::shared_ptr<Notification>& notification) {
        const string id = FieldReader(notification->payload).text(idKey);
        notifyAll(listeners, notification->getObjectBuilder().getAccountById(id));
    });
}

void RelationshipsService::onSessionStatusUpdate(Notification& notification) const {
    const FieldReader payload(notification.payload);
    const Map* account = payload.map("account");
    const Map* status = payload.map("status");
    if (!account || !status) {
        client_->getLogger().error(account ? "onSessionStatusUpdate: Invalid value for `status` key"
                                           : "onSessionStatusUpdate: Invalid value for `account` key");
        return;
    }
    ObjectBuilder& builder = notification.getObjectBuilder();
    notifyAll(sessionStatusListeners,
              SessionStatusUpdate{builder.getAccount(account), makeRecord<Session::SessionStatus>(status, builder)});
}

}  // namespace orvex
