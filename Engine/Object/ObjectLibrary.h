#pragma once

#include "Object/Object.h"

/// The assets of one class in some folders, loaded and kept together.
class UObjectLibrary : public UObject {
    DECLARE_CLASS(UObjectLibrary, UObject)
public:
    static UObjectLibrary* CreateLibrary(const UClass* BaseClass);

    /// Adds the assets in and below a folder, in the order of their paths, and tells how many there were.
    int32 LoadAssetsFromPath(std::string_view Folder);

    template <class T>
    std::vector<T*> GetObjects() const {
        std::vector<T*> Found;
        for (UObject* Object : m_Objects) {
            if (T* Typed = Cast<T>(Object)) Found.push_back(Typed);
        }
        return Found;
    }

private:
    const UClass* m_BaseClass = nullptr;
    std::vector<TObjectPtr<UObject>> m_Objects;
};
