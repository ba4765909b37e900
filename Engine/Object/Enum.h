#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Core/CoreTypes.h"

/// Declares a scoped enumeration whose values know their names, and which `FindEnum` finds by its name from the start
/// of the program. Use it at namespace scope. An explicit value is an integer, `1 << n` or an earlier name.
#define DECLARE_ENUM(Name, ...)                                                                                    \
    enum class Name : int32 { __VA_ARGS__ };                                                                       \
    inline const FEnum& DescribeEnum(Name) {                                                                       \
        static const FEnum Enum(#Name, #__VA_ARGS__);                                                              \
        return Enum;                                                                                               \
    }                                                                                                              \
    inline const FEnumRegistration Name##_EnumRegistration(#Name,                                                  \
                                                           []() -> const FEnum& { return DescribeEnum(Name()); }); \
    static_assert(true)

class FEnum;

/// Enters an enumeration into the table behind `FindEnum`, when the program starts.
struct FEnumRegistration {
    FEnumRegistration(std::string_view Name, const FEnum& (*Describe)());
};

/// A declared enumeration by its name, in any case, wherever it is declared. Null when there is none.
const FEnum* FindEnum(std::string_view Name);

/// The names of an enumeration's values.
class FEnum {
public:
    struct FEntry {
        FString Name;
        int32 Value;
    };

    FEnum(std::string_view Name, std::string_view Declaration);
    ~FEnum();

    const FString& GetName() const { return m_Name; }
    const std::vector<FEntry>& GetEntries() const { return m_Entries; }
    /// Empty for a number that is no value.
    const FString& NameOf(int64 Value) const;
    /// Takes "Value" or "EEnum::Value", in any case.
    std::optional<int32> ValueOf(std::string_view Name) const;

private:
    int32 Evaluate(std::string_view Expression) const;

    FString m_Name;
    std::vector<FEntry> m_Entries;
};

template <class E>
concept CNamedEnum = std::is_enum_v<E> && requires(E Value) {
    DescribeEnum(Value);
};

template <class E>
requires std::is_enum_v<E>
constexpr int32 EnumIndex(E Value) {
    return static_cast<int32>(Value);
}

template <CNamedEnum E>
const FString& EnumName(E Value) {
    return DescribeEnum(Value).NameOf(EnumIndex(Value));
}

template <CNamedEnum E>
std::optional<E> ParseEnum(std::string_view Name) {
    const std::optional<int32> Value = DescribeEnum(E()).ValueOf(Name);
    return Value ? std::optional(E(*Value)) : std::nullopt;
}

/// Every value, in the order of declaration.
template <CNamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> Values;
    for (const FEnum::FEntry& Entry : DescribeEnum(E()).GetEntries()) Values.push_back(E(Entry.Value));
    return Values;
}
