/*
 * Gives enumerations their names at run time by parsing the text of their declarations.
 * Registrations enter a describing function under each name, and `FindEnum` calls it, so an
 * `FEnum` is built when it is first asked for.
 */
#include "Object/Enum.h"

#include <cstdlib>
#include <map>

#include "Core/Strings.h"

namespace {

using FEnumTable = std::map<FString, const FEnum& (*)(), FLessIgnoreCase>;

// Registrations run during static initialization in no fixed order across sources; a local static
// makes sure the table exists for the first of them.
FEnumTable& GetEnumTable() {
    static FEnumTable Table;
    return Table;
}

}  // namespace

FEnumRegistration::FEnumRegistration(std::string_view Name, const FEnum& (*Describe)()) {
    GetEnumTable().emplace(FString(Name), Describe);
}

const FEnum* FindEnum(std::string_view Name) {
    const FEnumTable& Table = GetEnumTable();
    const auto Found = Table.find(Name);
    return Found == Table.end() ? nullptr : &Found->second();
}

FEnum::FEnum(std::string_view Name, std::string_view Declaration) : m_Name(Name) {
    int32 Next = 0;
    for (const FString& Enumerator : Split(Declaration, ",")) {
        const std::vector<FString> Sides = Split(Enumerator, "=");
        if (Trim(Sides[0]).empty()) continue;
        // An explicit value restarts the count: "A, B = 4, C" gives 0, 4 and 5. Earlier entries
        // are already stored, so the expression can name them.
        if (Sides.size() > 1) Next = Evaluate(Sides[1]);
        m_Entries.push_back({Trim(Sides[0]), Next++});
    }
}

FEnum::~FEnum() = default;

int32 FEnum::Evaluate(std::string_view Expression) const {
    if (const std::vector<FString> Shift = Split(Expression, "<<"); Shift.size() == 2) {
        return Evaluate(Shift[0]) << Evaluate(Shift[1]);
    }
    const FString Term = Trim(Expression);
    // Base 0 also accepts hexadecimal and octal prefixes. A term that is neither a known name nor
    // a number counts as 0.
    return ValueOf(Term).value_or(int32(std::strtol(Term.c_str(), nullptr, 0)));
}

const FString& FEnum::NameOf(int64 Value) const {
    static const FString NoName;
    for (const FEntry& Entry : m_Entries) {
        // When two names share a value, the one declared first is returned.
        if (Entry.Value == Value) return Entry.Name;
    }
    return NoName;
}

std::optional<int32> FEnum::ValueOf(std::string_view Name) const {
    if (const size_t Scope = Name.find("::"); Scope != Name.npos && EqualsIgnoreCase(Name.substr(0, Scope), m_Name)) {
        Name.remove_prefix(Scope + 2);
    }
    for (const FEntry& Entry : m_Entries) {
        if (EqualsIgnoreCase(Entry.Name, Name)) return Entry.Value;
    }
    return std::nullopt;
}
