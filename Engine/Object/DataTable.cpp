/*
 * Turns the raw JSON rows of a table asset into structs of the type that `RowStruct` names, once
 * the asset's own fields are filled. `PostLoad` resolves the struct and passes each row to
 * `AddRow`, which keeps the order in `m_Names` and the values in `m_Rows`.
 */
#include "Object/DataTable.h"

REFLECT(FTableRowBase) {}

REFLECT(UDataTable) {
    FIELDS(RowStruct, Rows);
}

void UDataTable::PostLoad() {
    m_Struct = FindStruct(RowStruct);
    if (!m_Struct) return ReportContentError("Data table " + GetName(), "unknown row struct " + RowStruct);

    FFillContext Context(EFillSource::Content, this);
    for (const auto& [Name, Fields] : Rows.AsObject()) AddRow(Name, Fields, Context);
    for (FJsonValue Fields : Rows.AsArray()) {
        // A row without a text name is called by the number of rows accepted before it, so a third
        // row becomes "2".
        const FString Name = Fields["Name"].IsString() ? Fields["Name"].AsString() : std::to_string(m_Names.size());
        if (Fields.IsObject() && !m_Struct->FindField("Name")) Fields.EditObject().Remove("Name");
        AddRow(Name, Fields, Context);
    }
    Context.LogProblems("Data table " + GetName());
    Rows = {};
}

void UDataTable::AddRow(FName Name, const FJsonValue& Fields, FFillContext& Context) {
    const FFillContext::FStep Step(Context, Name.ToString());
    const auto [Row, bNew] = m_Rows.emplace(Name, m_Struct->CreateValue());
    // The first row of a name wins; a later one is refused and stays out of `m_Names`.
    if (!bNew) {
        Context.Refuse("the name is taken");
        return;
    }
    m_Names.push_back(Name);
    m_Struct->Fill(Row->second.get(), Fields, Context);
}

const void* UDataTable::FindRow(FName Name, const FStruct* Wanted) const {
    const auto Found = m_Rows.find(Name);
    // `m_Struct` is null only while there are no rows, so the lookup has to be tested first.
    return Found != m_Rows.end() && m_Struct->IsChildOf(Wanted) ? Found->second.get() : nullptr;
}
