#include "orvex/services/AchievementsService.h"

#include "orvex/models/Notification.h"

namespace orvex {
namespace {

constexpr std::string_view kAwarded = "achievement-awarded";
constexpr std::string_view kUpdated = "achievement-updated";

}  // namespace

bool AchievementsService::handlesNotification(std::string_view command) {
    return command == kAwarded || command == kUpdated;
}

void AchievementsService::onAchievementNotification(const std::shared_ptr<Notification>& notification) const {
    const auto achievement = notification->getObjectBuilder().getAwardedAchievement(notification->payload);
    if (notification->command == kAwarded) {
        notifyAll(awardedListeners, achievement);
    } else if (notification->command == kUpdated) {
        notifyAll(updatedListeners, achievement);
    }
}

}  // namespace orvex
