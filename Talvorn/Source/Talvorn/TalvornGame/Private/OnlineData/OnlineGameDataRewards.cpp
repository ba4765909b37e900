/*
 * Turns rewards into the item cards that menus show. The public list builders either expand one
 * reward, into its guaranteed or its possible rewards, or walk a named loot table and do that for
 * each entry. Both ways end in CreateRewardCards, which maps the resolved rewards through
 * CreateRewardItemData, where the reward's class decides the kind of card. A reward of a class not
 * handled there yields null, so the lists can hold null entries.
 */
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/LootTableLibrary.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/Records/EconomyRecords.h"

namespace {

using FItemCards = UOnlineGameData::FItemCards;

// The card shows the normal amount, since no character is known here whose class could match. A
// plain consumable counts as 1, while one that casts to the multiple kind brings its own quantity.
UItemData* MakeXPCard(const UReward_CharacterXPConsumable& Reward, const UCharacterLibrary& Characters) {
    const auto* Several = Cast<UReward_MultipleCharacterXPConsumables>(&Reward);
    auto* Card = NewObject<UXPCardData>();
    Card->CharacterClass = Reward.Class;
    Card->AmountType = Reward.Amount;
    Card->XPAmount = Characters.GetXPConsumableAmount(Reward.Amount).NormalAmount;
    Card->bShowQuantity = true;
    Card->Quantity = Several ? Several->Quantity : 1;
    return Card;
}

// ListReward picks how each entry is expanded, so offers and campaign rewards share this walk.
// Cards keep the table's order, and an unknown table name gives an empty list.
FItemCards ListLootTable(const UOnlineGameData& Service, FName Name,
                         FItemCards (UOnlineGameData::*ListReward)(UReward*) const) {
    FItemCards Cards;
    if (const FLootTable* Table = Service.GetOwnerGameInstance()->m_LootTableLibrary->FindLootTable(Name)) {
        for (UReward* Reward : Table->Rewards)
            std::ranges::move((Service.*ListReward)(Reward), std::back_inserter(Cards));
    }
    return Cards;
}

}  // namespace

UItemData* UOnlineGameData::CreateRewardItemData(const UReward* Reward) const {
    const UCharacterLibrary& Characters = GetCharacters();
    if (const auto* Currency = Cast<UReward_FixedCurrency>(Reward)) {
        auto* Card = NewObject<UCurrencyCardData>();
        Card->CurrencyInfo = Currency->CurrencyReward;
        return Card;
    }
    if (const auto* Character = Cast<UReward_Character>(Reward)) {
        UCharacterCardData* Card = Characters.GetCharacterCardData(Character->CharacterName, GetPlayerProfile());
        // A missing card is passed on as null, an owned character shows the player's own card, and
        // one not yet owned shows the library's default card.
        return !Card || Card->IsOwned() ? Card : Characters.GetDefaultCharacterCardData(Character->CharacterName);
    }
    if (const auto* Shards = Cast<UReward_FixedShards>(Reward)) {
        return CreateShardCard(Shards->CharacterName, Shards->Amount);
    }
    if (const auto* Gear = Cast<UReward_Gear>(Reward)) {
        return GetOwnerGameInstance()->m_GearLibrary->CreateGearCard(Gear->GearName);
    }
    if (const auto* Consumable = Cast<UReward_CharacterXPConsumable>(Reward))
        return MakeXPCard(*Consumable, Characters);
    if (const auto* AccountXP = Cast<UReward_AccountXP>(Reward)) {
        auto* Card = NewObject<UPlayerXPCardData>();
        Card->Amount = AccountXP->Amount;
        return Card;
    }
    return nullptr;
}

UItemData* UOnlineGameData::CreateShardCard(FName CharacterName, int32 Quantity) const {
    auto* Card = NewObject<UCharacterShardData>();
    Card->CharacterName = CharacterName;
    Card->Quantity = Quantity;
    // The tier comes from the player's card of that character. Without one, the new card keeps the
    // tier it was constructed with.
    if (const UCharacterCardData* Character = GetCharacters().GetCharacterCardData(CharacterName, GetPlayerProfile()))
        Card->CharacterTier = Character->CharacterTier;
    return Card;
}

FItemCards UOnlineGameData::CreateRewardCards(const FResolvedRewards& Rewards) const {
    FItemCards Cards;
    for (const UReward* Reward : Rewards) Cards.push_back(CreateRewardItemData(Reward));
    return Cards;
}

FItemCards UOnlineGameData::CreateRewardDataList(UReward* Reward) const {
    if (!Reward) return {};
    const UTalvornGameInstance& Game = *GetOwnerGameInstance();
    return CreateRewardCards(
        Reward->GetGuaranteedRewards(&GetCharacters(), Game.m_GearLibrary, Game.m_LootTableLibrary));
}

// Lists what the reward can give, where CreateRewardDataList lists what it is sure to give. A null
// reward gives an empty list in both.
FItemCards UOnlineGameData::CreateBattleRewardData(UReward* Reward) const {
    if (!Reward) return {};
    const UTalvornGameInstance& Game = *GetOwnerGameInstance();
    return CreateRewardCards(Reward->GetPossibleRewards(&GetCharacters(), Game.m_GearLibrary, Game.m_LootTableLibrary));
}

FItemCards UOnlineGameData::CreateSpecialOfferData(FName LootTableName) const {
    return ListLootTable(*this, LootTableName, &UOnlineGameData::CreateRewardDataList);
}

FItemCards UOnlineGameData::CreateCampaignRewardData(FName LootTableName) const {
    return ListLootTable(*this, LootTableName, &UOnlineGameData::CreateBattleRewardData);
}
