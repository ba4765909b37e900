#pragma once

#include <functional>

#include "Core/DateTime.h"
#include "Core/Json.h"

/// A place in a stored tree, which need not exist yet: `Call.Profile()["wallet"]["gold"] += 50`.
///
/// Reading what is missing gives zero or nothing and changes nothing; writing makes the maps and lists on the way.
/// It remembers its path, not an address, so it stays usable whatever else is added. Assignment writes a value.
class FDocument {
public:
    explicit FDocument(FJsonValue& Root) : m_Root(&Root) {}
    FDocument(const FDocument&) = default;

    FDocument operator[](std::string_view Key) const;
    FDocument operator[](size_t Index) const;

    bool Exists() const { return !Get().IsNull(); }
    /// The result, like that of `Text`, is valid until the next write.
    const FJsonValue& Get() const;
    operator FJsonValue() const { return Get(); }

    int64 Int(int64 Fallback = 0) const { return Get().AsInteger(Fallback); }
    double Number(double Fallback = 0) const { return Get().AsNumber(Fallback); }
    bool Bool() const { return Get().AsBool(); }
    const FString& Text() const { return Get().AsString(); }
    /// The unset date unless it holds one.
    FDateTime Date() const { return FDateTime::ParseIso8601(Text()).value_or(FDateTime()); }

    /// How many elements or members it has.
    size_t Num() const { return Get().AsArray().size() + Get().AsObject().Num(); }
    /// The elements of a list, or the members of a map.
    std::vector<FDocument> Children() const;
    bool Contains(const FJsonValue& Element) const;
    /// The first child whose member `Key` has that value. When there is none, the place at the end of the list:
    /// it does not exist, and writing to it appends.
    FDocument FindBy(std::string_view Key, const FJsonValue& Value) const;

    FDocument& operator=(FJsonValue Value);
    FDocument& operator=(const FDocument& Other) { return *this = Other.Get(); }
    /// As ISO 8601 text.
    FDocument& operator=(FDateTime Date) { return *this = FJsonValue(Date.ToIso8601()); }
    FDocument& operator+=(int64 Amount) { return *this = FJsonValue(Int() + Amount); }
    FDocument& operator-=(int64 Amount) { return *this += -Amount; }

    /// Appends to a list, and gives the new element.
    FDocument Add(FJsonValue Element);
    /// Takes it out of its map or list. The places of later elements then name their successors.
    void Remove();
    void RemoveIf(const std::function<bool(const FJsonValue& Element)>& Predicate);

private:
    using FStep = std::variant<FString, size_t>;

    FDocument Child(FStep Step) const;
    FJsonValue& Edit();

    FJsonValue* m_Root;
    std::vector<FStep> m_Path;
};
