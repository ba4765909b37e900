#include "orvex/services/ProfilesService.h"

#include "orvex/Client.h"
#include "orvex/services/Replies.h"

namespace orvex {

ProfilesService::ProfilesService(Client* client) : Service(client) {
    onCommand("profile-notification", [this](const auto& notification) { onProfileNotification(notification); });
}

RequestUrl ProfilesService::profileUrl(std::string_view accountId, const StringList& fields) {
    RequestUrl url(fillPath("/profiles/{}", {accountId}));
    url.fields = fields;
    return url;
}

void ProfilesService::getProfile(std::string_view accountId, RecordCompletion<Profile> completion) {
    getProfile(accountId, Model::noFields, std::move(completion));
}

void ProfilesService::getProfile(std::string_view accountId, const StringList& fields,
                                 RecordCompletion<Profile> completion) {
    client_->requestUrl(profileUrl(accountId, fields), "get", nullptr, resolveObject(std::move(completion)));
}

void ProfilesService::updateProfile(std::string_view accountId, MapPtr body, RecordCompletion<Profile> completion) {
    updateProfile(accountId, std::move(body), Model::noFields, std::move(completion));
}

void ProfilesService::updateProfile(std::string_view accountId, MapPtr body, const StringList& fields,
                                    RecordCompletion<Profile> completion) {
    client_->requestUrl(profileUrl(accountId, fields), "put", std::move(body), resolveObject(std::move(completion)));
}

void ProfilesService::onProfileNotification(const std::shared_ptr<Notification>& notification) const {
    const auto event = ProfileNotification::fromNotification(notification);
    notifyAll(notificationListeners, event);
    event.profile->notifyListeners(event);
}

}  // namespace orvex
