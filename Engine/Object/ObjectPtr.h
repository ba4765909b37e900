#pragma once

#include <concepts>

#include "Core/Delegate.h"

class UObject;

/// The part of `UObject` that pointers to it need.
class FCountedObject : public FWeakTarget {
public:
    FCountedObject(const FCountedObject&) = delete;
    FCountedObject& operator=(const FCountedObject&) = delete;

    /// Every pointer to a destroyed object reads null, although its memory lasts to the end of the frame at least.
    bool IsDestroyed() const { return m_bDestroyed; }

protected:
    FCountedObject() = default;

private:
    friend class FObjectPtr;
    friend class FObjectHeap;

    int32 m_References = 0;
    uint32 m_HeapIndex = 0;
    bool m_bDestroyed = false;
    bool m_bAwaitingRelease = false;
    bool m_bRetired = false;
};

/// A counted reference to an object of any class.
class FObjectPtr {
public:
    FObjectPtr() = default;
    FObjectPtr(const FObjectPtr& Other) { Assign(Other.m_Object); }
    FObjectPtr(FObjectPtr&& Other) noexcept : m_Object(Other.m_Object) { Other.m_Object = nullptr; }
    FObjectPtr& operator=(const FObjectPtr& Other) {
        Assign(Other.m_Object);
        return *this;
    }
    ~FObjectPtr() { Reset(); }

    bool IsValid() const { return m_Object && !m_Object->m_bDestroyed; }
    void Reset() { Assign(nullptr); }

    FCountedObject* GetUntyped() const { return IsValid() ? m_Object : nullptr; }
    void Assign(FCountedObject* Object);

private:
    friend class FObjectHeap;

    FCountedObject* m_Object = nullptr;
};

/// A reference that does not keep its object alive.
class FWeakObjectPtr {
public:
    bool IsValid() const { return GetUntyped() != nullptr; }
    void Reset() { m_Link.reset(); }

    FCountedObject* GetUntyped() const { return m_Link ? static_cast<FCountedObject*>(*m_Link) : nullptr; }
    void Assign(FCountedObject* Object) { m_Link = Object ? Object->GetWeakLink() : nullptr; }

private:
    FWeakTarget::FLink m_Link;
};

/// Gives one of the two references a class. It reads like a plain pointer.
///
/// `UObject` is the first base of every class, which `NewObject` checks. That makes the casts below exact, and lets
/// headers hold and return pointers to classes that they only forward-declare.
template <class T, class Reference>
class TTypedObjectPtr : public Reference {
public:
    TTypedObjectPtr() = default;
    TTypedObjectPtr(T* Object) {
        this->Assign(reinterpret_cast<FCountedObject*>(const_cast<std::remove_const_t<T>*>(Object)));
    }
    template <class U, class OtherReference>
    requires std::convertible_to<U*, T*> TTypedObjectPtr(const TTypedObjectPtr<U, OtherReference>& Other)
        : TTypedObjectPtr(Other.Get()) {}

    T* Get() const { return reinterpret_cast<T*>(this->GetUntyped()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
};

/// Keeps its object alive, wherever it stands: in a member, a plain record or a lambda.
template <class T>
using TObjectPtr = TTypedObjectPtr<T, FObjectPtr>;

/// Reads null once its object is gone.
template <class T>
using TWeakObjectPtr = TTypedObjectPtr<T, FWeakObjectPtr>;
