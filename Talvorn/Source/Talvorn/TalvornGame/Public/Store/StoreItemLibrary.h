#pragma once

#include "Object/Object.h"

/// The items of every store.
class UStoreItemLibrary : public UObject {
    DECLARE_CLASS(UStoreItemLibrary, UObject)
public:
    void Initialize();
    void ClearStoreItems();
};
