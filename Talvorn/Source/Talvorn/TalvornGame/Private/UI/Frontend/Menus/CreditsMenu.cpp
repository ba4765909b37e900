/*
 * Joins the rows of a credits table into one text, beginning with table 0 when the menu is
 * constructed.
 */
#include "UI/Frontend/Menus/CreditsMenu.h"

#include "Core/Containers.h"
#include "Object/DataTable.h"

REFLECT(FCreditsTableRow) {
    FIELDS(Division, Title, FullName);
}

REFLECT(UCreditsMenu) {
    FIELDS(CreditsTables);
    FUNCTIONS(GatherCreditsText);
}

void UCreditsMenu::NativeConstruct() {
    Super::NativeConstruct();
    GatherCreditsText(0);
}

// A table that is missing or fails to load gives an empty text. Empty cells add no line break
// either, so rows with just a FullName list their names line by line under the last title.
void UCreditsMenu::GatherCreditsText(int32 tableIndex) {
    const TAssetPtr<UDataTable>* Reference = FindAt(CreditsTables, tableIndex);
    const UDataTable* Table = Reference ? Reference->LoadSynchronous() : nullptr;
    FString Credits;
    const auto Append = [&Credits](const char* Breaks, const FString& Line) {
        if (!Line.empty()) Credits += Breaks + Line;
    };
    for (const FName Name : Table ? Table->GetRowNames() : std::vector<FName>()) {
        const auto* Row = Table->FindRow<FCreditsTableRow>(Name);
        if (!Row) continue;
        Append("\n\n", Row->Division);
        Append("\n\n", Row->Title);
        Append("\n", Row->FullName);
    }
    SetCreditsText(FText::FromString(Credits));
}
