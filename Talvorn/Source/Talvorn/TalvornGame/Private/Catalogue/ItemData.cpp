/*
 * Registers the fields of the item, card and container classes for reflection and gives some of
 * them a display text. Shards and gear show the name of their character, which comes from the
 * character library of the running game. Currency packs, chests and special offers show a title
 * from their data asset. If a link on either path is missing, the text is empty.
 */
#include "Catalogue/ItemData.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Store/StoreItemData.h"
#include "UI/Frontend/Components/ItemDataAssets.h"

REFLECT(UItemData) {
    FIELDS(Name, UniqueKey, NextAvailablePurchaseTime, StoreItemData);
}

REFLECT(UCharacterShardData) {
    FIELDS(CharacterName, BaseCharacterName, CharacterTier, Quantity, bShowInventoryAmt, CurInventoryAmt,
           ShardAmtToNextStar);
}

REFLECT(UCurrencyCardData) {
    FIELDS(CurrencyInfo);
}

REFLECT(FCurrencyPackReward) {
    FIELDS(CurrencyType, Amount, bUseSpecialPromotionAmount, SpecialPromotionAmount);
}

REFLECT(UCurrencyPackData) {
    FIELDS(CurrencyReward, ItemSize, DataAssetRef);
}

REFLECT(UTimeBasedCurrencyPackData) {
    FIELDS(TotalDurationInDays, TimeRemaining);
}

REFLECT(UXPCardData) {
    FIELDS(CharacterClass, AmountType, XPAmount, bShowQuantity, Quantity);
}

REFLECT(UPlayerXPCardData) {
    FIELDS(Amount);
}

REFLECT(UGearCardData) {
    FIELDS(GUID, Rarity, SlotType, CharacterName, Level, Points, bNew, coreEffects, randomEffects, DataAssetRef);
}

REFLECT(UChestData) {
    FIELDS(DataAssetRef, LootTableName);
}

REFLECT(USpecialOfferData) {
    FIELDS(DataAssetRef, LootTableName, ExpirationTime);
}

REFLECT(UXPConsumableContainerData) {
    FIELDS(cardData, IsSelected);
}

REFLECT(UGearRosterContainerData) {
    FIELDS(cardData, IsSelected, ShowEffects);
}

namespace {

FText CharacterNameOf(FName Character) {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    // The checks run from left to right, so the library is looked at only once the game is known
    // to exist.
    if (Character.IsNone() || !Game || !Game->m_CharacterLibrary) return {};
    return Game->m_CharacterLibrary->GetCharacterDisplayName(Character);
}

// Title is a pointer to a member, which lets asset classes with differently named titles share
// this code. The load is synchronous, so the caller waits if the asset isn't in memory yet.
template <typename FAsset>
FText TitleOf(const TAssetPtr<FAsset>& Ref, FText FAsset::*Title) {
    const FAsset* Asset = Ref.LoadSynchronous();
    return Asset ? Asset->*Title : FText();
}

}  // namespace

FText UCharacterShardData::GetDisplayText() const {
    return CharacterNameOf(CharacterName);
}

FText UCurrencyPackData::GetDisplayText() const {
    return TitleOf(DataAssetRef, &UCurrencyPackDataAsset::TitleLine1);
}

FText UGearCardData::GetDisplayText() const {
    return CharacterNameOf(CharacterName);
}

FText UChestData::GetDisplayText() const {
    return TitleOf(DataAssetRef, &UChestDataAsset::Title);
}

FText USpecialOfferData::GetDisplayText() const {
    return TitleOf(DataAssetRef, &USpecialOfferDataAsset::TitleLine1);
}
