#pragma once

#include "Object/DataTable.h"

class UTalvornGameInstance;

/// The row type of every text table.
struct FTextTableRow : FTableRowBase {
    DECLARE_STRUCT(FTextTableRow, FTableRowBase)
    FText Text;
};

/// Every text that the player reads, by table and row. All tables are loaded at start-up and stay.
class UTextDatabaseManager : public UObject {
    DECLARE_CLASS(UTextDatabaseManager, UObject)
public:
    void Init(UTalvornGameInstance* GameInstance);

    /// The empty text for a table or row that does not exist.
    FText GetText(FName Table, FName RowName) const;

    /// The content folder whose data tables make up the database.
    FString TextDatabasePath;

private:
    TWeakObjectPtr<UTalvornGameInstance> OwningGameInstance;
    std::map<FName, TObjectPtr<UDataTable>> mTextTableMap;
};
