#pragma once

#include <span>

#include "Core/DateTime.h"
#include "Core/Json.h"

/// Something that a client has sent. Reading it as what it is not, or when it is missing, refuses the request.
/// A query gives everything as text and a body gives numbers as doubles; the readers accept either.
class FArgument {
public:
    /// The name is what a refusal calls it: when it holds a key of the caller's it is cut to a few hundred bytes, so
    /// that no name, nor that of any member or element inside it, is as long as what the caller chose.
    FArgument(const FJsonValue& Value, std::string_view Name);

    /// A member; the case of its name does not matter.
    FArgument operator[](std::string_view Key) const;

    bool IsGiven() const { return !m_Value->IsNull(); }
    const FJsonValue& Get() const { return *m_Value; }

    const FString& Text() const;
    /// A text of that many characters.
    const FString& Text(int32 MinLength, int32 MaxLength) const;
    int64 Int(int64 Min = INT32_MIN, int64 Max = INT32_MAX) const;
    double Number() const;
    bool Bool() const;
    FDateTime Date() const;
    /// One of the names, given as itself or as its position among them.
    FString Enum(std::initializer_list<std::string_view> Names) const;
    /// The same, as the position of the name.
    size_t EnumIndex(std::span<const std::string_view> Names) const;
    std::vector<FArgument> List() const;
    /// An element of a list, named as `List` names it; for a list so long that a name for each at once would be many
    /// times its size.
    FArgument At(size_t Index) const;
    const FJsonObject& Object() const;

    // These give the fallback when it is missing, but still refuse the wrong kind.
    FString TextOr(std::string_view Fallback) const { return IsGiven() ? Text() : FString(Fallback); }
    int64 IntOr(int64 Fallback, int64 Min = INT32_MIN, int64 Max = INT32_MAX) const {
        return IsGiven() ? Int(Min, Max) : Fallback;
    }
    bool BoolOr(bool Fallback) const { return IsGiven() ? Bool() : Fallback; }

private:
    void Expect(bool bIsValid, std::string_view Expected) const;

    const FJsonValue* m_Value;
    FString m_Name;
};
