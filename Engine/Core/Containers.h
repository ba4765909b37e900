#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "Core/CoreTypes.h"

// Checked access to lists and arrays, for indices that come from downloaded data. An index may be an enumeration value.

template <class TContainer, class TIndex>
constexpr bool IsValidIndex(const TContainer& Container, TIndex Index) {
    return static_cast<int64>(Index) >= 0 && static_cast<int64>(Index) < std::ssize(Container);
}

/// Null when out of range.
template <class TContainer, class TIndex>
constexpr auto* FindAt(TContainer& Container, TIndex Index) {
    return IsValidIndex(Container, Index) ? &Container[static_cast<size_t>(Index)] : nullptr;
}

template <class TContainer, class TIndex>
constexpr typename TContainer::value_type ValueAt(const TContainer& Container, TIndex Index,
                                                  typename TContainer::value_type Fallback = {}) {
    const auto* Element = FindAt(Container, Index);
    return Element ? *Element : Fallback;
}

/// The first element whose member equals the value, or null: `FindBy(Rows, &FRow::Key, Key)`.
template <class TContainer, class TProjection, class TValue>
constexpr auto* FindBy(TContainer& Container, TProjection Member, const TValue& Value) {
    const auto Found = std::ranges::find(Container, Value, Member);
    return Found == std::ranges::end(Container) ? nullptr : &*Found;
}

/// The same for a list of object pointers, some of which may be null.
template <class TContainer, class TObject, class TMember>
TObject* FindObjectBy(const TContainer& Objects, TMember TObject::*Member, const std::type_identity_t<TMember>& Value) {
    for (TObject* Object : Objects) {
        if (Object && Object->*Member == Value) return Object;
    }
    return nullptr;
}

/// The value stored under the key, or null.
template <class TMap, class TKey>
auto* FindValue(TMap& Map, const TKey& Key) {
    const auto Found = Map.find(Key);
    return Found == Map.end() ? nullptr : &Found->second;
}

template <class TContainer, class TValue>
constexpr bool HasElement(const TContainer& Container, const TValue& Value) {
    return std::find(std::begin(Container), std::end(Container), Value) != std::end(Container);
}

template <class TContainer>
void AddUnique(TContainer& Container, const typename TContainer::value_type& Value) {
    if (!HasElement(Container, Value)) Container.push_back(Value);
}

/// A list that lasts one call, kept in one vector per thread and element type, so that what runs every frame allocates
/// nothing once the vector has grown. Lists nest: one made while another lives stands after it, and gives its room back
/// when it goes, also when an error unwinds the call. Fill a list before anything makes another, and read it by index:
/// a later list may move the elements.
template <class T>
class TScratchList {
public:
    TScratchList() : m_Begin(Elements().size()) {}
    TScratchList(const TScratchList&) = delete;
    TScratchList& operator=(const TScratchList&) = delete;
    ~TScratchList() { Elements().erase(Elements().begin() + std::ptrdiff_t(m_Begin), Elements().end()); }

    void Add(T Value) { Elements().push_back(std::move(Value)); }
    size_t Num() const { return Elements().size() - m_Begin; }
    T& operator[](size_t Index) const { return Elements()[m_Begin + Index]; }
    T* begin() const { return Elements().data() + m_Begin; }
    T* end() const { return Elements().data() + Elements().size(); }

private:
    static std::vector<T>& Elements() {
        static thread_local std::vector<T> Shared;
        return Shared;
    }

    size_t m_Begin;
};
