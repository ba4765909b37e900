/*
 * Loads the assets under a folder and appends those of the library's class to a reflected list of
 * counted pointers, which keeps them alive.
 */
#include "Object/ObjectLibrary.h"

#include "Object/Assets.h"

REFLECT(UObjectLibrary) {
    FIELD(m_Objects);
}

UObjectLibrary* UObjectLibrary::CreateLibrary(const UClass* BaseClass) {
    UObjectLibrary* Library = NewObject<UObjectLibrary>();
    Library->m_BaseClass = BaseClass;
    return Library;
}

int32 UObjectLibrary::LoadAssetsFromPath(std::string_view Folder) {
    const size_t CountBefore = m_Objects.size();
    for (const FString& Path : ListAssets(Folder)) {
        UObject* Asset = LoadAsset<UObject>(Path);
        if (Asset && Asset->IsA(m_BaseClass)) m_Objects.emplace_back(Asset);
    }
    // Repeated calls append, so only this call's additions are counted.
    return int32(m_Objects.size() - CountBefore);
}
