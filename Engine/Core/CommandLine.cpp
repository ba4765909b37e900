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
    Text.remove_prefix(std::min(Text.find_first_not_of(Characters), Text.size()));
}

FString TakeWord(std::string_view& Text, std::string_view Separators) {
    SkipAny(Text, Separators);
    FString Word;
    for (bool bQuoted = false; !Text.empty() && (bQuoted || Separators.find(Text[0]) == Text.npos);
         Text.remove_prefix(1)) {
        if (Text[0] == '"') {
            bQuoted = !bQuoted;
        } else {
            Word += Text[0];
        }
    }
    SkipAny(Text, Separators);
    return Word;
}

}  // namespace

void FCommandLine::Init(int Count, const char* const* Arguments) {
    std::vector<FString> Words;
    for (int Index = 1; Index < Count; ++Index) {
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

std::vector<FSwitch> FCommandLine::GetSwitches() {
    std::vector<FSwitch> Switches;
    for (std::string_view Rest = Line(); !Rest.empty();) {
        FString Word = TakeWord(Rest, SwitchSeparators);
        Word.erase(0, Word.find_first_not_of('-'));
        if (Word.empty()) continue;
        const size_t Equals = Word.find('=');
        Switches.push_back(
            {Word.substr(0, Equals), Equals == Word.npos ? std::nullopt : std::optional(Word.substr(Equals + 1))});
    }
    return Switches;
}

bool FCommandLine::HasSwitch(std::string_view Key) {
    return std::ranges::any_of(GetSwitches(), [&](const FSwitch& Switch) { return EqualsIgnoreCase(Switch.Key, Key); });
}

std::optional<FString> FCommandLine::GetValue(std::string_view Key) {
    if (Key.ends_with('=')) Key.remove_suffix(1);
    for (const FSwitch& Switch : GetSwitches()) {
        if (Switch.Value && EqualsIgnoreCase(Switch.Key, Key)) return Switch.Value;
    }
    return std::nullopt;
}

bool ParseCommand(std::string_view& Command, std::string_view Word) {
    std::string_view Rest = Command;
    if (!EqualsIgnoreCase(ParseToken(Rest), Word)) return false;
    Command = Rest;
    return true;
}

FString ParseToken(std::string_view& Command) {
    return TakeWord(Command, Blanks);
}
