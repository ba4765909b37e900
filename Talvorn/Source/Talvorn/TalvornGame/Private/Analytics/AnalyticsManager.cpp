#include "Analytics/AnalyticsManager.h"

REFLECT(UAnalyticsManager) {}

void UAnalyticsManager::Init(UTalvornGameInstance*) {
    NOT_BUILT_YET("analytics");
}
