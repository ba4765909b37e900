#pragma once

#include "Object/Object.h"

/// Marks a class that loads game data. It asks nothing of such a class.
class UDataLoaderInterface : public UObject {
    DECLARE_CLASS(UDataLoaderInterface, UObject)
};
