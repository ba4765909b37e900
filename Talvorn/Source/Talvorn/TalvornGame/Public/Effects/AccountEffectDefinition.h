#pragma once

#include "Object/Object.h"

/// An effect on a whole account, such as a league perk.
class UAccountEffectDefinition : public UObject {
    DECLARE_CLASS(UAccountEffectDefinition, UObject)
};
