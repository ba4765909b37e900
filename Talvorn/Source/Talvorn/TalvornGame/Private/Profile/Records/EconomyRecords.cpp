/*
 * Lists for reflection the fields of the currency, loot, daily bonus, energy, store and promotion
 * records, without any logic of its own.
 */
#include "Profile/Records/EconomyRecords.h"

#include "Catalogue/Rewards.h"
#include "Store/Price.h"

REFLECT(FCurrencyAmount) {
    FIELDS(CurrencyType, Amount);
}

REFLECT(FLootTable) {
    // Loot tables are converted from the data part of their record, so their fields stand here
    // directly, with no wrapping struct.
    FIELDS(Rewards, uniqueKey);
}

REFLECT(FDailyBonusCalendar) {
    FIELDS(uniqueKey, CalendarEntryRewards);
}

REFLECT(FEnergyManagerData) {
    FIELDS(AccountChargeRate, MaxEnergyPerAccountLevel, RefillCosts);
}

REFLECT(FBasicStoreShardData) {
    FIELDS(Stock, ShardCountPerStock, RestockCosts);
}

REFLECT(FMainStoreShardData) {
    FIELDS(PossibleStockArrangements, ShardRotationMinutes);
}

REFLECT(FMainStoreData) {
    FIELDS(Shards, CharacterShardNames, CurrencyPackNames, ChestNames, SpecialOfferNames,
           MaxSpecialOfferPurchasesPerPromotion);
}

REFLECT(FArenaStoreData) {
    FIELDS(Shards, GearStock, CharacterShardNames, AvailableGearNames);
}

REFLECT(FTutorialStoreData) {
    FIELDS(TutorialChestNames);
}

REFLECT(FStoreGlobalData) {
    FIELDS(MainStore, ArenaStore, TutorialStore, QuickAccessMainItemNames);
}

REFLECT(FPromotionStoreItemChange) {
    FIELDS(StoreItemName, IsEnabled, AmountChangePercent, AmountChangeFixed);
}

REFLECT(FPromotionTemplateData) {
    FIELDS(StoreChanges);
}

REFLECT(FPromotionTemplate) {
    // Promotion templates are converted from the root of their record, so the nested data level
    // needs this struct around FPromotionTemplateData. FPromotion does the same with server_data.
    FIELDS(data);
}

REFLECT(FPromotionServerData) {
    FIELDS(PromotionTemplateKey, StartTime, EndTime);
}

REFLECT(FPromotion) {
    FIELDS(server_data);
}
