/*
 * Offers a row of item cards and reports the data of the one clicked, then closes.
 */
#include "UI/Frontend/Popups/ItemSelectPopup.h"

#include "Catalogue/ItemData.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"

void UItemSelectPopup::FillOut() {
    CardBox->ClearChildren();
    for (UItemData* Item : mData) {
        UItemBase* Card = GetUIAssetManager()->CreateItemWidget(Item, this);
        // Items for which no widget can be made are skipped, so there may be fewer cards than
        // entries in mData.
        if (!Card) continue;
        CardBox->AddChild(Card);
        Card->OnItemClickedCallback = {this, &UItemSelectPopup::HandleItemClicked};
    }
}

void UItemSelectPopup::HandleItemClicked(UItemBase* Card) {
    if (mOnItemSelected.IsBound()) mOnItemSelected.Execute(Card ? Card->GetData() : nullptr);
    CloseMenu();
}

REFLECT(UItemSelectPopup) {
    FIELDS(CardBox, mData);
    FUNCTIONS(AddCharacter);
}
