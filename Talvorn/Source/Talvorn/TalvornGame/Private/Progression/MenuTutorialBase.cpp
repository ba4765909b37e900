#include "Progression/MenuTutorialBase.h"

REFLECT(UMenuTutorialBase) {}
