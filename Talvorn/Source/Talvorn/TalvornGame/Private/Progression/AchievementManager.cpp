#include "Progression/AchievementManager.h"

REFLECT(UAchievementManager) {}

void UAchievementManager::Initialize() {
    NOT_BUILT_YET("UAchievementManager");
}

void UAchievementManager::ReadAchievements() {
    NOT_BUILT_YET("UAchievementManager");
}

int32 UAchievementManager::GetNumClaimableAchievements() const {
    NOT_BUILT_YET("UAchievementManager");
    return 0;
}
