#pragma once

#include "orvex/RequestUrl.h"
#include "orvex/models/Profile.h"
#include "orvex/services/Service.h"

namespace orvex {

/// Reads and writes profiles. With `fields`, the reply holds and updates only those.
class ProfilesService final : public Service {
public:
    explicit ProfilesService(Client* client);

    void getProfile(std::string_view accountId, RecordCompletion<Profile> completion);
    void getProfile(std::string_view accountId, const StringList& fields, RecordCompletion<Profile> completion);
    void updateProfile(std::string_view accountId, MapPtr body, RecordCompletion<Profile> completion);
    void updateProfile(std::string_view accountId, MapPtr body, const StringList& fields,
                       RecordCompletion<Profile> completion);

    /// Told before the profile's own listeners.
    Listeners<const ProfileNotification&> notificationListeners;

private:
    static RequestUrl profileUrl(std::string_view accountId, const StringList& fields);
    void onProfileNotification(const std::shared_ptr<Notification>& notification) const;
};

}  // namespace orvex
