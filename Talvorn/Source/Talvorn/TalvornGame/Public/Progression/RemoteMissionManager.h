#pragma once

#include "Object/Object.h"

/// The missions that characters are sent away on.
class URemoteMissionManager : public UObject {
    DECLARE_CLASS(URemoteMissionManager, UObject)
public:
    bool IsCharacterOnMission(FName CharacterId) const;
};
