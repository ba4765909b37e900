#pragma once

#include "orvex/models/Account.h"
#include "orvex/services/Service.h"

namespace orvex {

struct SessionStatusUpdate {
    std::shared_ptr<Account> account;
    std::shared_ptr<Session::SessionStatus> status;
};

/// Tells of followers and friends. An account holds only its id unless a cache had it.
class RelationshipsService final : public Service {
public:
    using AccountListeners = Listeners<const std::shared_ptr<Account>&>;

    explicit RelationshipsService(Client* client);

    AccountListeners followedListeners;
    AccountListeners friendOnlineListeners;
    AccountListeners friendOfflineListeners;
    Listeners<const SessionStatusUpdate&> sessionStatusListeners;

private:
    void routeAccount(std::string_view command, std::string_view idKey, const AccountListeners& listeners);
    void onSessionStatusUpdate(Notification& notification) const;
};

}  // namespace orvex
