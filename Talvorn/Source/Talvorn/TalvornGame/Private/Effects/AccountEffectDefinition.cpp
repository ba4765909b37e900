#include "Effects/AccountEffectDefinition.h"

REFLECT(UAccountEffectDefinition) {}
