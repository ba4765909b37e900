#pragma once

#include "Store/StoreItemData.h"
#include "UI/Framework/MenuTypes.h"

/// Where the store menu opens.
class UMainStoreMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UMainStoreMenuCachedState, UMenuCachedState)
public:
    /// The kind of card whose tab comes first; none for the default tab.
    TSubclassOf<UItemData> StartingDataClass;
    EStoreType StoreType = EStoreType::Main;
};

struct FStoreMenuData {
    DECLARE_STRUCT(FStoreMenuData)
    std::vector<TObjectPtr<UItemData>> ItemDataArr;
    std::vector<TObjectPtr<UItemData>> TutorialItemDataArr;
    /// Null when no restock is left.
    TObjectPtr<UPrice> RestockPrice;
    /// The next free refresh, on the server clock.
    FDateTime RestockTime;
    int32 RestocksRemaining = 0;
    bool bIsBronzeChestAvailable = false;
};
