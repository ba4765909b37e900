#pragma once

#include "Object/Object.h"

/// The daily login rewards.
class UDailyRewardManager : public UObject {
    DECLARE_CLASS(UDailyRewardManager, UObject)
public:
    void Initialize();
};
