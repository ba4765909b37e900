#include "Object/EnumTable.h"

bool FEnumTableType::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    if (!Value.IsObject()) return m_Entries.Fill(Target, Value, Context);

    // The entries that are not named stay null in the list, which leaves them as they are.
    FJsonArray Entries(m_Enum.GetEntries().size() - 1);
    for (const auto& [Name, Entry] : Value.AsObject()) {
        const std::optional<int32> Index = m_Enum.ValueOf(Name);
        if (Index && *Index < std::ssize(Entries)) {
            Entries[*Index] = Entry;
        } else if (Context.IsTrusted()) {
            Context.Refuse(fmt::format("{} has no value {}", m_Enum.GetName(), Name));
        }
    }
    return m_Entries.Fill(Target, Entries, Context);
}
