#pragma once

#include "Object/ObjectPtr.h"

class UClass;

/// A class that is `T` or derives from it, or none. It reads like a `UClass*`.
template <class T>
class TSubclassOf {
public:
    TSubclassOf() = default;
    TSubclassOf(const UClass* Class) : m_Class(const_cast<UClass*>(Class)) {}
    template <class U>
    TSubclassOf(const TSubclassOf<U>& Other) : m_Class(Other.Get()) {}

    UClass* Get() const { return m_Class; }
    operator UClass*() const { return m_Class; }
    UClass* operator->() const { return m_Class; }
    /// Null for none, and for a class that is no `T`.
    T* GetDefaultObject() const;

private:
    UClass* m_Class = nullptr;
};

/// The path of an asset that is loaded only when somebody asks for it.
class FStringAssetReference {
public:
    FStringAssetReference() = default;
    FStringAssetReference(FString Path);
    FStringAssetReference(const char* Path) : FStringAssetReference(FString(Path)) {}

    const FString& ToString() const { return m_Path; }
    bool IsNull() const { return m_Path.empty(); }
    /// Loads an asset or a script class, and tells whether there is one.
    bool TryLoad() const;
    UObject* LoadObject() const;
    UClass* LoadClass() const;

    auto operator<=>(const FStringAssetReference&) const = default;

private:
    FString m_Path;
};

template <class T>
class TAssetPtr : public FStringAssetReference {
public:
    using FStringAssetReference::FStringAssetReference;
    TAssetPtr() = default;
    TAssetPtr(const FStringAssetReference& Reference) : FStringAssetReference(Reference) {}

    /// Null when the asset is missing or no `T`.
    T* LoadSynchronous() const;
};

template <class T>
class TAssetSubclassOf : public FStringAssetReference {
public:
    using FStringAssetReference::FStringAssetReference;
    TAssetSubclassOf() = default;
    TAssetSubclassOf(const FStringAssetReference& Reference) : FStringAssetReference(Reference) {}

    /// None when the class is missing or no `T`.
    TSubclassOf<T> LoadSynchronous() const;
};
