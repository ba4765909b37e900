#pragma once

#include "Object/Object.h"

/// One item of a store.
class UStoreItemData : public UDataAsset {
    DECLARE_CLASS(UStoreItemData, UDataAsset)
public:
    FName uniqueKey;
};
