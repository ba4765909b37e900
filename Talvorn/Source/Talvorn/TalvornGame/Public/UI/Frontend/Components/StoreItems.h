#pragma once

#include "Store/StoreItemData.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/ItemDataAssets.h"

class UCanvasPanel;
class UCharacterShardData;
class UChestData;
class UCommonButton;
class UCommonButtonWithPriceTag;
class UCurrencyCardData;
class UCurrencyIcon;
class UCurrencyRewardTag;
class UGearCard;
class UGearCardData;
class UImage;
class UNotificationIcon;
class UPanelWidget;
class UPriceTag;
class UQuorlTextWidget;
class USpecialOfferData;
class UWidgetSwitcher;

// The tiles of the store. They only show: a tap goes to the tile's price or details button, whose callback is the
// item's click, and the owning menu buys. A part whose data or asset is missing is left as it was.

/// A chest shown by its picture and name alone.
class UBoosterPack : public UItemBase {
    DECLARE_CLASS(UBoosterPack, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

protected:
    void FillOut() override;

    TObjectPtr<UChestData> mData;
    TObjectPtr<UImage> mImage;
    TObjectPtr<UQuorlTextWidget> mNameText;
};

/// A chest for sale. A free one counts down to the end of its cooldown, on the server's clock.
class UChest : public UItemBase {
    DECLARE_CLASS(UChest, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    virtual void OnChestClick();
    /// Enables the tile, or disables it while a cooldown runs or the server's time is not known.
    void UpdateState();

    SCRIPT_EVENT(SetSize, void(EChestSize displaySize));

protected:
    void NativeConstruct() override;
    void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
    bool CanTick() const override { return true; }
    void FillOut() override;
    bool HasCooldown() const;
    void ShowCountdown(FTimespan Remaining);

    TObjectPtr<UChestData> mData;
    TObjectPtr<UImage> mImage;
    TObjectPtr<UQuorlTextWidget> mNameTxt;
    TObjectPtr<UQuorlTextWidget> mDescTxt;
    TObjectPtr<UCommonButton> mDetailsBtn;
    TObjectPtr<UNotificationIcon> mNotificationIcon;
    FText mDetailsTxt;
    FText mFreeTxt;
    /// With {0} for the time left.
    FText mFreeInTxt;

private:
    bool m_bCountingDown = false;
    /// Disabled because the server's time was not known.
    bool m_bAwaitingClock = false;
};

/// A currency reward, with its amount unless that is -1.
class UCurrencyCard : public UItemBase {
    DECLARE_CLASS(UCurrencyCard, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

protected:
    void NativeConstruct() override;
    void FillOut() override;

    TObjectPtr<UCurrencyCardData> mData;
    TObjectPtr<UCurrencyIcon> mCurrencyIcon;
    TObjectPtr<UQuorlTextWidget> mCurrencyAmtTxt;
};

/// The corner ribbon of a tile: a bonus, a discount or the best deal.
class UStoreBadge : public UUserWidget {
    DECLARE_CLASS(UStoreBadge, UUserWidget)
public:
    void SetBadge(EStoreBadgeType type, int32 value);

protected:
    TObjectPtr<UWidgetSwitcher> mSwitcher;
    TObjectPtr<UQuorlTextWidget> mBonusTxt;
    TObjectPtr<UQuorlTextWidget> mDiscountTxt;
    /// With {0} for the value.
    FText mBonusFormatTxt;
    FText mDiscountFormatTxt;
};

/// A pack of currency for sale, with its bonus, its call-out, and for a daily pack the days that it still pays.
class UCurrencyPack : public UItemBase {
    DECLARE_CLASS(UCurrencyPack, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    void OnCurrencyPackClick();

    SCRIPT_EVENT(SetPackSize, void(EStoreItemSize itemSize));
    SCRIPT_EVENT(UpdateVisualState, void(bool bCurrentlyOnCoolDownTimer));

protected:
    void NativeConstruct() override;
    void FillOut() override;
    void FillOutBonus(const FCurrencyPackReward& Reward);

    TObjectPtr<UImage> mImage;
    TObjectPtr<UQuorlTextWidget> mTitleLine1;
    TObjectPtr<UQuorlTextWidget> mTitleLine2;
    TObjectPtr<UWidget> mStrikeoutContainer;
    TObjectPtr<UQuorlTextWidget> mStrikeoutRewardAmt;
    TObjectPtr<UCurrencyRewardTag> mCurrencyRewardTag;
    TObjectPtr<UCommonButtonWithPriceTag> mPriceTagBtn;
    TObjectPtr<UCommonButton> mTimedCurrencyActiveBtn;
    TObjectPtr<UStoreBadge> mStoreBadge;
    /// With {0} for the days left.
    FText mActiveCoolDownText;
    FText mBestDealTxt;
    FText mMostPopularTxt;
    TObjectPtr<UWidget> mCalloutContainer;
    TObjectPtr<UQuorlTextWidget> mCalloutTxt;
    TObjectPtr<UCurrencyPackData> mData;
};

/// The base of the tiles whose stock the store can change while they are shown.
class UStockedStoreItem : public UItemBase {
    DECLARE_CLASS(UStockedStoreItem, UItemBase)
public:
    /// Takes the new data when it is this tile's item.
    void OnStoreInventoryNumChanged(UItemData* updatedItemData);

    SCRIPT_EVENT(SetStoreInventoryNumVisual, void(int32 curStoreInventory, int32 maxStoreInventory));

protected:
    void NativeConstruct() override;
    void NativeDestruct() override;
    void ShowStock(const UItemData& Item);

    TObjectPtr<UQuorlTextWidget> mTitleLine1;
    TObjectPtr<UQuorlTextWidget> mTitleLine2;
    TObjectPtr<UCommonButtonWithPriceTag> mPriceTagBtn;
    TObjectPtr<UQuorlTextWidget> mInventoryStatusTxt;

private:
    FDelegateHandle m_InventoryHandle;
};

/// A piece of gear for sale.
class UGearStoreItem : public UStockedStoreItem {
    DECLARE_CLASS(UGearStoreItem, UStockedStoreItem)
public:
    /// Keeps gear only.
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    void OnGearStoreItemClick();

protected:
    void NativeConstruct() override;
    void FillOut() override;

    TObjectPtr<UGearCard> mGearCard;
    TObjectPtr<UGearCardData> mData;
};

/// A character's shards for sale.
class UCharacterShardStoreItem : public UStockedStoreItem {
    DECLARE_CLASS(UCharacterShardStoreItem, UStockedStoreItem)
public:
    /// Keeps shards only.
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    void OnStoreItemClick();

protected:
    void NativeConstruct() override;
    void FillOut() override;

    TObjectPtr<UImage> mBigShardImg;
    TObjectPtr<UImage> mSmallShardImg;
    TObjectPtr<UQuorlTextWidget> mAmtTxt;
    TObjectPtr<UCharacterShardData> mData;
};

/// A special offer, enabled while it is in stock.
class USpecialOfferCard : public UItemBase {
    DECLARE_CLASS(USpecialOfferCard, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;

    SCRIPT_EVENT(SetHeader, void(FText txt, ESpecialOfferHeaderType headerType));

protected:
    void FillOut() override;

    TObjectPtr<UImage> mImage;
    TObjectPtr<UImage> mRewardImg;
    TObjectPtr<UQuorlTextWidget> mTitleLine1;
    TObjectPtr<UQuorlTextWidget> mTitleLine2;
    TObjectPtr<UPriceTag> mPriceTag;
    TObjectPtr<UPanelWidget> mInventoryContainer;
    TObjectPtr<UQuorlTextWidget> mInventoryNumberTxt;
    TObjectPtr<USpecialOfferData> mData;
};

/// Any store item, in the widget of its kind, above a purchase button.
class UStoreItemContainer : public UItemBase {
    DECLARE_CLASS(UStoreItemContainer, UItemBase)
public:
    void SetData(UItemData* Data) override;
    UItemData* GetData() const override;
    void OnStoreItemClick();
    UItemBase* GetItem() const { return mItem; }

    TDelegate<void(UStoreItemContainer*)> OnPurchaseClickedCallback;

protected:
    void NativeConstruct() override;
    void FillOut() override;

    TObjectPtr<UItemData> mData;
    TObjectPtr<UCanvasPanel> mCardContainer;
    TObjectPtr<UCommonButtonWithPriceTag> mPurchaseBtn;
    TObjectPtr<UItemBase> mItem;
};
