/*
 * Turns a list of reward items into widgets and reports the confirming tap. The data may come
 * before or after construction, and whichever comes second fills the rewards.
 */
#include "UI/Frontend/Popups/ModMaterialPopup.h"

#include "Catalogue/ItemData.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Services/UIAssetManager.h"

void UModMaterialPopup::SetData(UModMaterialPopupData* data) {
    mData = data;
    if (mData && IsLive()) FillOutRewards();
}

void UModMaterialPopup::NativeConstruct() {
    Super::NativeConstruct();
    if (mData) FillOutRewards();
    PostAddedToViewport();
}

void UModMaterialPopup::FillOutRewards() {
    std::vector<TObjectPtr<UItemBase>> Rewards;
    for (UItemData* Item : mData->RewardItems) {
        // An item that yields no widget is left out, so the row can be shorter than RewardItems.
        if (UItemBase* Widget = GetUIAssetManager()->CreateRewardItemWidget(Item, this)) Rewards.emplace_back(Widget);
    }
    SetRewards(Rewards);
}

void UModMaterialPopup::OnConfirmed() {
    mOnConfirmed.ExecuteIfBound();
    CloseMenu();
}

REFLECT(UModMaterialPopupData) {
    FIELDS(RewardItems);
}

REFLECT(UModMaterialPopup) {
    FIELDS(mData);
    FUNCTIONS(SetData, OnConfirmed);
}
