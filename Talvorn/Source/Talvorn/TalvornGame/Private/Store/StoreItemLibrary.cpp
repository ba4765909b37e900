#include "Store/StoreItemLibrary.h"

REFLECT(UStoreItemLibrary) {}

void UStoreItemLibrary::Initialize() {
    NOT_BUILT_YET("UStoreItemLibrary");
}

void UStoreItemLibrary::ClearStoreItems() {
    NOT_BUILT_YET("UStoreItemLibrary");
}
