/*
 * Gives items a shared click path and fills them only when data is present. A click with no
 * callback bound plays no sound, but the tutorial is still notified.
 */
#include "UI/Frontend/Components/ItemBase.h"

#include "Catalogue/ItemData.h"
#include "UI/Button.h"

void UItemBase::NativeConstruct() {
    Super::NativeConstruct();
    if (mBtn) mBtn->OnClicked.Add(this, &UItemBase::OnClick);
    if (GetData()) FillOut();
}

void UItemBase::Refresh() {
    if (IsLive() && GetData()) FillOut();
}

void UItemBase::OnClick() {
    if (OnItemClickedCallback.IsBound()) {
        PlayUISound(OnClickSound);
        OnItemClickedCallback.ExecuteIfBound(this);
    }
    HandleTutorialNotify();
}

REFLECT(UItemBase) {
    FIELDS(OnClickSound, mBtn, OnItemClickedCallback);
    FUNCTIONS(OnClick, SetData, GetData);
}
