#pragma once

#include "Object/Object.h"

/// The lasting objectives.
class UAchievementManager : public UObject {
    DECLARE_CLASS(UAchievementManager, UObject)
public:
    void Initialize();
    void ReadAchievements();
    int32 GetNumClaimableAchievements() const;
};
