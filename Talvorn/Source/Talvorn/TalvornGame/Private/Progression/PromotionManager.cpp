/*
 * Registers UPromotionManager for reflection, with no fields listed.
 */
#include "Progression/PromotionManager.h"

REFLECT(UPromotionManager) {}
