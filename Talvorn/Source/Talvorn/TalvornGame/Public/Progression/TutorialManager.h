#pragma once

#include "Profile/ProfileRecords.h"

/// Leads a new player through the game.
class UTutorialManager : public UObject {
    DECLARE_CLASS(UTutorialManager, UObject)
public:
    void Initialize();
    void UnbindEvents();
    void RefreshFTUEProgress();

    FPlayerFTUEProgress CurrentProgress;
};
