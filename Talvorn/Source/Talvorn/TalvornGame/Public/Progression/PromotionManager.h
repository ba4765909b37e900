#pragma once

#include "Object/Object.h"

/// Has nothing to do at run time: the data service and the store build the promotional tiles and offers.
class UPromotionManager : public UObject {
    DECLARE_CLASS(UPromotionManager, UObject)
public:
    void Init() {}
};
