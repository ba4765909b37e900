/*
 * Parses ini text line by line into nested JSON values. ReadLine keeps track of the current
 * section, FindPlace turns the key into a slot in it, and FValueReader, a recursive descent
 * parser, reads the value for that slot. An FSyntaxError thrown at any depth ends the parse in
 * ParseIni, which adds the source and line number and drops everything read before.
 */
#include "Core/Ini.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "Core/Strings.h"

namespace {

// Bounds the list that a single "Key[n]" line can make.
constexpr int32 MaxElementIndex = 1023;

struct FSyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads what stands to the right of a key's "=".
class FValueReader {
public:
    explicit FValueReader(std::string_view Text) : m_Rest(Text) {}

    FJsonValue ReadAll() {
        // Text that starts with neither a bracket nor a quote is taken whole, so commas, quotes
        // and brackets further on are plain characters.
        if (Peek() != '(' && Peek() != '"') return Trim(m_Rest);
        FJsonValue Value = ReadValue(0);
        if (Peek() != '\0') throw FSyntaxError("text after the end of the value");
        return Value;
    }

private:
    char Peek() {
        while (m_Rest.starts_with(' ') || m_Rest.starts_with('\t')) m_Rest.remove_prefix(1);
        return m_Rest.empty() ? '\0' : m_Rest.front();
    }

    bool Skip(char Expected) {
        if (Peek() != Expected) return false;
        m_Rest.remove_prefix(1);
        return true;
    }

    FString ReadUntil(std::string_view Stops) {
        const std::string_view Word = m_Rest.substr(0, m_Rest.find_first_of(Stops));
        m_Rest.remove_prefix(Word.size());
        return Trim(Word);
    }

    char TakeQuotedCharacter() {
        // Reads without Peek, so that blanks inside quotes are kept.
        if (m_Rest.empty()) throw FSyntaxError("a quote is not closed");
        const char Character = m_Rest.front();
        m_Rest.remove_prefix(1);
        return Character;
    }

    FString ReadQuoted() {
        FString Text;
        for (char Character = TakeQuotedCharacter(); Character != '"'; Character = TakeQuotedCharacter()) {
            if (Character != '\\') {
                Text += Character;
            } else {
                const char Escaped = TakeQuotedCharacter();
                // Only "\n" has a meaning of its own; after any other backslash the next character
                // stands for itself, as in "\\" and "\"".
                Text += Escaped == 'n' ? '\n' : Escaped;
            }
        }
        return Text;
    }

    // Looks ahead without consuming anything. In "(X=1, Y=2)" the first mark is "=", which makes a
    // record; in "(1, 2)" it is a comma, and in "((X=1))" a bracket, which make lists.
    bool AtFieldName() const {
        const size_t Stop = m_Rest.find_first_of("=,()\"");
        return Stop != std::string_view::npos && m_Rest[Stop] == '=';
    }

    FJsonValue ReadValue(int32 Depth) {
        if (Skip('"')) return ReadQuoted();
        return Skip('(') ? ReadGroup(Depth + 1) : ReadUntil(",)");
    }

    FJsonValue ReadGroup(int32 Depth) {
        // The limit bounds the recursion between ReadValue and ReadGroup.
        if (Depth > MaxJsonDepth) throw FSyntaxError("brackets are nested too deeply");
        const bool bRecord = AtFieldName();
        // "()" is an empty list; the first field of a record turns the group into an object.
        FJsonValue Group = FJsonArray();
        if (Skip(')')) return Group;
        // After a trailing comma another element is read: "(1,)" gives "1" and an empty string,
        // while "(X=1,)" fails for want of a field name.
        do {
            if (bRecord) {
                ReadField(Group.EditObject(), Depth);
            } else {
                Group.EditArray().push_back(ReadValue(Depth));
            }
        } while (Skip(','));
        if (!Skip(')')) throw FSyntaxError("a bracket is not closed");
        return Group;
    }

    void ReadField(FJsonObject& Record, int32 Depth) {
        const FString Name = ReadUntil("=,()\"");
        if (Name.empty() || !Skip('=')) throw FSyntaxError("expected Field=Value");
        FindOrAddIgnoreCase(Record, Name) = ReadValue(Depth);
    }

    std::string_view m_Rest;
};

/// The place that "Key", "+Key" or "Key[3]" names.
FJsonValue& FindPlace(FJsonObject& Section, std::string_view Key) {
    // EditArray discards a value that is not a list, so "A=x" followed by "+A=y" leaves a list
    // with "y" alone.
    if (Key.starts_with('+')) return FindOrAddIgnoreCase(Section, Key.substr(1)).EditArray().emplace_back();
    const size_t Open = Key.find('[');
    if (Open == std::string_view::npos) return FindOrAddIgnoreCase(Section, Key);

    // For "Slots[2]", size 8 and bracket at 5, the length is 1 and the text "2".
    const int32 Index = ParseInt(Key.substr(Open + 1, Key.size() - Open - 2)).value_or(INDEX_NONE);
    if (!Key.ends_with(']') || Index < 0 || Index > MaxElementIndex) throw FSyntaxError("bad element index");
    FJsonArray& List = FindOrAddIgnoreCase(Section, Key.substr(0, Open)).EditArray();
    // Never shrinks the list. Elements skipped over stay null: "Slots[2]" on an empty list makes
    // three, the first two null.
    List.resize(std::max<size_t>(List.size(), Index + 1));
    return List[Index];
}

void ReadLine(std::string_view Line, FJsonObject& Sections, FJsonObject*& Section) {
    if (Line.empty() || Line.starts_with(';') || Line.starts_with('#')) return;
    if (Line.starts_with('[')) {
        if (!Line.ends_with(']')) throw FSyntaxError("a section's name is not closed");
        // The pointer goes into the storage of Sections, which may move when a section is added;
        // that happens only here, where the pointer is set anew.
        Section = &FindOrAddIgnoreCase(Sections, Line.substr(1, Line.size() - 2)).EditObject();
        return;
    }
    const size_t Equals = Line.find('=');
    if (Equals == 0 || Equals == std::string_view::npos) throw FSyntaxError("expected Key=Value");
    if (!Section) throw FSyntaxError("a key before the first section");
    FindPlace(*Section, Trim(Line.substr(0, Equals))) = FValueReader(Line.substr(Equals + 1)).ReadAll();
}

}  // namespace

std::optional<FJsonObject> ParseIni(std::string_view Text, FString* OutError, std::string_view Source) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (Text.starts_with(ByteOrderMark)) Text.remove_prefix(ByteOrderMark.size());

    FJsonObject Sections;
    FJsonObject* Section = nullptr;
    int32 LineNumber = 0;
    try {
        // Empty lines are kept so that the line number stays right.
        for (const FString& Line : Split(Text, "\n", EEmptyParts::Keep)) {
            ++LineNumber;
            ReadLine(Trim(Line), Sections, Section);
        }
    } catch (const FSyntaxError& Error) {
        if (OutError) *OutError = fmt::format("{}:{}: {}", Source, LineNumber, Error.what());
        return std::nullopt;
    }
    return Sections;
}

FJsonValue& FindOrAddIgnoreCase(FJsonObject& Object, std::string_view Key) {
    for (const auto& [Name, Value] : Object) {
        // The spelling that came first is kept, and found again through Find because iteration
        // gives only const members.
        if (EqualsIgnoreCase(Name, Key)) return *Object.Find(Name);
    }
    return Object.Set(Key, nullptr);
}
