#include "Progression/EnergyManager.h"

REFLECT(UEnergyManager) {}

int32 UEnergyManager::GetEnergy() const {
    NOT_BUILT_YET("UEnergyManager");
    return 0;
}
