#pragma once

#include "Object/Object.h"

/// A base for the rows of data tables. Any reflected struct will do as well.
struct FTableRowBase {
    DECLARE_STRUCT(FTableRowBase)
};

/// Named rows of one struct, in order.
///
///     return { Class = "UDataTable", RowStruct = "FMenuRow", Rows = { { Name = "Main", Type = "EMT_Main" } } }
///
/// `Rows` may also be a table by name, which is then in the order of the names.
class UDataTable : public UObject {
    DECLARE_CLASS(UDataTable, UObject)
public:
    void PostLoad() override;

    const std::vector<FName>& GetRowNames() const { return m_Names; }

    /// Null when there is no such row, or the rows are no `T`.
    template <class T>
    const T* FindRow(FName Name) const {
        return static_cast<const T*>(FindRow(Name, T::StaticStruct()));
    }

    template <class T>
    std::vector<const T*> GetAllRows() const {
        std::vector<const T*> All;
        for (const FName Name : m_Names) {
            if (const T* Row = FindRow<T>(Name)) All.push_back(Row);
        }
        return All;
    }

private:
    const void* FindRow(FName Name, const FStruct* Wanted) const;
    void AddRow(FName Name, const FJsonValue& Fields, FFillContext& Context);

    FString RowStruct;
    FJsonValue Rows;

    const FStruct* m_Struct = nullptr;
    std::vector<FName> m_Names;
    std::unordered_map<FName, std::shared_ptr<void>> m_Rows;
};
