#pragma once

#include "Object/Object.h"

/// The player's league.
class ULeagueManager : public UObject {
    DECLARE_CLASS(ULeagueManager, UObject)
public:
    void Initialize();
    void Deinitialize();
    int32 GetLeagueCoins() const;
};
