/*
 * Keeps the command line as one text and splits it again for each query, so a call to Set takes
 * effect at once. Init joins the arguments of main into that text, quoting where needed so that
 * TakeWord gets the same words back. GetWords feeds both lists, and ReadSwitch decides which of
 * them a word belongs to. Console commands share TakeWord, but for them a comma does not end a
 * word.
 */
#include "Core/CommandLine.h"

#include <algorithm>

#include "Core/Strings.h"

namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view SwitchSeparators = " \t\r\n,";

FString& Line() {
    static FString Text;
    return Text;
}

void SkipAny(std::string_view& Text, std::string_view Characters) {
    // With nothing but such characters left, the search gives npos, and the minimum then removes
    // the whole text.
    Text.remove_prefix(std::min(Text.find_first_not_of(Characters), Text.size()));
}

FString TakeWord(std::string_view& Text, std::string_view Separators) {
    SkipAny(Text, Separators);
    FString Word;
    // Quotes are dropped and may open in mid-word: -Key="two words" becomes the single word
    // -Key=two words. An unclosed quote runs to the end of the text.
    for (bool bQuoted = false; !Text.empty() && (bQuoted || Separators.find(Text[0]) == Text.npos);
         Text.remove_prefix(1)) {
        if (Text[0] == '"') {
            bQuoted = !bQuoted;
        } else {
            Word += Text[0];
        }
    }
    // Leaves Text empty after the last word, which ends the loop in GetWords and tells
    // FConsoleVariable::Exec that no value follows.
    SkipAny(Text, Separators);
    return Word;
}

}  // namespace

void FCommandLine::Init(int Count, const char* const* Arguments) {
    std::vector<FString> Words;
    for (int Index = 1; Index < Count; ++Index) {
        // There is no escape for a quote, so those inside an argument are removed before the whole
        // is wrapped: -Name=a b is stored as "-Name=a b".
        const FString Word = Replace(Arguments[Index], "\"", "");
        Words.push_back(Word.find_first_of(SwitchSeparators) == Word.npos ? Word : '"' + Word + '"');
    }
    Set(Join(Words, " "));
}

const FString& FCommandLine::Get() {
    return Line();
}

void FCommandLine::Set(FString Text) {
    Line() = std::move(Text);
}

namespace {

/// A switch is one dash and a name, with or without "=" and a value, or a name and "=" without the dash.
std::optional<FSwitch> ReadSwitch(std::string_view Word) {
    const bool bDashed = Word.starts_with('-');
    if (bDashed) Word.remove_prefix(1);
    const size_t Equals = Word.find('=');
    const std::string_view Key = Word.substr(0, Equals);
    // Refuses "=5" for its empty key, "--headless" for its second dash, and "headless" for having
    // neither dash nor "=".
    if (Key.empty() || Key.starts_with('-') || (!bDashed && Equals == Word.npos)) return std::nullopt;
    // "-Key=" has an empty value, whereas "-Key" has none.
    return FSwitch{FString(Key), Equals == Word.npos ? std::nullopt : std::optional(FString(Word.substr(Equals + 1)))};
}

std::vector<FString> GetWords() {
    std::vector<FString> Words;
    for (std::string_view Rest = Line(); !Rest.empty();) {
        if (FString Word = TakeWord(Rest, SwitchSeparators); !Word.empty()) Words.push_back(std::move(Word));
    }
    return Words;
}

}  // namespace

std::vector<FSwitch> FCommandLine::GetSwitches() {
    std::vector<FSwitch> Switches;
    for (const FString& Word : GetWords()) {
        if (std::optional<FSwitch> Switch = ReadSwitch(Word)) Switches.push_back(std::move(*Switch));
    }
    return Switches;
}

std::vector<FString> FCommandLine::GetStrayWords() {
    std::vector<FString> Stray;
    for (const FString& Word : GetWords()) {
        if (!ReadSwitch(Word)) Stray.push_back(Word);
    }
    return Stray;
}

bool FCommandLine::HasSwitch(std::string_view Key) {
    return std::ranges::any_of(GetSwitches(), [&](const FSwitch& Switch) { return EqualsIgnoreCase(Switch.Key, Key); });
}

std::optional<FString> FCommandLine::GetValue(std::string_view Key) {
    if (Key.ends_with('=')) Key.remove_suffix(1);
    for (const FSwitch& Switch : GetSwitches()) {
        // A switch without a value is passed over, so "-Log -Log=a" gives "a" for Log.
        if (Switch.Value && EqualsIgnoreCase(Switch.Key, Key)) return Switch.Value;
    }
    return std::nullopt;
}

bool ParseCommand(std::string_view& Command, std::string_view Word) {
    // Works on a copy, so that a command that does not match stays whole for the next attempt.
    std::string_view Rest = Command;
    if (!EqualsIgnoreCase(ParseToken(Rest), Word)) return false;
    Command = Rest;
    return true;
}

FString ParseToken(std::string_view& Command) {
    return TakeWord(Command, Blanks);
}
