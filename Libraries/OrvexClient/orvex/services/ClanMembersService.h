#pragma once

#include "orvex/services/Service.h"

namespace orvex {

class Account;
class Clan;

/// A change of membership. Its records hold only their ids unless a cache had them.
struct ClanMembershipEvent {
    std::shared_ptr<Account> account;
    /// Who brought the change about.
    std::shared_ptr<Account> originatingAccount;
    std::shared_ptr<Clan> clan;
    string header;
};

/// A message to a whole clan.
struct ClanCustomNotification {
    bool fromServer;
    string senderId;
    std::shared_ptr<Clan> clan;
    string header;
    string customNotification;
};

/// Changes members' roles, and tells of who comes and goes.
class ClanMembersService final : public Service {
public:
    using MembershipListeners = Listeners<const ClanMembershipEvent&>;

    explicit ClanMembersService(Client* client);

    void updateRole(std::string_view clanType, std::string_view clanId, std::string_view memberId,
                    std::string_view role, RequestCompletion completion);

    MembershipListeners invitedListeners;
    MembershipListeners invitedBulkListeners;
    MembershipListeners appliedBulkListeners;
    MembershipListeners approvedListeners;
    MembershipListeners approvedBulkListeners;
    MembershipListeners rejectedListeners;
    MembershipListeners rejectedBulkListeners;
    MembershipListeners joinedBulkListeners;
    MembershipListeners declinedBulkListeners;
    MembershipListeners kickedListeners;
    MembershipListeners kickedBulkListeners;
    MembershipListeners leaveBulkListeners;
    MembershipListeners expiredListeners;
    MembershipListeners expiredBulkListeners;
    Listeners<const ClanCustomNotification&> customNotificationListeners;

private:
    void routeMembership(std::string_view command, const MembershipListeners& listeners);
};

}  // namespace orvex
