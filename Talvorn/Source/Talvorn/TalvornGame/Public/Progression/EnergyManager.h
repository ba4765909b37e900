#pragma once

#include "Object/Object.h"

/// The energy that battles cost.
class UEnergyManager : public UObject {
    DECLARE_CLASS(UEnergyManager, UObject)
public:
    int32 GetEnergy() const;
};
