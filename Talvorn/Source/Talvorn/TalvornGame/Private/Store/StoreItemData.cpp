#include "Store/StoreItemData.h"

REFLECT(UStoreItemData) {
    FIELDS(uniqueKey);
}
