#pragma once

#include "Catalogue/ItemData.h"
#include "Object/Assets.h"
#include "UI/Framework/MenuBase.h"

class AStoreLevelScriptActor;
class UCommonButtonWithPriceTag;
class UDragPad;
class UMenuButton;
class UPanelWidget;
class UPrice;
class UQuorlTextWidget;
class URewardMenuCachedState;
struct FStorePurchaseData;

class UChestPurchaseCachedState : public UMenuCachedState {
    DECLARE_CLASS(UChestPurchaseCachedState, UMenuCachedState)
public:
    TObjectPtr<UChestData> ChestData;
};

class USpecialOfferPurchaseCachedState : public UMenuCachedState {
    DECLARE_CLASS(USpecialOfferPurchaseCachedState, UMenuCachedState)
public:
    TObjectPtr<USpecialOfferData> SpecialOfferData;
};

/// What the chest and offer menus share: the chest that comes into the store's scene and can be turned, and the
/// hand-over to the reward menu, which opens it. Until the chest has arrived the menu takes no touches.
class UStoreScenePurchaseMenu : public UMenuBase {
    DECLARE_CLASS(UStoreScenePurchaseMenu, UMenuBase)
public:
    void OnChestIntroComplete();
    void OnAnimateSidePanelOffScreenComplete() {}

    SCRIPT_EVENT(AnimateSidePanelOffScreen, void());

    TObjectPtr<UDragPad> mDragPad;
    TObjectPtr<UWidget> mSkipChestOpeningBtn;
    TObjectPtr<URewardMenuCachedState> mTempRewardCachedState;
    TObjectPtr<AStoreLevelScriptActor> StoreLevelScriptActor;

protected:
    void BeginBuildOff() override;

    /// Brings the chest of a chest or an offer into the scene; the gate stays closed until it has arrived.
    void StageChest(UItemData* Item, const char* IntroGate);
    void ListenToDragPad();
    /// Whether the player can pay, or else the popup that says so. A real-money price always can.
    bool CheckAffordable(UPrice* Price);
    void ShowPurchaseFailed(const FStorePurchaseData& Purchase);
    /// Goes back once the menu is up, since a menu cannot leave while it is being built.
    void LeaveWithNothingToSell();
    /// Opens the reward menu for the chest, which stays in the scene for it.
    void HandOver(bool bPushHistory);

    bool bCleanUpStoreSceneOnExit = true;

private:
    const char* m_IntroGate = nullptr;
};

/// One chest of the main store: it comes into the scene and turns on a drag, and two buttons buy one or a bulk lot.
class UChestPurchaseMenu : public UStoreScenePurchaseMenu {
    DECLARE_CLASS(UChestPurchaseMenu, UStoreScenePurchaseMenu)
public:
    void OnPurchaseSingleClick(UMenuButton* /*btn*/) { OnPurchaseClickInternal(false); }
    void OnPurchaseMultipleClick(UMenuButton* /*btn*/) { OnPurchaseClickInternal(true); }
    void OnPurchaseClickInternal(bool bPurchasedInBulk);
    void AddPossibleItemsCategory(UWidget* categoryTextList);

    TObjectPtr<UQuorlTextWidget> mNameTxt, mDescTxt;
    TObjectPtr<UCommonButtonWithPriceTag> mPurchaseSingleBtn, mPurchaseMultipleBtn;
    TObjectPtr<UPanelWidget> mPossibleItemBox;
    TObjectPtr<UQuorlTextWidget> mBulkPurchaseDesc;
    TObjectPtr<UWidget> mBulkPurchaseDescContainer;
    TAssetSubclassOf<UUserWidget> mCategoryWidgetBlueprintAssetPtr;
    TObjectPtr<UChestData> mChestData;

protected:
    void NativeConstruct() override;
    void InitMenu(EMenuType Type, UMenuCachedState* State) override { Super::InitMenu(Type, State); }
    void OnTutorialStateChanged(EMenuType TargetMenu) override;

private:
    UPrice* GetPrice(bool bPurchasedInBulk) const;
    /// What the chest's loot table may give, one tile each.
    void ShowPossibleItems();
    void Confirm(bool bPurchasedInBulk);
    void OnPurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase, bool bPurchasedInBulk);
};
