#include "Progression/DailyRewardManager.h"

REFLECT(UDailyRewardManager) {}

void UDailyRewardManager::Initialize() {
    NOT_BUILT_YET("UDailyRewardManager");
}
