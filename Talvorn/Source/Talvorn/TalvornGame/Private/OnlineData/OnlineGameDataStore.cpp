// The cards of store items, and the menus that show them.

#include "App/TalvornGameInstance.h"
#include "Catalogue/GearLibrary.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/StoreMenuData.h"
#include "Profile/PlayerProfile.h"
#include "Progression/DailyRewardManager.h"
#include "Store/StoreItemLibrary.h"
#include "UI/Frontend/Components/ItemDataAssets.h"
#include "UI/Frontend/Components/PanelData.h"

namespace {

// TCard needs the members CurrencyReward and DataAssetRef. Of the pack's rewards, only the one at
// index 0 reaches the card.
template <class TCard>
TCard* MakePackCard(const UStoreCurrencyPackData& Pack) {
    auto* Card = NewObject<TCard>();
    Card->CurrencyReward = ValueAt(Pack.Rewards, 0);
    Card->DataAssetRef = Pack.UIData;
    return Card;
}

/// Zero when the item can be bought now.
FDateTime GetCooldownEnd(const UStoreItemData& Item, const UPlayerProfile* Profile) {
    if (!Item.HasPurchaseCooldown || !Profile) return {};
    // The records stay in a local because Record points into them until its time has been read.
    const std::vector<FStoreChestRecord> Records = Profile->GetChestStoreRecords();
    const FStoreChestRecord* Record = FindBy(Records, &FStoreChestRecord::itemID, Item.uniqueKey);
    // A time that has been reached no longer counts: with 14:00 on the record, 13:59 returns 14:00
    // and 14:00 returns zero.
    return Record && Record->nextAvailabilityTime > GetOrvexServerTime() ? Record->nextAvailabilityTime : FDateTime();
}

}  // namespace

// Makes only the part of the card that depends on the item's class; CreateStoreItemData adds what
// all store cards share. Null means that there is nothing to show, as for a class not handled
// here, or for gear or shards whose name is None.
UItemData* UOnlineGameData::CreateCardOfKind(const UStoreItemData* Item) const {
    // Monthly cards have to be tried before currency packs. They are packs too, so the pack branch
    // would take them and lose the duration and the time remaining.
    if (const auto* Monthly = Cast<UStoreMonthlyCardData>(Item)) {
        auto* Card = MakePackCard<UTimeBasedCurrencyPackData>(*Monthly);
        Card->TotalDurationInDays = Monthly->NumDaysActive;
        Card->TimeRemaining =
            UDailyRewardManager::GetTimedCurrencyPackTimeRemaining(GetPlayerProfile(), Item->uniqueKey);
        return Card;
    }
    if (const auto* Pack = Cast<UStoreCurrencyPackData>(Item)) return MakePackCard<UCurrencyPackData>(*Pack);
    if (const auto* Chest = Cast<UStoreChestData>(Item)) {
        auto* Card = NewObject<UChestData>();
        Card->DataAssetRef = Chest->UIData;
        Card->LootTableName = Chest->LootTableName;
        return Card;
    }
    if (const auto* Gear = Cast<UStoreGearData>(Item); Gear && !Gear->GearName.IsNone()) {
        return GetOwnerGameInstance()->m_GearLibrary->CreateGearCard(Gear->GearName);
    }
    if (const auto* Shards = Cast<UStoreCharacterShardData>(Item); Shards && !Shards->CharacterName.IsNone()) {
        return CreateShardCard(Shards->CharacterName, Shards->ShardQuantity);
    }
    if (const auto* Offer = Cast<UStoreSpecialOfferData>(Item)) {
        auto* Card = NewObject<USpecialOfferData>();
        Card->DataAssetRef = Offer->UIData;
        Card->LootTableName = Offer->LootTableName;
        Card->ExpirationTime = Offer->EnabledEndTime;
        return Card;
    }
    return nullptr;
}

// Menus go through this method and not through CreateCardOfKind, which leaves the key, the link to
// the item and the cooldown unset. The shared fields are written only once a card exists.
UItemData* UOnlineGameData::CreateStoreItemData(UStoreItemData* Item) const {
    UItemData* Card = CreateCardOfKind(Item);
    if (!Card) return nullptr;
    Card->Name = Item->GetName();
    Card->UniqueKey = Item->uniqueKey;
    Card->StoreItemData = Item;
    Card->NextAvailablePurchaseTime = GetCooldownEnd(*Item, GetPlayerProfile());
    return Card;
}

void UOnlineGameData::GetMainStoreMenuData(TCompletion<const FStoreMenuData&> OnComplete, EStoreType Store) {
    Enqueue([this, OnComplete, Store](UPlayerProfile& Profile) {
        const UStoreItemLibrary& Library = *GetOwnerGameInstance()->m_StoreItemLibrary;
        // One reading of the server time serves both lists, so an offer at the edge of its run is
        // judged alike in each.
        const FDateTime Now = GetOrvexServerTime();
        const auto CardsOf = [&](EStoreType Shown) {
            FItemCards Cards;
            for (UStoreItemData* Item : Library.GetStoreItems(Shown)) {
                // An offer whose days have not come, or are over, is not for sale: the back end would refuse it.
                const auto* Offer = Cast<UStoreSpecialOfferData>(Item);
                if (Offer && !Offer->IsRunning(Now)) continue;
                // Items without a card are left out, so the list can be shorter than the
                // library's.
                if (UItemData* Card = CreateStoreItemData(Item)) Cards.push_back(Card);
            }
            return Cards;
        };
        // The tutorial cards are included whichever store is asked for, while the restock price
        // and count belong to the requested store.
        OnComplete.ExecuteIfBound(true, {.ItemDataArr = CardsOf(Store),
                                         .TutorialItemDataArr = CardsOf(EStoreType::Tutorial),
                                         .RestockPrice = Library.GetRestockPrice(Store),
                                         .RestockTime = UStoreItemLibrary::GetNextDailyRefreshTime(),
                                         .RestocksRemaining = Library.GetRestocksRemaining(Store),
                                         .bIsBronzeChestAvailable = Profile.IsFreeChestAvailable()});
    });
}

// Builds one tile per special offer to display, each opening the main store. Owner becomes the
// outer object of the carousel, the tiles and their cached states, but not of the cards, which are
// only read here to fill the tiles.
UWidgetCarouselData* UOnlineGameData::CreateCarouselData(UObject* Owner) const {
    auto* Carousel = NewObject<UWidgetCarouselData>(Owner);
    for (UStoreItemData* Item : GetOwnerGameInstance()->m_StoreItemLibrary->GetSpecialOffersToDisplay()) {
        auto* State = NewObject<UMainStoreMenuCachedState>(Owner);
        auto* Tile = NewObject<UPromotionalTileData>(Owner);
        Tile->MenuToOpen = EMenuType::EMT_MainStoreMenu;
        Tile->CachedState = State;
        // An item that gives no special offer card still gets its tile, but without a starting
        // class, expiry, title or image.
        if (const auto* Offer = Cast<USpecialOfferData>(CreateStoreItemData(Item))) {
            State->StartingDataClass = USpecialOfferData::StaticClass();
            Tile->ExpirationDateTime = Offer->ExpirationTime;
            // The asset is loaded on the spot because the title and the image are taken from it
            // right here.
            if (const USpecialOfferDataAsset* Look = Offer->DataAssetRef.LoadSynchronous()) {
                Tile->TitleText = Look->PromotionalTileTitle;
                Tile->TextureRef = Look->PromotionalTileImage;
            }
        }
        Carousel->Promotions.push_back(Tile);
    }
    return Carousel;
}

// Flattens the timed pack rewards into one entry per reward card. If a pack pays three rewards and
// one of them has no card, two payouts result, and both point to the same pack card.
std::vector<TObjectPtr<UTimeBasedCurrencyPackRewardAndData>> UOnlineGameData::CreatePackPayouts() const {
    const UTalvornGameInstance& Game = *GetOwnerGameInstance();
    std::vector<TObjectPtr<UTimeBasedCurrencyPackRewardAndData>> Payouts;
    for (const FTimedCurrencyPackRewards& Paid : Game.m_DailyRewardManager->m_timedCurrencyPackRewards) {
        // Packs are looked up in the main store only, and the rewards of one not found there are
        // skipped.
        UStoreItemData* Pack = Game.m_StoreItemLibrary->FindStoreItem(Paid.PackItemID, EStoreType::Main);
        if (!Pack) continue;
        // This is null when the pack's card is not a time-based one, and the payouts then carry
        // the reward without pack data.
        auto* PackCard = Cast<UTimeBasedCurrencyPackData>(CreateStoreItemData(Pack));
        for (UItemData* Reward : CreateRewardCards(Paid.Rewards)) {
            // CreateRewardCards keeps a null entry for a reward without a card.
            if (!Reward) continue;
            auto* Payout = NewObject<UTimeBasedCurrencyPackRewardAndData>();
            Payout->Reward = Reward;
            Payout->CurrencyPackData = PackCard;
            Payouts.push_back(Payout);
        }
    }
    return Payouts;
}
