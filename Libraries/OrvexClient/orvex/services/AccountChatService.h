#pragma once

#include "orvex/services/Service.h"

namespace orvex {

struct AccountChatMessage {
    string from;
    string text;
    string id;
};

/// Delivers the messages that other accounts send to this one.
class AccountChatService final : public Service {
public:
    explicit AccountChatService(Client* client);

    Listeners<const AccountChatMessage&> messageListeners;

private:
    void onAccountChatMessage(const Notification& notification) const;
};

}  // namespace orvex
