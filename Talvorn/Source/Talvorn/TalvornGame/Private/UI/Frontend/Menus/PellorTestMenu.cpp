/*
 * Fills a scroll box with numbered drag items when constructed and, separately, loads the
 * collection data, which it keeps only if the load succeeds.
 */
#include "UI/Frontend/Menus/PellorTestMenu.h"

#include "App/TalvornGameInstance.h"
#include "OnlineData/CollectionMenuData.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Frontend/Components/DragAndDrop.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"

REFLECT(UPellorTestMenu) {
    FIELDS(mTestDragItemBlueprintAssetPtr, mItemBox, mDScrollBox, mCollectionMenuData);
}

void UPellorTestMenu::LoadMenuData() {
    UOnlineGameData* Data = GetOnlineGameData();
    // Failure is reported at once here, since no callback would come to do it.
    if (!Data) return OnMenuDataReady(false);
    Data->GetCollectionMenuData({this, [this](bool bSuccess, UCollectionMenuData* Collection) {
                                     if (bSuccess) mCollectionMenuData = Collection;
                                     OnMenuDataReady(bSuccess);
                                 }});
}

void UPellorTestMenu::NativeConstruct() {
    Super::NativeConstruct();
    const TSubclassOf<UTestDragItem> ItemClass = mTestDragItemBlueprintAssetPtr.LoadSynchronous();
    // Without an item class or a scroll box the items are skipped, but the menu still finishes its
    // setup below.
    if (ItemClass && mDScrollBox) {
        for (int32 Index = 0; Index < NumTestItems; ++Index) {
            auto* Item = CreateWidget<UTestDragItem>(GetTalvornGameInstance(), ItemClass);
            mDScrollBox->AttachItem(Item);
            // Labels run from 0 to NumTestItems - 1, in the order the items were attached.
            if (Item->mTxt) Item->mTxt->SetText(FText::FromString(std::to_string(Index)));
        }
    }
    PostAddedToViewport();
}
