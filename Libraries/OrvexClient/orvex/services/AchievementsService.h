#pragma once

#include "orvex/services/Service.h"

namespace orvex {

class AwardedAchievement;

/// Tells of progress on achievements. A notification without a payload gives an empty pointer.
class AchievementsService final : public Service {
public:
    using Service::Service;

    static bool handlesNotification(std::string_view command);
    void onAchievementNotification(const std::shared_ptr<Notification>& notification) const;

    Listeners<const std::shared_ptr<AwardedAchievement>&> awardedListeners;
    Listeners<const std::shared_ptr<AwardedAchievement>&> updatedListeners;
};

}  // namespace orvex
