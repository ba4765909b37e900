#include "orvex/services/AccountChatService.h"

#include "orvex/models/Notification.h"

namespace orvex {

AccountChatService::AccountChatService(Client* client) : Service(client) {
    onCommand("account-chat-message", [this](const auto& notification) { onAccountChatMessage(*notification); });
}

void AccountChatService::onAccountChatMessage(const Notification& notification) const {
    const FieldReader payload(notification.payload);
    notifyAll(messageListeners,
              AccountChatMessage{payload.text("from"), payload.text("message.text"), payload.text("message.id")});
}

}  // namespace orvex
