#include "Progression/DailyMissionManager.h"

REFLECT(UDailyMissionManager) {}

void UDailyMissionManager::Initialize() {
    NOT_BUILT_YET("UDailyMissionManager");
}

void UDailyMissionManager::Deinitialize() {
    NOT_BUILT_YET("UDailyMissionManager");
}

void UDailyMissionManager::ReadDailyMissions() {
    NOT_BUILT_YET("UDailyMissionManager");
}

int32 UDailyMissionManager::GetNumClaimableMissions() const {
    NOT_BUILT_YET("UDailyMissionManager");
    return 0;
}
