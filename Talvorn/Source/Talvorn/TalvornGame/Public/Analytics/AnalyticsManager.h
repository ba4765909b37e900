#pragma once

#include "Object/Object.h"

class UTalvornGameInstance;

/// Records the game's events.
class UAnalyticsManager : public UObject {
    DECLARE_CLASS(UAnalyticsManager, UObject)
public:
    void Init(UTalvornGameInstance* GameInstance);
};
