/*
 * Compares, searches, cuts and parses UTF-8 text held as bytes. Case and white space are those of
 * ASCII, so the bytes of other characters pass through unchanged. Number parsing trims the text,
 * then either demands that all of it be a number or takes what leads it. Boundaries of whole
 * characters come from ICU, with single Unicode characters as the fallback.
 */
#include "Core/Strings.h"

#include <fmt/core.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

// Independent of the locale, unlike `std::tolower`.
char LowerChar(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

char UpperChar(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

bool SameLetter(char A, char B) {
    return LowerChar(A) == LowerChar(B);
}

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Continuation bytes in UTF-8 have the form 10xxxxxx: of the two bytes of "é", C3 and A9, only C3
// starts a character.
bool StartsCharacter(char Byte) {
    return (static_cast<uint8>(Byte) & 0xC0) != 0x80;
}

std::string_view TrimmedView(std::string_view Text) {
    const size_t First = Text.find_first_not_of(WhiteSpace);
    if (First == std::string_view::npos) return {};
    return Text.substr(First, Text.find_last_not_of(WhiteSpace) - First + 1);
}

/// `from_chars` takes neither white space nor a plus sign.
std::string_view NumberView(std::string_view Text) {
    Text = TrimmedView(Text);
    // "+5" becomes "5", but "+-5" keeps its plus and so fails to parse, instead of passing as -5.
    if (Text.starts_with('+') && !Text.starts_with("+-")) Text.remove_prefix(1);
    return Text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view Text) {
    Text = NumberView(Text);
    T Value{};
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // Parsing must reach the end, so "12px" gives nothing. The last test turns away "inf" and
    // "nan", which `from_chars` accepts for floating-point types.
    if (Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value)) return std::nullopt;
    return Value;
}

template <typename T>
T ParseLeadingInteger(std::string_view Text) {
    Text = NumberView(Text);
    T Value = 0;
    // Without a leading number Value stays 0, and "12px" gives 12. A number too large for T is
    // held to the nearer limit: "99999999999" as an int32 gives 2147483647.
    if (std::from_chars(Text.data(), Text.data() + Text.size(), Value).ec == std::errc::result_out_of_range)
        return Text.starts_with('-') ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return Value;
}

template <typename TFind>
FString ReplaceFound(std::string_view Text, size_t Length, std::string_view To, TFind Find) {
    // An empty text would be found at the same place again and again, and the loop would not end.
    if (Length == 0) return FString(Text);
    FString Result;
    size_t Done = 0;
    // The search goes on in the original text after each match, so what was put in is not
    // searched: "a" to "aa" turns "aba" into "aabaa".
    for (size_t At = Find(0); At != std::string_view::npos; At = Find(Done)) {
        Result.append(Text.substr(Done, At - Done)).append(To);
        Done = At + Length;
    }
    return Result.append(Text.substr(Done));
}

/// One for each thread, as an iterator keeps the place that it reached.
icu::BreakIterator* CharacterBreaks() {
    thread_local const std::unique_ptr<icu::BreakIterator> Breaks = [] {
        UErrorCode Status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> Made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), Status));
        // The null is kept for the life of the thread, and `FindCharacterBoundary` then uses its
        // fallback.
        if (U_FAILURE(Status)) Made.reset();
        return Made;
    }();
    return Breaks.get();
}

/// The boundary of whole characters that Find gives from From; over UTF-8 the iterator's places are offsets in
/// bytes. Without the library's rules, each Unicode character is whole.
int32_t FindCharacterBoundary(std::string_view Text, size_t From, int32_t (icu::BreakIterator::*Find)(int32_t)) {
    UErrorCode Status = U_ZERO_ERROR;
    UText Over = UTEXT_INITIALIZER;
    utext_openUTF8(&Over, Text.data(), static_cast<int64_t>(Text.size()), &Status);
    icu::BreakIterator* Breaks = CharacterBreaks();
    if (Breaks && U_SUCCESS(Status)) Breaks->setText(&Over, Status);
    // `setText` makes a shallow clone, so Over can be closed before the search; the bytes of Text
    // must stay in place until it is done.
    utext_close(&Over);
    if (Breaks && U_SUCCESS(Status)) return (Breaks->*Find)(static_cast<int32_t>(From));

    const bool bForward = Find == &icu::BreakIterator::following;
    size_t At = From;
    // Moves at least one byte, then on to the start of a character: forward from 0 in "éa" it
    // passes 1 and stops at 2.
    do At += bForward ? 1 : -1;
    while (At > 0 && At < Text.size() && !StartsCharacter(Text[At]));
    return static_cast<int32_t>(At);
}

}  // namespace

bool EqualsIgnoreCase(std::string_view A, std::string_view B) {
    return std::ranges::equal(A, B, SameLetter);
}

int32 CompareIgnoreCase(std::string_view A, std::string_view B) {
    const auto [InA, InB] = std::ranges::mismatch(A, B, SameLetter);
    // When one text runs out, the shorter comes first: "ab" against "abc" gives 0 - 1.
    if (InA == A.end() || InB == B.end()) return (InA != A.end()) - (InB != B.end());
    // Compared as unsigned bytes, so that ASCII sorts before all other characters even where char
    // is signed.
    return static_cast<uint8>(LowerChar(*InA)) - static_cast<uint8>(LowerChar(*InB));
}

bool StartsWithIgnoreCase(std::string_view Text, std::string_view Prefix) {
    // `substr` stops at the end of Text, so a Text shorter than Prefix differs in length and gives
    // false.
    return EqualsIgnoreCase(Text.substr(0, Prefix.size()), Prefix);
}

bool EndsWithIgnoreCase(std::string_view Text, std::string_view Suffix) {
    return Text.size() >= Suffix.size() && EqualsIgnoreCase(Text.substr(Text.size() - Suffix.size()), Suffix);
}

bool Contains(std::string_view Text, std::string_view Part) {
    return Text.find(Part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view Text, std::string_view Part) {
    return FindIgnoreCase(Text, Part) != std::string_view::npos;
}

size_t FindIgnoreCase(std::string_view Text, std::string_view Part, size_t From) {
    // The first test keeps `Text.size() - At` from wrapping round. An empty Part is found at From
    // itself, if that is within the text.
    for (size_t At = From; At <= Text.size() && Part.size() <= Text.size() - At; ++At)
        if (StartsWithIgnoreCase(Text.substr(At), Part)) return At;
    return std::string_view::npos;
}

FString ToLower(std::string_view Text) {
    FString Result(Text);
    std::ranges::transform(Result, Result.begin(), LowerChar);
    return Result;
}

FString ToUpper(std::string_view Text) {
    FString Result(Text);
    std::ranges::transform(Result, Result.begin(), UpperChar);
    return Result;
}

FString Trim(std::string_view Text) {
    return FString(TrimmedView(Text));
}

FString TrimQuotes(std::string_view Text) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    const bool bQuoted = Text.size() >= 2 && Text.front() == '"' && Text.back() == '"';
    return FString(bQuoted ? Text.substr(1, Text.size() - 2) : Text);
}

FString Replace(std::string_view Text, std::string_view From, std::string_view To) {
    return ReplaceFound(Text, From.size(), To, [&](size_t At) { return Text.find(From, At); });
}

FString ReplaceIgnoreCase(std::string_view Text, std::string_view From, std::string_view To) {
    return ReplaceFound(Text, From.size(), To, [&](size_t At) { return FindIgnoreCase(Text, From, At); });
}

std::vector<FString> Split(std::string_view Text, std::string_view Separator, EEmptyParts Empty) {
    std::vector<FString> Parts;
    while (true) {
        // With an empty separator the whole text is one part.
        const size_t At = Separator.empty() ? std::string_view::npos : Text.find(Separator);
        const std::string_view Part = Text.substr(0, At);
        // "a,,b" split at "," gives "a", "" and "b" with `Keep`, and just "a" and "b" without it.
        if (!Part.empty() || Empty == EEmptyParts::Keep) Parts.emplace_back(Part);
        if (At == std::string_view::npos) return Parts;
        Text.remove_prefix(At + Separator.size());
    }
}

FString Join(std::span<const FString> Parts, std::string_view Separator) {
    FString Result;
    for (const FString& Part : Parts) {
        // Tells the first part by its address, so an empty first part is still followed by a
        // separator.
        if (&Part != Parts.data()) Result += Separator;
        Result += Part;
    }
    return Result;
}

int32 CountCharacters(std::string_view Text) {
    // Counts Unicode characters, not whole ones: an "e" with a combining accent is 2 here, though
    // ICU sets no boundary between them.
    return static_cast<int32>(std::ranges::count_if(Text, StartsCharacter));
}

size_t NextCharacterBoundary(std::string_view Text, size_t From) {
    if (From >= Text.size()) return Text.size();
    const int32_t Next = FindCharacterBoundary(Text, From, &icu::BreakIterator::following);
    return Next == icu::BreakIterator::DONE ? Text.size() : size_t(Next);
}

size_t PreviousCharacterBoundary(std::string_view Text, size_t From) {
    if (From == 0) return 0;
    const int32_t Previous = FindCharacterBoundary(Text, std::min(From, Text.size()), &icu::BreakIterator::preceding);
    return Previous == icu::BreakIterator::DONE ? 0 : size_t(Previous);
}

size_t EndOfWholeCharacters(std::string_view Text, int32 Count) {
    size_t End = 0;
    while (End < Text.size()) {
        const size_t Next = NextCharacterBoundary(Text, End);
        // Count is in Unicode characters, yet the cut falls only between whole ones. With a Count
        // of 2, "a" followed by "e" and a combining accent ends after the "a", as the pair needs 2
        // and only 1 is left.
        Count -= CountCharacters(Text.substr(End, Next - End));
        if (Count < 0) break;
        End = Next;
    }
    return End;
}

std::optional<int32> ParseInt(std::string_view Text) {
    return ParseWhole<int32>(Text);
}

std::optional<int64> ParseInt64(std::string_view Text) {
    return ParseWhole<int64>(Text);
}

std::optional<float> ParseFloat(std::string_view Text) {
    return ParseWhole<float>(Text);
}

std::optional<double> ParseDouble(std::string_view Text) {
    return ParseWhole<double>(Text);
}

std::optional<bool> ParseBool(std::string_view Text) {
    const FString Word = ToLower(TrimmedView(Text));
    if (Word == "true" || Word == "yes" || Word == "on") return true;
    if (Word == "false" || Word == "no" || Word == "off") return false;
    // Any whole number but 0 is true; one that does not fit an int64 gives nothing.
    if (const std::optional<int64> Number = ParseInt64(Word)) return *Number != 0;
    return std::nullopt;
}

int32 LeadingInt(std::string_view Text) {
    return ParseLeadingInteger<int32>(Text);
}

int64 LeadingInt64(std::string_view Text) {
    return ParseLeadingInteger<int64>(Text);
}

float LeadingFloat(std::string_view Text) {
    Text = NumberView(Text);
    // Read as a double, so that "1e50" can be clamped to the largest float. Text without a number
    // leaves 0, and so do "inf" and "nan" through the test below.
    double Value = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    constexpr double Largest = std::numeric_limits<float>::max();
    return std::isfinite(Value) ? static_cast<float>(std::clamp(Value, -Largest, Largest)) : 0.0f;
}

bool IsNumeric(std::string_view Text) {
    if (Text.starts_with('-') || Text.starts_with('+')) Text.remove_prefix(1);
    const auto Digits = std::ranges::count_if(Text, IsDigit);
    const auto Points = std::ranges::count(Text, '.');
    // Digits and the one point allowed must make up all the text, so ".5" passes while "1e5", " 1"
    // and "." do not.
    return Digits > 0 && Points <= 1 && Digits + Points == std::ssize(Text);
}

FString BytesToHex(std::span<const uint8> Bytes) {
    FString Result;
    // Two digits for each byte, so 10 becomes "0a".
    for (const uint8 Byte : Bytes) Result += fmt::format("{:02x}", Byte);
    return Result;
}
