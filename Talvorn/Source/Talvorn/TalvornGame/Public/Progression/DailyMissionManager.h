#pragma once

#include "Object/Object.h"

/// The day's objectives.
class UDailyMissionManager : public UObject {
    DECLARE_CLASS(UDailyMissionManager, UObject)
public:
    void Initialize();
    void Deinitialize();
    void ReadDailyMissions();
    int32 GetNumClaimableMissions() const;
};
