#pragma once

#include "Object/Object.h"

/// The resource missions of the week.
class UResourceMissionManager : public UObject {
    DECLARE_CLASS(UResourceMissionManager, UObject)
};
