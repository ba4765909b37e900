/*
 * Fills the store's tiles from item data and turns a press on a tile into a press on its price or
 * details button. SetData casts the item to the tile's own data type, keeps it in mData and calls
 * Refresh; FillOut then writes texts, images, price and stock, and reads mData unchecked, so it
 * needs data to be set. In NativeConstruct the tiles with a face button route it to the inner
 * button, whose enabled state thus decides for both. Chests also follow the server's clock while
 * they tick, and stocked items listen for inventory changes.
 */
#include "UI/Frontend/Components/StoreItems.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Store/Price.h"
#include "Store/StoreItemLibrary.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/CurrencyRewardTag.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"
#include "World/Visual/Material.h"

#include <fmt/format.h>

namespace {

// Needs a live game instance; code that may run during teardown asks for the pointer and checks it
// instead.
const UTalvornGameInstance& GetGame() {
    return *UTalvornGameInstance::Get();
}

// Null when the item has no store data or no price.
UPrice* GetPrice(const UItemData& Item) {
    return Item.StoreItemData ? Item.StoreItemData->Price.Get() : nullptr;
}

void ShowTexture(UImage* Image, const TAssetPtr<UTexture2D>& Texture) {
    // A missing image widget skips the load altogether, and a texture that fails to load leaves
    // the current brush in place. The load blocks until it is done.
    if (UTexture2D* Loaded = Image ? Texture.LoadSynchronous() : nullptr) Image->SetBrushFromTexture(Loaded);
}

void SetText(UQuorlTextWidget* Widget, const FText& Text) {
    if (Widget) Widget->SetText(Text);
}

/// Hours, minutes and seconds while a whole hour is left, then minutes and seconds.
FText FormatCountdown(FTimespan Remaining) {
    // A moment already past gives a negative span, which is shown as zero.
    const int64 Seconds = std::max<int64>(0, static_cast<int64>(Remaining.GetTotalSeconds()));
    // 3725 seconds become 1:02:05, while 3599 seconds become 59:59. The short form can use Seconds
    // / 60 directly, as it stays below 60 when no whole hour is left.
    const int64 Hours = Seconds / 3600, Minutes = Seconds / 60 % 60, Rest = Seconds % 60;
    return FText::FromString(Hours >= 1 ? fmt::format("{}:{:02}:{:02}", Hours, Minutes, Rest)
                                        : fmt::format("{:02}:{:02}", Seconds / 60, Rest));
}

/// The price button's callback is the tile's click.
void ForwardToItem(UMenuButton* Button, UItemBase* Item) {
    // The qualified name calls the UItemBase version directly, even where a tile overrides
    // OnClick.
    if (Button) Button->OnClickedCallback = {Item, [Item](UMenuButton*) { Item->UItemBase::OnClick(); }};
}

/// The tile's whole face presses the button instead of clicking the item itself.
template <class TTile>
void RouteFace(TTile* Tile, UButton* Face, void (TTile::*Handler)()) {
    if (!Face) return;
    // Removes whatever this tile bound to its face before, then adds the one handler. Callers run
    // this after Super::NativeConstruct, so a binding made there is replaced, and constructing the
    // widget again does not make one press count twice.
    Face->OnClicked.RemoveAll(Tile);
    Face->OnClicked.Add(Tile, Handler);
}

/// A button that is off, as a sold-out tile's price is, takes no press from the face either.
void SimulateClickOf(UMenuButton* Button) {
    if (Button && Button->GetIsEnabled()) Button->SimulateClick();
}

}  // namespace

// ---- Booster pack

void UBoosterPack::SetData(UItemData* Data) {
    // An item of another type casts to null, and the tile then has no data.
    mData = Cast<UChestData>(Data);
    Refresh();
}

UItemData* UBoosterPack::GetData() const {
    return mData;
}

void UBoosterPack::FillOut() {
    const UChestDataAsset* Asset = mData->DataAssetRef.LoadSynchronous();
    // Without the asset the texts and image stay as they were.
    if (!Asset) return;
    SetText(mNameText, Asset->Title);
    ShowTexture(mImage, Asset->Image);
}

// ---- Chest

void UChest::SetData(UItemData* Data) {
    mData = Cast<UChestData>(Data);
    Refresh();
}

UItemData* UChest::GetData() const {
    return mData;
}

void UChest::NativeConstruct() {
    // The details button performs the item's click, and the face in turn presses the details
    // button.
    ForwardToItem(mDetailsBtn, this);
    Super::NativeConstruct();
    RouteFace<UChest>(this, mBtn, &UChest::OnChestClick);
}

void UChest::OnChestClick() {
    SimulateClickOf(mDetailsBtn);
}

void UChest::FillOut() {
    if (const UChestDataAsset* Asset = mData->DataAssetRef.LoadSynchronous()) {
        SetText(mNameTxt, Asset->Title);
        SetText(mDescTxt, Asset->Description);
        SetSize(Asset->DisplaySize);
        ShowTexture(mImage, Asset->Image);
    }
    // Runs even if the asset is missing, because the button's text and enabled state come from the
    // price and the clock.
    UpdateState();
}

bool UChest::HasCooldown() const {
    return mData && mData->StoreItemData && mData->StoreItemData->HasPurchaseCooldown;
}

void UChest::ShowCountdown(FTimespan Remaining) {
    // The countdown is inserted into the localized mFreeInTxt pattern.
    if (mDetailsBtn) mDetailsBtn->SetText(FText::Format(mFreeInTxt, FormatCountdown(Remaining)));
}

// Decides between three states: a plain details button when there is no currency price, a disabled
// tile with a countdown while the clock is unknown or the cooldown runs, and an enabled tile
// otherwise. The two flags it sets tell NativeTick whether to look again.
void UChest::UpdateState() {
    if (!mData) return;
    const auto* Price = Cast<UCurrencyPrice>(GetPrice(*mData));
    // Cleared before the early return, so a wait left from earlier data does not carry over to a
    // chest without a currency price.
    m_bAwaitingClock = false;
    if (!Price) {
        if (mDetailsBtn) mDetailsBtn->SetText(mDetailsTxt);
        return;
    }
    bool bClockValid = false;
    const FDateTime Now = GetOrvexServerTime(&bClockValid);
    // An unknown clock blocks chests without a cooldown too. With the next purchase at 12:00:00
    // and a server time of 11:58:30, the remaining 90 seconds show as 01:30.
    if (!bClockValid || (HasCooldown() && Now < mData->NextAvailablePurchaseTime)) {
        SetIsEnabled(false);
        ShowCountdown(mData->NextAvailablePurchaseTime - Now);
        m_bCountingDown = true;
        // Makes NativeTick watch this chest even if it has no cooldown; without it the tile would
        // stay disabled after the clock arrives.
        m_bAwaitingClock = !bClockValid;
        return;
    }
    SetIsEnabled(true);
    // An amount of zero is what makes a chest free; it changes the button's text and shows the
    // notification icon.
    const bool bFree = Price->Amount == 0;
    if (mDetailsBtn) mDetailsBtn->SetText(bFree ? mFreeTxt : mDetailsTxt);
    if (bFree && mNotificationIcon) mNotificationIcon->SetVisibility(EVisibility::HitTestInvisible);
}

void UChest::NativeTick(const FGeometry& MyGeometry, float InDeltaTime) {
    Super::NativeTick(MyGeometry, InDeltaTime);
    // A chest of any kind that waits for the server's clock is looked at again once the clock is known.
    if (!mData || (!HasCooldown() && !m_bAwaitingClock)) return;
    bool bClockValid = false;
    const FDateTime Now = GetOrvexServerTime(&bClockValid);
    if (!bClockValid) {
        // The clock is unknown and no countdown shows yet, so UpdateState puts a currency-priced
        // chest into its waiting state. That sets m_bCountingDown, and later ticks leave it alone
        // until the clock is known.
        if (!m_bCountingDown) UpdateState();
    } else if (m_bAwaitingClock || (HasCooldown() && Now >= mData->NextAvailablePurchaseTime)) {
        // The flag is cleared before UpdateState, which may set it again when the clock has
        // arrived but the cooldown still runs. Clearing it afterwards would lose that. Once the
        // chest is available the flag stays false, so later ticks do not repeat the update.
        if (std::exchange(m_bCountingDown, false)) UpdateState();
    } else {
        // Reached with a known clock and a running cooldown; the text is rewritten on each tick.
        ShowCountdown(mData->NextAvailablePurchaseTime - Now);
    }
}

// ---- Currency

void UCurrencyCard::SetData(UItemData* Data) {
    mData = Cast<UCurrencyCardData>(Data);
    Refresh();
}

UItemData* UCurrencyCard::GetData() const {
    return mData;
}

void UCurrencyCard::NativeConstruct() {
    Super::NativeConstruct();
}

void UCurrencyCard::FillOut() {
    const auto [Type, Amount] = mData->CurrencyInfo;
    if (mCurrencyAmtTxt) {
        // An amount of -1 stands for a card without a number: the text is hidden and not written.
        mCurrencyAmtTxt->SetVisibility(Amount == -1 ? EVisibility::Hidden : EVisibility::HitTestInvisible);
        if (Amount != -1) mCurrencyAmtTxt->SetTextFromInt(Amount);
    }
    if (mCurrencyIcon) mCurrencyIcon->SetCurrencyType(Type);
}

void UStoreBadge::SetBadge(EStoreBadgeType type, int32 value) {
    // The switcher's children must follow the order of EStoreBadgeType, since the page is picked
    // by the enum's index.
    if (mSwitcher) mSwitcher->SetActiveWidgetIndex(EnumIndex(type));
    if (type == EStoreBadgeType::Bonus) SetText(mBonusTxt, FText::Format(mBonusFormatTxt, value));
    if (type == EStoreBadgeType::Discount) SetText(mDiscountTxt, FText::Format(mDiscountFormatTxt, value));
}

// ---- Currency pack

void UCurrencyPack::SetData(UItemData* Data) {
    mData = Cast<UCurrencyPackData>(Data);
    Refresh();
}

UItemData* UCurrencyPack::GetData() const {
    return mData;
}

void UCurrencyPack::NativeConstruct() {
    // A press on the price tag clicks the item, and a press on the face goes through the price
    // tag.
    ForwardToItem(mPriceTagBtn, this);
    Super::NativeConstruct();
    RouteFace<UCurrencyPack>(this, mBtn, &UCurrencyPack::OnCurrencyPackClick);
}

void UCurrencyPack::OnCurrencyPackClick() {
    SimulateClickOf(mPriceTagBtn);
}

void UCurrencyPack::FillOut() {
    SetPackSize(mData->ItemSize);
    const FCurrencyPackReward& Reward = mData->CurrencyReward;
    // Null for an ordinary pack; for a pack paid out over several days it supplies the duration
    // and the time left.
    const auto* Daily = Cast<UTimeBasedCurrencyPackData>(mData.Get());
    if (const UCurrencyPackDataAsset* Asset = mData->DataAssetRef.LoadSynchronous()) {
        SetText(mTitleLine1, Asset->TitleLine1);
        if (mTitleLine2) {
            const bool bEmpty = Asset->TitleLine2.IsEmpty();
            // Collapsed rather than hidden, so an empty second line takes up no room.
            mTitleLine2->SetVisibility(bEmpty ? EVisibility::Collapsed : EVisibility::HitTestInvisible);
            if (!bEmpty) {
                // A daily pack's line is a pattern filled with the amount per day and the number
                // of days; other packs show the text unchanged.
                mTitleLine2->SetText(
                    Daily ? FText::Format(
                                Asset->TitleLine2,
                                FFormatNamedArguments{{"AMT", Reward.Amount}, {"NUM_DAYS", Daily->TotalDurationInDays}})
                          : Asset->TitleLine2);
            }
        }
        ShowTexture(mImage, Asset->PackImg);
        if (mCalloutContainer) {
            mCalloutContainer->SetVisibility(Asset->Callout == ECurrencyPackCalloutType::None
                                                 ? EVisibility::Collapsed
                                                 : EVisibility::HitTestInvisible);
        }
        if (Asset->Callout != ECurrencyPackCalloutType::None) {
            SetText(mCalloutTxt,
                    Asset->Callout == ECurrencyPackCalloutType::MostPopular ? mMostPopularTxt : mBestDealTxt);
        }
    }

    // A daily pack shows its total: 100 a day for 30 days appears as 3000.
    const int32 Shown = Daily ? Reward.Amount * Daily->TotalDurationInDays : Reward.Amount;
    // Cut down to whole days: 36 hours left count as 1 day, and 23 hours as 0, which no longer
    // shows the pack as active.
    const int32 DaysLeft = Daily ? static_cast<int32>(Daily->TimeRemaining.GetTotalDays()) : 0;
    const bool bActive = DaysLeft >= 1;
    if (bActive && mTimedCurrencyActiveBtn)
        mTimedCurrencyActiveBtn->SetText(FText::Format(mActiveCoolDownText, DaysLeft));
    UpdateVisualState(bActive);

    FillOutBonus(Reward);
    if (mCurrencyRewardTag) mCurrencyRewardTag->SetData({Reward.CurrencyType, Shown});
    if (mPriceTagBtn) mPriceTagBtn->SetPriceTagData(GetPrice(*mData));
}

void UCurrencyPack::FillOutBonus(const FCurrencyPackReward& Reward) {
    // The bonus is a share of the pack without it; a pack that is all bonus has no such share.
    const int32 Base = Reward.Amount - Reward.SpecialPromotionAmount;
    // The check on Base also keeps the division below from dividing by zero.
    const bool bShown = Reward.bUseSpecialPromotionAmount && Base > 0;
    // Set in both cases, so a badge and a struck-out amount from earlier data disappear when the
    // new pack has no bonus.
    const EVisibility Visibility = bShown ? EVisibility::HitTestInvisible : EVisibility::Hidden;
    if (mStoreBadge) mStoreBadge->SetVisibility(Visibility);
    if (mStrikeoutContainer) mStrikeoutContainer->SetVisibility(Visibility);
    if (!bShown) return;
    // A pack of 1200 with 200 of it bonus has a base of 1000 and shows 20 percent. The division is
    // done in double, since integers would give 0 for a bonus smaller than the base; the result is
    // cut, so 100 on 300 shows 33.
    const auto Percent = static_cast<int32>(static_cast<double>(Reward.SpecialPromotionAmount) / Base * 100);
    if (mStoreBadge) mStoreBadge->SetBadge(EStoreBadgeType::Bonus, Percent);
    if (mStrikeoutRewardAmt) mStrikeoutRewardAmt->SetTextFromInt(Base);
}

// ---- Gear and shards

void UStockedStoreItem::NativeConstruct() {
    ForwardToItem(mPriceTagBtn, this);
    if (UStoreItemLibrary* Store = GetGame().m_StoreItemLibrary) {
        // The old subscription goes first, so a widget constructed again still gets each change
        // once.
        Store->OnStoreInventoryNumChanged.Remove(m_InventoryHandle);
        m_InventoryHandle = Store->OnStoreInventoryNumChanged.Add(this, &UStockedStoreItem::OnStoreInventoryNumChanged);
    }
    Super::NativeConstruct();
}

void UStockedStoreItem::NativeDestruct() {
    Super::NativeDestruct();
    // The game may already be gone when widgets are torn down, so the instance is checked here
    // rather than taken through GetGame.
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    if (UStoreItemLibrary* Store = Game ? Game->m_StoreItemLibrary.Get() : nullptr) {
        // The handle is reset along with the removal, which leaves no stale one for a later
        // NativeConstruct to remove.
        Store->OnStoreInventoryNumChanged.Remove(std::exchange(m_InventoryHandle, {}));
    }
}

void UStockedStoreItem::OnStoreInventoryNumChanged(UItemData* updatedItemData) {
    const UItemData* Current = GetData();
    // The store announces changes to any item, so the unique key picks out this tile's own.
    // SetData then stores the updated object and refreshes the whole tile, not just the count.
    if (updatedItemData && Current && updatedItemData->UniqueKey == Current->UniqueKey) SetData(updatedItemData);
}

void UStockedStoreItem::ShowStock(const UItemData& Item) {
    if (mPriceTagBtn) mPriceTagBtn->SetPriceTagData(GetPrice(Item));
    // An item without store data leaves the stock display as it is, though its price tag has been
    // given a null price.
    if (const UStoreItemData* Store = Item.StoreItemData) {
        SetStoreInventoryNumVisual(Store->StoreInventoryNum, Store->MaxStoreInventoryNum);
    }
}

void UGearStoreItem::SetData(UItemData* Data) {
    mData = Cast<UGearCardData>(Data);
    Refresh();
}

UItemData* UGearStoreItem::GetData() const {
    return mData;
}

void UGearStoreItem::NativeConstruct() {
    // The base class wires the price tag that the face will press, and subscribes to the stock
    // changes.
    Super::NativeConstruct();
    RouteFace<UGearStoreItem>(this, mBtn, &UGearStoreItem::OnGearStoreItemClick);
}

void UGearStoreItem::OnGearStoreItemClick() {
    SimulateClickOf(mPriceTagBtn);
}

void UGearStoreItem::FillOut() {
    if (mGearCard) mGearCard->SetData(mData);
    const UUICharacterAssetLegend* Legend = GetGame().GetUIAssetMgr()->GetCharacterAssetLegend(mData->CharacterName);
    // A character without a legend leaves the first title line unchanged.
    if (Legend) SetText(mTitleLine1, Legend->VariantName);
    // The second line is written only for an item that names a character.
    if (!mData->CharacterName.IsNone()) {
        SetText(mTitleLine2, GetGame().m_CharacterLibrary->GetCharacterDisplayName(mData->CharacterName));
    }
    ShowStock(*mData);
}

void UCharacterShardStoreItem::SetData(UItemData* Data) {
    mData = Cast<UCharacterShardData>(Data);
    Refresh();
}

UItemData* UCharacterShardStoreItem::GetData() const {
    return mData;
}

void UCharacterShardStoreItem::NativeConstruct() {
    Super::NativeConstruct();
    RouteFace<UCharacterShardStoreItem>(this, mBtn, &UCharacterShardStoreItem::OnStoreItemClick);
}

void UCharacterShardStoreItem::OnStoreItemClick() {
    SimulateClickOf(mPriceTagBtn);
}

void UCharacterShardStoreItem::FillOut() {
    const UUIAssetManager& Assets = *GetGame().GetUIAssetMgr();
    const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(mData->CharacterName);
    UTexture2D* Head = Legend ? Legend->GetHeadTextureFromMeshType(ECharacterMeshType::Basic, &Assets) : nullptr;
    for (UImage* Image : {mBigShardImg.Get(), mSmallShardImg.Get()}) {
        if (!Image) continue;
        // The border material must be set before GetDynamicMaterial, because the dynamic instance
        // is made from the brush's current material. The other way round, the portrait would go to
        // an instance that the brush then drops.
        Image->SetBrushFromMaterial(Assets.GetCharacterShardBorderMaterial(mData->CharacterTier));
        UMaterialInstanceDynamic* Shard = Image->GetDynamicMaterial();
        // Without a legend or head texture the border is still set, just with no portrait
        // assigned.
        if (Shard && Head) Shard->SetTextureParameterValue("Portrait", Head);
    }
    if (Legend) SetText(mTitleLine1, Legend->VariantName);
    if (!mData->CharacterName.IsNone()) {
        SetText(mTitleLine2, GetGame().m_CharacterLibrary->GetCharacterDisplayName(mData->CharacterName));
    }
    if (mAmtTxt) mAmtTxt->SetTextFromInt(mData->Quantity);
    ShowStock(*mData);
}

// ---- Special offer

void USpecialOfferCard::SetData(UItemData* Data) {
    mData = Cast<USpecialOfferData>(Data);
    Refresh();
}

UItemData* USpecialOfferCard::GetData() const {
    return mData;
}

void USpecialOfferCard::FillOut() {
    if (const USpecialOfferDataAsset* Asset = mData->DataAssetRef.LoadSynchronous()) {
        SetHeader(Asset->HeaderTxt, Asset->HeaderVisual);
        SetText(mTitleLine1, Asset->TitleLine1);
        SetText(mTitleLine2, Asset->TitleLine2);
        ShowTexture(mImage, Asset->Image);
        ShowTexture(mRewardImg, Asset->RewardImage);
    }
    if (mPriceTag) mPriceTag->SetData(GetPrice(*mData));
    const UStoreItemData* Store = mData->StoreItemData;
    // Without store data neither the enabled state nor the counter is touched.
    if (!Store) return;
    // A sold-out offer is disabled as a whole.
    SetIsEnabled(Store->StoreInventoryNum > 0);
    // An offer that can be stocked only once needs no counter; with a maximum of 5 and 3 left, the
    // counter shows 3.
    const bool bCounted = Store->MaxStoreInventoryNum != 1;
    if (mInventoryContainer)
        mInventoryContainer->SetVisibility(bCounted ? EVisibility::HitTestInvisible : EVisibility::Hidden);
    if (bCounted && mInventoryNumberTxt) mInventoryNumberTxt->SetTextFromInt(Store->StoreInventoryNum);
}

// ---- Any item

void UStoreItemContainer::SetData(UItemData* Data) {
    // Kept without a cast, as the container accepts items of any type and leaves the choice of
    // widget to the asset manager.
    mData = Data;
    Refresh();
}

UItemData* UStoreItemContainer::GetData() const {
    return mData;
}

void UStoreItemContainer::NativeConstruct() {
    if (mPurchaseBtn) {
        // The listener is handed this container, not the button, and can read the item from it.
        mPurchaseBtn->OnClickedCallback = {this,
                                           [this](UMenuButton*) { OnPurchaseClickedCallback.ExecuteIfBound(this); }};
    }
    Super::NativeConstruct();
    RouteFace<UStoreItemContainer>(this, mBtn, &UStoreItemContainer::OnStoreItemClick);
}

void UStoreItemContainer::OnStoreItemClick() {
    SimulateClickOf(mPurchaseBtn);
}

void UStoreItemContainer::FillOut() {
    // Other data needs a widget of its own kind.
    if (mItem && mItem->GetData() != mData) {
        // The comparison is by object, so a refresh with the same data keeps the existing child.
        // Clearing mItem is what lets the next step create a new one.
        mItem->RemoveFromParent();
        mItem = nullptr;
    }
    if (!mItem && mCardContainer) {
        mItem = GetGame().GetUIAssetMgr()->CreateItemWidget(mData, this);
        // If no widget could be created, mItem stays null and the next FillOut tries again.
        if (mItem) mCardContainer->AddChild(mItem);
    }
    if (mPurchaseBtn) mPurchaseBtn->SetPriceTagData(GetPrice(*mData));
}

REFLECT(UBoosterPack) {
    FIELDS(mData, mImage, mNameText);
}

REFLECT(UChest) {
    FIELDS(mData, mImage, mNameTxt, mDescTxt, mDetailsBtn, mNotificationIcon, mDetailsTxt, mFreeTxt, mFreeInTxt);
    FUNCTIONS(OnChestClick, UpdateState);
}

REFLECT(UCurrencyCard) {
    FIELDS(mData, mCurrencyIcon, mCurrencyAmtTxt);
}

REFLECT(UStoreBadge) {
    FIELDS(mSwitcher, mBonusTxt, mDiscountTxt, mBonusFormatTxt, mDiscountFormatTxt);
    FUNCTIONS(SetBadge);
}

REFLECT(UCurrencyPack) {
    FIELDS(mImage, mTitleLine1, mTitleLine2, mStrikeoutContainer, mStrikeoutRewardAmt, mCurrencyRewardTag, mPriceTagBtn,
           mTimedCurrencyActiveBtn, mStoreBadge, mActiveCoolDownText, mBestDealTxt, mMostPopularTxt, mCalloutContainer,
           mCalloutTxt, mData);
    FUNCTIONS(OnCurrencyPackClick);
}

REFLECT(UStockedStoreItem) {
    ABSTRACT();
    FIELDS(mTitleLine1, mTitleLine2, mPriceTagBtn, mInventoryStatusTxt);
    FUNCTIONS(OnStoreInventoryNumChanged);
}

REFLECT(UGearStoreItem) {
    FIELDS(mGearCard, mData);
    FUNCTIONS(OnGearStoreItemClick);
}

REFLECT(UCharacterShardStoreItem) {
    FIELDS(mBigShardImg, mSmallShardImg, mAmtTxt, mData);
    FUNCTIONS(OnStoreItemClick);
}

REFLECT(USpecialOfferCard) {
    FIELDS(mImage, mRewardImg, mTitleLine1, mTitleLine2, mPriceTag, mInventoryContainer, mInventoryNumberTxt, mData);
}

REFLECT(UStoreItemContainer) {
    FIELDS(mData, mCardContainer, mPurchaseBtn, mItem, OnPurchaseClickedCallback);
    FUNCTIONS(OnStoreItemClick, GetItem);
}
