// How lists, fixed arrays, optionals and maps are filled and written.

#include <algorithm>

#include "Object/Object.h"

// An optional takes null as empty. Lists and fixed arrays match items to elements by position, and
// a refused item does not fail the whole: the problem stays in the context and the rest is still
// filled.
bool FSequenceType::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    const FType& Element = m_Access.Element();
    if (m_Access.Kind == EKind::Optional) {
        const size_t CountBefore = m_Access.Count(Target);
        if (Value.IsNull() || CountBefore == 0) m_Access.Reset(Target, Value.IsNull() ? 0 : 1);
        if (Value.IsNull() || Element.Fill(m_Access.At(Target, 0), Value, Context)) return true;
        // An optional that was empty before the call is emptied again when its new element cannot
        // be filled; one that already held a value keeps its element.
        if (CountBefore == 0) m_Access.Reset(Target, 0);
        return false;
    }

    // In content a lone value stands for a list of one: an ini file cannot tell the two apart.
    if (!Value.IsArray() && (!Context.IsTrusted() || Value.IsNull())) return Context.RefuseKind("a list", Value);
    const FArguments Items = Value.IsArray() ? FArguments(Value.AsArray()) : FArguments(&Value, 1);

    // Only a list takes the size of its input. A fixed array keeps its own count, so five items
    // for an array of three fill elements 0, 1 and 2, and a trusted context reports the other two.
    if (m_Access.Kind == EKind::List) m_Access.Reset(Target, Items.size());
    const size_t Count = std::min(Items.size(), m_Access.Count(Target));
    for (size_t Index = 0; Index < Count; ++Index) {
        const FFillContext::FStep Step(Context, {}, Index);
        // A null item skips its element, which is how `FEnumTableType` leaves the entries that
        // content does not name.
        if (!Items[Index].IsNull()) Element.Fill(m_Access.At(Target, Index), Items[Index], Context);
    }
    if (Count < Items.size() && Context.IsTrusted()) Context.Refuse(fmt::format("more than {} items", Count));
    return true;
}

FJsonValue FSequenceType::Write(const void* Source, EWriteTarget Target) const {
    FJsonArray Items;
    for (size_t Index = 0; Index < m_Access.Count(Source); ++Index) {
        Items.push_back(m_Access.Element().Write(m_Access.At(const_cast<void*>(Source), Index), Target));
    }
    if (m_Access.Kind != EKind::Optional) return Items;
    // An optional is written as its bare element or as null, the same forms that `Fill` reads
    // back.
    return Items.empty() ? FJsonValue() : std::move(Items.front());
}

void FSequenceType::VisitReferences(void* Value, FReferenceVisitor& Visitor) const {
    const FType& Element = m_Access.Element();
    for (size_t Index = 0, Count = m_Access.Count(Value); Index < Count; ++Index) {
        Element.VisitReferences(m_Access.At(Value, Index), Visitor);
    }
}

bool FMapType::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    // To a script, an empty table and one with the keys 1, 2, 3 are lists.
    if (!Value.IsObject() && !(Value.IsArray() && Context.IsTrusted())) return Context.RefuseKind("a table", Value);

    const auto FillEntry = [&](const FString& Key, const FJsonValue& Member) {
        const FFillContext::FStep Step(Context, Key);
        // The entry is added before its value is looked at, so a key with a null member still gets
        // an entry. Without an entry from `Add`, the member is skipped.
        void* Entry = m_Access.Add(Target, Key, Context);
        if (Entry && !Member.IsNull()) m_Access.Value().Fill(Entry, Member, Context);
    };
    m_Access.Clear(Target);
    for (const auto& [Key, Member] : Value.AsObject()) FillEntry(Key, Member);
    // List items get their keys by counting from one: `["a", "b"]` fills the keys "1" and "2".
    for (int32 Key = 0; const FJsonValue& Item : Value.AsArray()) FillEntry(std::to_string(++Key), Item);
    return true;
}

FJsonValue FMapType::Write(const void* Source, EWriteTarget Target) const {
    FJsonObject Members;
    for (const auto& [Key, Value] : m_Access.List(const_cast<void*>(Source))) {
        const FJsonValue Name = m_Access.Key().Write(Key, Target);
        // Member names must be strings, so a key that is written as anything else, such as a
        // number, is named by its JSON text.
        Members.Append(Name.IsString() ? Name.AsString() : WriteJson(Name), m_Access.Value().Write(Value, Target));
    }
    return Members;
}

void FMapType::VisitReferences(void* Value, FReferenceVisitor& Visitor) const {
    for (const auto& Entry : m_Access.List(Value)) m_Access.Value().VisitReferences(Entry.second, Visitor);
}
