#pragma once

#include "UI/Framework/MenuBase.h"

/// Opens the upgrade menu on one character.
class UUpgradeMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UUpgradeMenuCachedState, UMenuCachedState)
public:
    FName CharID;
    bool IsOwned = false;
};
