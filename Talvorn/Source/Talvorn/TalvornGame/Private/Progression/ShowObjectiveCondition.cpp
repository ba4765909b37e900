#include "Progression/ShowObjectiveCondition.h"

REFLECT(UShowObjectiveCondition) {}
