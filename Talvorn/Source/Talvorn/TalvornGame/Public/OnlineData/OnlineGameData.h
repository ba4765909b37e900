#pragma once

#include "Object/Object.h"

/// The menus' data service.
class UOnlineGameData : public UObject {
    DECLARE_CLASS(UOnlineGameData, UObject)
public:
    void Initialize();
};
