/*
 * Checks how rewards and store items from the back end's JSON turn into the cards that menus show.
 * The reward tests convert one item directly, while the store tests first feed a made-up login
 * response to the game and then ask for the menu built from it. Entries that give no card, or that
 * refer to something the store lacks, must drop out without spoiling the rest.
 */
#include "Catalogue/CharacterCardData.h"
#include "DataServiceFixture.h"
#include "OnlineData/StoreMenuData.h"
#include "Profile/PlayerAccountManager.h"
#include "UI/Frontend/Components/PanelData.h"

namespace {

class Cards : public FOnlinePlayerFixture {
protected:
    // Broadcasts the response itself in place of a real login. Members is the inside of the store
    // object without its braces, which the format adds.
    static void LogInWithStore(std::string_view Members) {
        Accounts().OnLoginSucceeded.Broadcast(
            FromJson<FOnLoginResponse>(QuotedJson(fmt::format("{{'StoreResponse': {{{}}}}}", Members))));
    }

    // Null has two meanings here: the service made no card, or it made one of another type. A test
    // that reads a field therefore also checks the type.
    template <class TCard>
    static TCard* CardOf(std::string_view Reward) {
        return Cast<TCard>(Service().CreateRewardItemData(FromJson<TObjectPtr<UReward>>(QuotedJson(Reward))));
    }
};

// The new player owns the first character and not the second, so the same kind of reward gives
// cards that differ in ownership.
TEST_F(Cards, ShowEachKindOfReward) {
    EXPECT_TRUE(CardOf<UCharacterCardData>("{'__type': 'Reward_Character', 'CharacterName': 'Tarnex_A'}")->IsOwned());
    EXPECT_FALSE(CardOf<UCharacterCardData>("{'__type': 'Reward_Character', 'CharacterName': 'Morvath_A'}")->IsOwned());

    const auto* Shards =
        CardOf<UCharacterShardData>("{'__type': 'Reward_FixedShards', 'CharacterName': 'Solenne_A', 'Amount': 3}");
    EXPECT_EQ(Shards->Quantity, 3);
    EXPECT_EQ(Shards->CharacterTier, ECharacterCardTiers::Gold);

    // A consumable without a quantity in its JSON counts as one.
    EXPECT_EQ(CardOf<UXPCardData>("{'__type': 'Reward_CharacterXPConsumable'}")->Quantity, 1);
    EXPECT_EQ(CardOf<UXPCardData>("{'__type': 'Reward_MultipleCharacterXPConsumables', 'Quantity': 5}")->Quantity, 5);
    EXPECT_EQ(CardOf<UItemData>("{'__type': 'Reward_RandomCurrencyRange'}"), nullptr);
    EXPECT_TRUE(Service().CreateSpecialOfferData("NoSuchTable").empty());
}

TEST_F(Cards, TheStoreShowsCooldownsAndLeavesOutWhatHasNoCard) {
    // The records cover a cooldown that still runs, one that has ended, and one for an item that
    // does not declare a cooldown.
    SetProgress(R"({'chestStoreRecords': [{'itemID': 'cooling', 'nextAvailabilityTime': '2999-01-01T00:00:00Z'},
                                          {'itemID': 'cooled', 'nextAvailabilityTime': '2001-01-01T00:00:00Z'},
                                          {'itemID': 'pack', 'nextAvailabilityTime': '2999-01-01T00:00:00Z'}]})");
    LogInWithStore(R"('MainStoreItems': [
        {'__type': 'StoreChestData', 'uniqueKey': 'cooling', 'HasPurchaseCooldown': true},
        {'__type': 'StoreChestData', 'uniqueKey': 'cooled', 'HasPurchaseCooldown': true},
        {'__type': 'StoreCurrencyPackData', 'uniqueKey': 'pack'},
        {'__type': 'StoreGearData'}, {'__type': 'StoreCharacterShardData'}, {'__type': 'StoreItemData'}],
        'TutorialStoreItems': [{'__type': 'StoreCharacterShardData', 'CharacterName': 'Nobody', 'ShardQuantity': 2}])");
    const auto Data = Ask<FStoreMenuData>([](auto Done) { Service().GetMainStoreMenuData(Done, EStoreType::Main); });

    // Six items go in and three come out: the gear, the shards without a character and the plain
    // item give no card.
    ASSERT_EQ(Data.ItemDataArr.size(), 3u);
    EXPECT_EQ(Data.ItemDataArr[0]->NextAvailablePurchaseTime, FDateTime(2999, 1, 1));
    EXPECT_FALSE(Data.ItemDataArr[1]->NextAvailablePurchaseTime.IsSet());
    // The record's time lies in the future, but the pack lacks HasPurchaseCooldown, so the record
    // is ignored.
    EXPECT_FALSE(Data.ItemDataArr[2]->NextAvailablePurchaseTime.IsSet());
    EXPECT_TRUE(Data.ItemDataArr[2]->IsA<UCurrencyPackData>());
    ASSERT_EQ(Data.TutorialItemDataArr.size(), 1u);
    // Shards of an unknown character still get a card, unlike those above that name no character
    // at all.
    EXPECT_EQ(Cast<UCharacterShardData>(Data.TutorialItemDataArr[0])->Quantity, 2);
}

// The offer's UIData leads to no asset, so the title stays empty, but the tile keeps its end time
// and its way into the store.
TEST_F(Cards, TheMainMenuPromotesAnOfferEvenWithoutItsPictures) {
    LogInWithStore(R"('MainStoreItems': [
        {'__type': 'StoreSpecialOfferData', 'EnabledEndTime': '2999-01-01T00:00:00Z', 'UIData': '/Game/Missing'}])");
    const auto Data = Ask<TObjectPtr<UMainMenuData>>([](auto Done) { Service().GetMainMenuData(Done); });

    ASSERT_EQ(Data->PromotionalData->Promotions.size(), 1u);
    const UPromotionalTileData& Tile = *Data->PromotionalData->Promotions[0];
    EXPECT_TRUE(Tile.TitleText.IsEmpty());
    EXPECT_EQ(Tile.ExpirationDateTime, FDateTime(2999, 1, 1));
    // The tile opens the store at its special offers.
    EXPECT_EQ(Cast<UMainStoreMenuCachedState>(Tile.CachedState)->StartingDataClass.Get(),
              USpecialOfferData::StaticClass());
}

TEST_F(Cards, TheDailyLoginShowsThePayoutsOfPacksThatTheStoreKnows) {
    // Of the two payouts one belongs to a pack that is not among the store's items, and the other
    // begins with a null reward. Only the second is shown, using its valid reward.
    LogInWithStore(R"('MainStoreItems': [{'__type': 'StoreMonthlyCardData', 'uniqueKey': 'month', 'NumDaysActive': 30}],
        'TimedCurrencyCardRewards': [
            {'PackItemID': 'withdrawn', 'Rewards': [{'__type': 'Reward_FixedCurrency'}]},
            {'PackItemID': 'month', 'Rewards': [null, {'__type': 'Reward_FixedCurrency'}]}])");
    const auto Data = Ask<FDailyLoginMenuData>([](auto Done) { Service().GetDailyLoginMenuData(Done); });

    ASSERT_EQ(Data.TimeBasedCurrencyPackRewards.size(), 1u);
    EXPECT_EQ(Data.TimeBasedCurrencyPackRewards[0]->CurrencyPackData->TotalDurationInDays, 30);
}

}  // namespace
