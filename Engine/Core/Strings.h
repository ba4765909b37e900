#pragma once

#include "Core/CoreTypes.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Operations on keys, names and identifiers. Case means ASCII case here; what a player reads is an FText.

bool EqualsIgnoreCase(std::string_view A, std::string_view B);
/// Negative, zero or positive as A sorts before, with or after B.
int32 CompareIgnoreCase(std::string_view A, std::string_view B);
bool StartsWithIgnoreCase(std::string_view Text, std::string_view Prefix);
bool EndsWithIgnoreCase(std::string_view Text, std::string_view Suffix);
bool Contains(std::string_view Text, std::string_view Part);
bool ContainsIgnoreCase(std::string_view Text, std::string_view Part);
/// The position of the first match at or after From, or `std::string_view::npos`.
size_t FindIgnoreCase(std::string_view Text, std::string_view Part, size_t From = 0);

/// Orders the keys of a map or set regardless of case.
struct FLessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const { return CompareIgnoreCase(A, B) < 0; }
};

FString ToLower(std::string_view Text);
FString ToUpper(std::string_view Text);
/// The text without white space at either end.
FString Trim(std::string_view Text);
/// The text without a pair of double quotes around it.
FString TrimQuotes(std::string_view Text);
FString Replace(std::string_view Text, std::string_view From, std::string_view To);
FString ReplaceIgnoreCase(std::string_view Text, std::string_view From, std::string_view To);

enum class EEmptyParts { Drop, Keep };
std::vector<FString> Split(std::string_view Text, std::string_view Separator, EEmptyParts Empty = EEmptyParts::Drop);
FString Join(std::span<const FString> Parts, std::string_view Separator);

/// The number of Unicode characters in UTF-8 text.
int32 CountCharacters(std::string_view Text);

// What a reader sees as one character may be several Unicode characters: a letter and its accents, an emoji with its
// skin tone or the emoji joined to it, the two halves of a flag, a keycap. Every cut of a text, and every step through
// it that a player sees, goes by these whole characters (the extended grapheme clusters), so that none is split.

/// Where the whole character that begins at From ends; the text's size at its end.
size_t NextCharacterBoundary(std::string_view Text, size_t From);
/// Where the whole character that ends at From begins; 0 at the start.
size_t PreviousCharacterBoundary(std::string_view Text, size_t From);
/// Where the longest start of UTF-8 text ends that holds no more than Count Unicode characters and parts no whole
/// character.
size_t EndOfWholeCharacters(std::string_view Text, int32 Count);

// Strict parsing: all of the text, white space around it aside, must be one value that fits the type.
std::optional<int32> ParseInt(std::string_view Text);
std::optional<int64> ParseInt64(std::string_view Text);
std::optional<float> ParseFloat(std::string_view Text);
std::optional<double> ParseDouble(std::string_view Text);
/// True, Yes, On and their opposites in any case, or a whole number.
std::optional<bool> ParseBool(std::string_view Text);

// Lenient parsing: the number that the text begins with, or 0. Numbers too large for the type saturate.
int32 LeadingInt(std::string_view Text);
int64 LeadingInt64(std::string_view Text);
float LeadingFloat(std::string_view Text);

/// An optional sign, then digits with at most one decimal point.
bool IsNumeric(std::string_view Text);

/// Two lower-case hexadecimal digits for each byte.
FString BytesToHex(std::span<const uint8> Bytes);
