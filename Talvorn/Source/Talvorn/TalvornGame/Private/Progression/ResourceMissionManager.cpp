#include "Progression/ResourceMissionManager.h"

REFLECT(UResourceMissionManager) {}
