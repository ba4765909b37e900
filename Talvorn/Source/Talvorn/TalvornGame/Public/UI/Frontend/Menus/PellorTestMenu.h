#pragma once

#include "UI/Framework/MenuBase.h"

class UCollectionMenuData;
class UItemSlot;
class UTestDragItem;

/// For developers: ten numbered items in a draggable scroll box, to try dragging out of a list that scrolls.
class UPellorTestMenu : public UMenuBase {
    DECLARE_CLASS(UPellorTestMenu, UMenuBase)
public:
    static constexpr int32 NumTestItems = 10;

    TAssetSubclassOf<UTestDragItem> mTestDragItemBlueprintAssetPtr;
    TObjectPtr<UItemSlot> mItemBox;
    TObjectPtr<UItemSlot> mDScrollBox;
    TObjectPtr<UCollectionMenuData> mCollectionMenuData;

protected:
    void LoadMenuData() override;
    void NativeConstruct() override;
};
