/*
 * Interns text: each spelling gets one entry, which points to a lower-case string shared by all
 * spellings of that name. "Sword" and "SWORD" have two entries but one "sword", so equality need
 * only compare pointers.
 */
#include "Core/Name.h"

#include <unordered_map>
#include <unordered_set>

#include "Core/Immortal.h"
#include "Core/KeyedHash.h"
#include "Core/Strings.h"

FName::FName(std::string_view Text) {
    struct FTable {
        std::unordered_map<FString, FSpelling, FKeyedHash, std::equal_to<>> Spellings;
        std::unordered_set<FString, FKeyedHash, std::equal_to<>> LowerCases;
    };
    static TImmortal<FTable> Table;

    // These containers never move their elements when they grow, so pointers held by names stay
    // valid.
    auto Found = Table->Spellings.find(Text);
    if (Found == Table->Spellings.end()) {
        if (Text.empty() || EqualsIgnoreCase(Text, "None")) return;
        const FString* LowerCase = &*Table->LowerCases.insert(ToLower(Text)).first;
        Found = Table->Spellings.emplace(Text, FSpelling{FString(Text), LowerCase}).first;
    }
    m_Spelling = &Found->second;
}

const FString& FName::ToString() const {
    static const FString None = "None";
    return m_Spelling ? m_Spelling->Text : None;
}

std::strong_ordering FName::Compare(FName Other) const {
    if (*this == Other) return std::strong_ordering::equal;
    // None sorts before every other name.
    if (IsNone() || Other.IsNone()) return Other.IsNone() <=> IsNone();
    return *Identity() <=> *Other.Identity();
}
