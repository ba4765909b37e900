#pragma once

#include "Object/Object.h"

/// The store's promotions.
class UPromotionManager : public UObject {
    DECLARE_CLASS(UPromotionManager, UObject)
public:
    void Initialize();
};
