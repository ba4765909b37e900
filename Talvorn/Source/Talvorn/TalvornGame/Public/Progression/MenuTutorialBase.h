#pragma once

#include "Object/Object.h"

/// A tutorial that leads the player through the menus.
class UMenuTutorialBase : public UObject {
    DECLARE_CLASS(UMenuTutorialBase, UObject)
};
