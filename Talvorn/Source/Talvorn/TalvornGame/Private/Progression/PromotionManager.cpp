#include "Progression/PromotionManager.h"

REFLECT(UPromotionManager) {}

void UPromotionManager::Initialize() {
    NOT_BUILT_YET("UPromotionManager");
}
