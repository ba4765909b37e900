/*
 * Collects the fields and functions of a reflected type, finds fields by name, and fills, writes
 * or scans a value through them. A type is described on first use, starting from a copy of its
 * base's members. Objects are filled by key, while other values are expanded and filled by
 * position if the source allows it. Member lists, name indexes and reference lists are kept once
 * made, and nothing here rebuilds them, so a description has to be complete the first time.
 */
#include <algorithm>
#include <cctype>

#include "Core/Immortal.h"
#include "Core/Strings.h"
#include "Object/Object.h"

void FReflector::Field(const FField& Field) {
    // The order of these calls is the order in which a list of values fills the fields.
    m_Members.Fields.push_back(Field);
}

void FReflector::AddFunction(const FFunction& Function) {
    // The map starts as a copy of the base's, so a function described again under an inherited
    // name replaces the base's entry.
    m_Members.Functions.insert_or_assign(Function.Name, Function);
}

FStruct::FStruct(FString Name, const FStruct* Base, FDescribe Describe, FCreate Create)
    : m_Base(Base), m_FullName(std::move(Name)), m_Describe(Describe), m_Create(Create) {
    // Runs from the root down to this type: for C derived from B derived from A it holds A, B, C.
    // The base must therefore be constructed first.
    if (Base) m_Lineage = Base->m_Lineage;
    m_Lineage.push_back(this);
}

FStruct::~FStruct() = default;

const FStruct::FMembers& FStruct::GetMembers() const {
    // A type without a describe function shares its base's members, so it has to have a base.
    if (!m_Describe) return m_Base->GetMembers();
    if (!m_Members) {
        // The base's fields come first, and those of this type are appended behind them.
        m_Members = m_Base ? m_Base->GetMembers() : FMembers();
        // Being abstract is not inherited through the copy; the type's own description may set it
        // again.
        m_Members->bAbstract = false;
        FReflector Reflector(*m_Members);
        m_Describe(Reflector);
    }
    return *m_Members;
}

const std::vector<FField>& FStruct::GetFields() const {
    return GetMembers().Fields;
}

namespace {

struct FHashIgnoreCase {
    size_t operator()(std::string_view Text) const {
        // Letters are lowered before they are mixed in, so that names differing only in case get
        // one hash, as the equality below requires.
        size_t Hash = 0xcbf29ce484222325;
        for (const char Letter : Text)
            Hash = (Hash ^ size_t(std::tolower(static_cast<unsigned char>(Letter)))) * 0x100000001b3;
        return Hash;
    }
};

struct FEqualIgnoreCase {
    bool operator()(std::string_view A, std::string_view B) const { return EqualsIgnoreCase(A, B); }
};

/// A type's fields by name. A name spelled as the field is wins; otherwise any spelling will do. Of two fields of one
/// name, the later wins.
struct FFieldIndex {
    std::unordered_map<std::string_view, const FField*> Exact;
    std::unordered_map<std::string_view, const FField*, FHashIgnoreCase, FEqualIgnoreCase> AnyCase;
};

/// Made on a type's first look-up, since filling from content looks up every key it is given. Types live for good.
const FFieldIndex& GetFieldIndex(const FStruct& Type) {
    static TImmortal<std::unordered_map<const FStruct*, FFieldIndex>> Indexes;
    if (const auto Found = Indexes->find(&Type); Found != Indexes->end()) return Found->second;

    // The index keeps pointers into this list and views of its names, so the list must stay put
    // afterwards.
    const std::vector<FField>& Fields = Type.GetFields();
    FFieldIndex& Index = (*Indexes)[&Type];
    for (const FField& Field : Fields) {
        Index.Exact.insert_or_assign(Field.Name, &Field);
        Index.AnyCase.insert_or_assign(Field.Name, &Field);
    }
    return Index;
}

}  // namespace

const FField* FStruct::FindField(std::string_view Name) const {
    if (!m_Describe) return m_Base->FindField(Name);  // A script class adds no fields.
    const FFieldIndex& Index = GetFieldIndex(*this);
    if (const auto Found = Index.Exact.find(Name); Found != Index.Exact.end()) return Found->second;
    const auto Found = Index.AnyCase.find(Name);
    return Found == Index.AnyCase.end() ? nullptr : Found->second;
}

bool FStruct::Fill(void* Target, const FJsonValue& Value, FFillContext& Context) const {
    if (Value.IsObject()) {
        FillByName(Target, Value.AsObject(), Context);
        return true;
    }
    // An object has been dealt with above. From plain data nothing else will do, and null is
    // refused from every source.
    if (!Context.IsTrusted() || Value.IsNull()) return Context.RefuseKind("a table", Value);

    // Content may give the values in the order of the fields, the first alone, or whatever the type's shorthand takes.
    const FShorthand Shorthand = GetMembers().Shorthand;
    const FJsonValue Expanded = Shorthand ? Shorthand(Value) : Value;
    // This goes one level deep at most, since an object is taken by the first branch.
    if (Expanded.IsObject()) return Fill(Target, Expanded, Context);
    // A lone value counts as a list of one, so 5 fills the first field and leaves the others.
    return FillByPosition(Target, Expanded.IsArray() ? FArguments(Expanded.AsArray()) : FArguments(&Expanded, 1),
                          Context);
}

void FStruct::FillByName(void* Target, const FJsonObject& Members, FFillContext& Context) const {
    std::vector<const FField*> Seen;
    for (const auto& [Key, Value] : Members) {
        const FFillContext::FStep Step(Context, Key);
        const FField* Field = FindField(Key);
        if (!Field) {
            // A key without a field is passed over in silence when it comes from plain data.
            if (Context.IsTrusted()) FillUnknown(Target, Key, Value, Context);
        } else if (std::ranges::find(Seen, Field) == Seen.end()) {
            // The first key to reach a field wins: after "Speed", a "speed" that finds the same
            // field is ignored. A null takes the field's turn too, but leaves its value alone.
            Seen.push_back(Field);
            if (!Value.IsNull()) Field->Type().Fill(Field->In(Target), Value, Context);
        }
    }
}

bool FStruct::FillByPosition(void* Target, FArguments Values, FFillContext& Context) const {
    const std::vector<FField>& Fields = GetFields();
    // Checked before anything is written: three values for two fields change nothing, while one
    // value for two fields leaves the second as it was.
    if (Values.size() > Fields.size()) return Context.Refuse(fmt::format("more than {} values", Fields.size()));

    for (size_t Index = 0; Index < Values.size(); ++Index) {
        const FFillContext::FStep Step(Context, Fields[Index].Name);
        // A refused value is noted in the context and does not stop the fields after it.
        Fields[Index].Type().Fill(Fields[Index].In(Target), Values[Index], Context);
    }
    return true;
}

void FStruct::FillUnknown(void*, const FString&, const FJsonValue&, FFillContext& Context) const {
    Context.Refuse(fmt::format("{} has no such field", m_FullName));
}

FJsonValue FStruct::Write(const void* Source, EWriteTarget Target) const {
    FJsonObject Members;
    for (const FField& Field : GetFields()) {
        Members.Append(FString(Field.Name), Field.Type().Write(Field.In(Source), Target));
    }
    return Members;
}

bool FStruct::HoldsReferences() const {
    // A struct that holds a list of itself asks this while it is still finding out. Yes is the safe answer.
    return m_bFindingReferences || !GetReferenceFields().empty();
}

void FStruct::VisitReferences(void* Value, FReferenceVisitor& Visitor) const {
    for (const auto& [Offset, Type] : GetReferenceFields()) {
        Type->VisitReferences(static_cast<char*>(Value) + Offset, Visitor);
    }
}

const std::vector<std::pair<size_t, const FType*>>& FStruct::GetReferenceFields() const {
    if (m_ReferenceFields) return *m_ReferenceFields;

    m_bFindingReferences = true;
    std::map<size_t, const FType*> ByOffset;  // A member that is listed twice must still be counted once.
    for (const FField& Field : GetFields()) {
        // Fields that hold no references are left out, so that visits need not pass through them.
        if (Field.Type().HoldsReferences()) ByOffset.emplace(Field.Offset, &Field.Type());
    }
    m_bFindingReferences = false;
    return m_ReferenceFields.emplace(ByOffset.begin(), ByOffset.end());
}
