#pragma once

#include "UI/Framework/MenuTypes.h"

/// Opens the gear roster at one piece of gear.
class UGearRosterMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UGearRosterMenuCachedState, UMenuCachedState)
public:
    /// Of the gear to upgrade; none for the whole roster.
    FName GUID;
};
