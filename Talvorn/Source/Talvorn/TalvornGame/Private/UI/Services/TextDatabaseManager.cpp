/*
 * Serves UI text by table and row name: Init loads the tables found under the configured path, and
 * GetText looks rows up in them.
 */
#include "UI/Services/TextDatabaseManager.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "Object/Assets.h"

REFLECT(FTextTableRow) {
    FIELDS(Text);
    // Lets a bare value stand for a row, so "Hi" reads as {"Text": "Hi"}.
    SHORTHAND([](const FJsonValue& Value) -> FJsonValue { return FJsonObject{{"Text", Value}}; });
}

REFLECT(UTextDatabaseManager) {
    CONFIG("UI");
    FIELDS(OwningGameInstance, TextDatabasePath, mTextTableMap);
    FUNCTIONS(GetText);
}

void UTextDatabaseManager::Init(UTalvornGameInstance* GameInstance) {
    OwningGameInstance = GameInstance;
    for (const FString& Path : ListAssets(TextDatabasePath)) {
        // Tables with the same asset name replace one another; the last one listed stays.
        if (UDataTable* Table = LoadAsset<UDataTable>(Path)) mTextTableMap[Table->GetFName()] = Table;
    }
}

FText UTextDatabaseManager::GetText(FName Table, FName RowName) const {
    const TObjectPtr<UDataTable>* Found = FindValue(mTextTableMap, Table);
    const FTextTableRow* Row = Found && !RowName.IsNone() ? (*Found)->FindRow<FTextTableRow>(RowName) : nullptr;
    return Row ? Row->Text : FText::GetEmpty();
}
