#include "orvex/services/ClanMembersService.h"

#include "orvex/Client.h"
#include "orvex/models/Notification.h"

namespace orvex {
namespace {

ClanMembershipEvent makeMembershipEvent(Notification& notification) {
    const FieldReader payload(notification.payload);
    ObjectBuilder& builder = notification.getObjectBuilder();
    return {
        .account = builder.getAccountById(payload.text("account_id")),
        .originatingAccount = builder.getAccountById(payload.text("originating_account_id")),
        .clan = builder.getClanById(payload.text("clan_id")),
        .header = notification.header,
    };
}

ClanCustomNotification makeCustomNotification(Notification& notification) {
    const FieldReader payload(notification.payload);
    return {
        .fromServer = payload.text("sender.type") == "server",
        .senderId = payload.text("sender.id"),
        .clan = notification.getObjectBuilder().getClanById(payload.text("clan")),
        .header = notification.header,
        .customNotification = payload.text("custom_notification"),
    };
}

}  // namespace

ClanMembersService::ClanMembersService(Client* client) : Service(client) {
    routeMembership("clan-membership-invited-bulk", invitedBulkListeners);
    routeMembership("clan-membership-invited", invitedListeners);
    routeMembership("clan-membership-applied-bulk", appliedBulkListeners);
    routeMembership("clan-membership-approved-bulk", approvedBulkListeners);
    routeMembership("clan-membership-approved", approvedListeners);
    routeMembership("clan-membership-rejected-bulk", rejectedBulkListeners);
    routeMembership("clan-membership-rejected", rejectedListeners);
    routeMembership("clan-membership-joined-bulk", joinedBulkListeners);
    routeMembership("clan-membership-declined-bulk", declinedBulkListeners);
    routeMembership("clan-membership-expired", expiredListeners);
    routeMembership("clan-membership-expired-bulk", expiredBulkListeners);
    routeMembership("clan-membership-kicked", kickedListeners);
    routeMembership("clan-membership-kicked-bulk", kickedBulkListeners);
    routeMembership("clan-membership-leave-bulk", leaveBulkListeners);
    onCommand("clan-custom-notification", [this](const auto& notification) {
        notifyAll(customNotificationListeners, makeCustomNotification(*notification));
    });
}

void ClanMembersService::routeMembership(std::string_view command, const MembershipListeners& listeners) {
    onCommand(command,
              [&listeners](const auto& notification) { notifyAll(listeners, makeMembershipEvent(*notification)); });
}

void ClanMembersService::updateRole(std::string_view clanType, std::string_view clanId, std::string_view memberId,
                                    std::string_view role, RequestCompletion completion) {
    const string path = fillPath("/clans/{}/{}/members/{}/update_role", {clanType, clanId, memberId});
    client_->request(path, "put", textBody({{"role", role}}), std::move(completion));
}

}  // namespace orvex
