#include "Catalogue/ItemData.h"

#include "Effects/CharacterEffectDefinition.h"
#include "Store/StoreItemData.h"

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
