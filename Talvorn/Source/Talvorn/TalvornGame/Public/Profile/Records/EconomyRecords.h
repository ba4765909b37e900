/*
 * Describes what the economy offers and charges: loot, the daily calendar, energy refills, the
 * stores and the promotions that alter them. The stores mostly list names, while stock and restock
 * prices sit in shared shard records. A promotion is split in two: a template holds the item
 * changes, and a scheduled run refers to it by key and adds the start and end times.
 */
#pragma once

#include "OrvexBaseObjectData.h"
#include "Profile/Records/ChanceTables.h"

// UReward needs no declaration here because ChanceTables.h already has one.
class UCurrencyPrice;
class UPrice;

// FRemoteMissionGlobalData fills this with designated initializers, so it must stay an aggregate,
// with no constructor of its own, and CurrencyType must stay declared before Amount. The Invalid
// default keeps an unset record from passing for a real currency.
struct FCurrencyAmount {
    DECLARE_STRUCT(FCurrencyAmount)
    ECurrencyType CurrencyType = ECurrencyType::Invalid;
    int32 Amount = 0;
};

struct FLootTable {
    DECLARE_STRUCT(FLootTable)
    std::vector<TObjectPtr<UReward>> Rewards;
    FName uniqueKey;
};

struct FDailyBonusCalendar {
    DECLARE_STRUCT(FDailyBonusCalendar)
    FString uniqueKey;
    std::vector<TObjectPtr<UReward>> CalendarEntryRewards;
};

struct FEnergyManagerData {
    DECLARE_STRUCT(FEnergyManagerData)
    int32 AccountChargeRate = 0;
    std::vector<int32> MaxEnergyPerAccountLevel;
    std::vector<TObjectPtr<UCurrencyPrice>> RefillCosts;
};

struct FBasicStoreShardData {
    DECLARE_STRUCT(FBasicStoreShardData)
    int32 Stock = 0;
    int32 ShardCountPerStock = 0;
    std::vector<TObjectPtr<UPrice>> RestockCosts;
};

// Adds tier arrangements and rotation to the basic shard record; the arena store uses the basic
// one as it is.
struct FMainStoreShardData : FBasicStoreShardData {
    DECLARE_STRUCT(FMainStoreShardData, FBasicStoreShardData)
    FShardSlotTierArangementChanceTable PossibleStockArrangements;
    int32 ShardRotationMinutes = 0;
};

struct FMainStoreData {
    DECLARE_STRUCT(FMainStoreData)
    FMainStoreShardData Shards;
    std::vector<FName> CharacterShardNames;
    std::vector<FName> CurrencyPackNames;
    std::vector<FName> ChestNames;
    std::vector<FName> SpecialOfferNames;
    int32 MaxSpecialOfferPurchasesPerPromotion = 0;
};

struct FArenaStoreData {
    DECLARE_STRUCT(FArenaStoreData)
    FBasicStoreShardData Shards;
    int32 GearStock = 0;
    std::vector<FName> CharacterShardNames;
    std::vector<FName> AvailableGearNames;
};

struct FTutorialStoreData {
    DECLARE_STRUCT(FTutorialStoreData)
    std::vector<FName> TutorialChestNames;
};

struct FStoreGlobalData {
    DECLARE_STRUCT(FStoreGlobalData)
    FMainStoreData MainStore;
    FArenaStoreData ArenaStore;
    FTutorialStoreData TutorialStore;
    std::vector<FName> QuickAccessMainItemNames;
};

// The defaults change the amount by nothing, but IsEnabled starts false, so a record that sets
// just the amounts still reads as disabled.
struct FPromotionStoreItemChange {
    DECLARE_STRUCT(FPromotionStoreItemChange)
    FName StoreItemName;
    bool IsEnabled = false;
    float AmountChangePercent = 0.0f;
    int32 AmountChangeFixed = 0;
};

struct FPromotionTemplateData {
    DECLARE_STRUCT(FPromotionTemplateData)
    std::vector<FPromotionStoreItemChange> StoreChanges;
};

struct FPromotionTemplate : FOrvexBaseObjectData {
    DECLARE_STRUCT(FPromotionTemplate, FOrvexBaseObjectData)
    FPromotionTemplateData data;
};

// PromotionTemplateKey is the link to the template, so several runs can share one set of store
// changes at different times.
struct FPromotionServerData {
    DECLARE_STRUCT(FPromotionServerData)
    FName PromotionTemplateKey;
    FDateTime StartTime;
    FDateTime EndTime;
};

/// One scheduled run of a promotion template.
struct FPromotion : FOrvexBaseObjectData {
    DECLARE_STRUCT(FPromotion, FOrvexBaseObjectData)
    FPromotionServerData server_data;
};
