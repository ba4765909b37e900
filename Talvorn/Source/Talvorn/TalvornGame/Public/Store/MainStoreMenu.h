#pragma once

#include "OnlineData/StoreMenuData.h"
#include "UI/Framework/MenuBase.h"

class AStoreLevelScriptActor;
class UCommonButtonWithPriceTag;
class UCommonTabButton;
class UItemBase;
class UMenuButton;
class UPanelWidget;
class UQuorlTextWidget;
class URewardMenuCachedState;
class UTabBar;
class UWidgetSwitcher;
struct FStorePurchaseData;

/// One store's items as tiles under tabs, with the countdown to the daily restock and a paid restock. It starts every
/// purchase of the store: chests and offers have menus of their own, the free chest is claimed at once, and the rest
/// is confirmed in a popup. The main store has four tabs, every other store two.
class UMainStoreMenu : public UMenuBase {
    DECLARE_CLASS(UMainStoreMenu, UMenuBase)
public:
    /// Offers, chests, currency packs (those paid daily, those for real money, those for game currency), shards, gear;
    /// items of any other kind are dropped.
    static void OrderItems(std::vector<TObjectPtr<UItemData>>& Items);

    EStoreType GetStoreType() const;
    void OnRefreshClicked(UMenuButton* button);
    void OnStoreRefreshEvent();
    UCommonTabButton* GetButtonCorrespondingToItemClass(TSubclassOf<UItemData> itemDataClass) const;
    void FillOutItemList(TSubclassOf<UItemData> itemClass);

    SCRIPT_EVENT(SetStoreType, void(EStoreType storeType));

    TObjectPtr<UCommonButtonWithPriceTag> mMainStoreRefreshBtn, mFeatureStoreRefreshBtn;
    TObjectPtr<UTabBar> mMainStoreTabBar, mFeatureStoreTabBar;
    TObjectPtr<UWidgetSwitcher> mPanelSwitcher;
    TObjectPtr<UWidget> mGeneralItemPanel, mRestockableItemPanel;
    TObjectPtr<UPanelWidget> mGeneralItemBox, mRestockableItemBox;
    TObjectPtr<UQuorlTextWidget> mRestockTimerTxt;
    TSubclassOf<UUserWidget> StoreItemContainerBluePrint;
    TSubclassOf<UItemBase> CharacterShardStoreItemBluePrint, GearStoreItemBluePrint;
    FStoreMenuData mStoreMenuData;
    /// With {0} for the time left.
    FText mRestockInTxt;
    TObjectPtr<URewardMenuCachedState> mTempRewardCachedState;
    TObjectPtr<UCommonTabButton> mSpecialOffersBtn, mChestsBtn, mCurrencyBtn, mCharacterShardsBtn;
    TObjectPtr<UCommonTabButton> mFeatureStoreShardBtn, mFeatureStoreGearBtn;
    float mPaddingBetweenObjects = 0;
    TObjectPtr<AStoreLevelScriptActor> mStoreLevelScriptActor;

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    void OnTutorialStateChanged(EMenuType TargetMenu) override;
    void OnFadeInComplete() override {}
    void PostAddedToViewport() override;
    void LoadMenuData() override;
    void OnRefreshOnlineDataComplete() override;

private:
    struct FTab {
        const char* WidgetName;
        TObjectPtr<UCommonTabButton> UMainStoreMenu::*Member;
        TSubclassOf<UItemData> Kind;
    };
    static std::span<const FTab> GetTabs(EStoreType Store);

    UMainStoreMenuCachedState& GetState() const;
    UTabBar* GetTabBar() const;
    void BindTabs();
    void OnItemClicked(UItemBase* Tile);
    void ConfirmPurchase(UItemData& Item);
    void BeginPurchase(UItemData* Item);
    void OnPurchaseComplete(bool bSuccess, const FStorePurchaseData& Purchase);
    void ClaimFreeChest(UItemData& Chest);
    void OnFreeChestClaimed(bool bSuccess, const FStorePurchaseData& Purchase);
    void OnRestockComplete(bool bSuccess, UPrice* NextPrice, int32 RestocksRemaining);

    FDelegateHandle StoreRefreshHandle;
};
