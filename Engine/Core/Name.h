#pragma once

#include <fmt/format.h>

#include <compare>
#include <functional>

#include "Core/CoreTypes.h"

/// An interned identifier. Names are equal regardless of case, yet each keeps its own spelling.
/// "" and "None" are the none name. Game thread only.
class FName {
public:
    constexpr FName() = default;
    FName(std::string_view Text);
    FName(const char* Text) : FName(std::string_view(Text)) {}
    FName(const FString& Text) : FName(std::string_view(Text)) {}

    bool IsNone() const { return !m_Spelling; }
    /// "None" for the none name.
    const FString& ToString() const;
    size_t Hash() const { return std::hash<const void*>{}(Identity()); }

    friend bool operator==(FName A, FName B) { return A.Identity() == B.Identity(); }
    /// Alphabetical without regard to case, so that ordered containers of names are the same on every run.
    friend std::strong_ordering operator<=>(FName A, FName B) { return A.Compare(B); }

private:
    struct FSpelling {
        FString Text;
        const FString* LowerCase;
    };

    const FString* Identity() const { return m_Spelling ? m_Spelling->LowerCase : nullptr; }
    std::strong_ordering Compare(FName Other) const;

    const FSpelling* m_Spelling = nullptr;
};

inline constexpr FName NAME_None;

template <>
struct std::hash<FName> {
    size_t operator()(FName Name) const { return Name.Hash(); }
};

template <>
struct fmt::formatter<FName> : fmt::formatter<std::string_view> {
    auto format(FName Name, fmt::format_context& Context) const {
        return fmt::formatter<std::string_view>::format(Name.ToString(), Context);
    }
};
