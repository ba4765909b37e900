/*
 * Holds weighted tables of amounts, characters, gear, shards, rewards and store slot tiers, with a
 * chance beside each entry's payload. The entry types differ in size, so the shared base can't
 * store the lists itself. GetChances bridges this by handing out pointers to the chance inside
 * each entry, in list order. Code that knows a table by its base can then read or rescale the
 * weights in place.
 */
#pragma once

#include "GameEnums.h"
#include "Object/Object.h"

class UReward;

// Chance is a weight relative to the rest of its table: 1 and 3 become 0.25 and 0.75 after
// Balance, and two zeros become 0.5 each.
struct FChanceEntry {
    DECLARE_STRUCT(FChanceEntry)
    float Chance = 0.0f;
};

/// Base of the weighted tables in the game data. Only the back end rolls them; the client reads them for previews.
struct FChanceTable {
    DECLARE_STRUCT(FChanceTable)
    virtual ~FChanceTable() = default;

    /// The chance of each entry, in order.
    virtual std::vector<float*> GetChances() { return {}; }

    float SumChances();

    /// Scales the chances so that they add up to one; when none is above zero they are spread evenly.
    void Balance();

protected:
    // The pointers lead into the vector's own storage, so take a fresh list after adding or
    // removing entries. TEntry needs a float named Chance; an empty vector gives an empty list.
    template <typename TEntry>
    static std::vector<float*> ChancesOf(std::vector<TEntry>& Entries) {
        std::vector<float*> Chances;
        // Entry must be a reference: the address of a copy's Chance would dangle once the loop
        // moved on.
        for (TEntry& Entry : Entries) Chances.push_back(&Entry.Chance);
        return Chances;
    }
};

struct FAmountChance : FChanceEntry {
    DECLARE_STRUCT(FAmountChance, FChanceEntry)
    int32 Amount = 0;
};

// Without the GetChances override the base's empty list would apply, and the entries would go
// unseen through FChanceTable.
struct FAmountChanceTable : FChanceTable {
    DECLARE_STRUCT(FAmountChanceTable, FChanceTable)
    std::vector<FAmountChance> PossibleAmounts;

    std::vector<float*> GetChances() override { return ChancesOf(PossibleAmounts); }
};

struct FLootTableCharacterEntry : FChanceEntry {
    DECLARE_STRUCT(FLootTableCharacterEntry, FChanceEntry)
    FName CharacterName;
};

struct FCharacterChanceTable : FChanceTable {
    DECLARE_STRUCT(FCharacterChanceTable, FChanceTable)
    std::vector<FLootTableCharacterEntry> PossibleCharacters;

    std::vector<float*> GetChances() override { return ChancesOf(PossibleCharacters); }
};

struct FLootTableGearEntry : FChanceEntry {
    DECLARE_STRUCT(FLootTableGearEntry, FChanceEntry)
    FName GearName;
};

struct FGearChanceTable : FChanceTable {
    DECLARE_STRUCT(FGearChanceTable, FChanceTable)
    std::vector<FLootTableGearEntry> PossibleGear;

    std::vector<float*> GetChances() override { return ChancesOf(PossibleGear); }
};

struct FShardChanceEntry : FChanceEntry {
    DECLARE_STRUCT(FShardChanceEntry, FChanceEntry)
    FName CharacterName;
    int32 MinShardAmount = 0;
    int32 MaxShardAmount = 0;
};

struct FShardChanceTable : FChanceTable {
    DECLARE_STRUCT(FShardChanceTable, FChanceTable)
    std::vector<FShardChanceEntry> PossibleShardRewards;

    std::vector<float*> GetChances() override { return ChancesOf(PossibleShardRewards); }
};

struct FLootTableRewardChanceEntry : FChanceEntry {
    DECLARE_STRUCT(FLootTableRewardChanceEntry, FChanceEntry)
    TObjectPtr<UReward> Reward;
};

struct FLootTableRewardChanceTable : FChanceTable {
    DECLARE_STRUCT(FLootTableRewardChanceTable, FChanceTable)
    std::vector<FLootTableRewardChanceEntry> PossibleRewards;

    std::vector<float*> GetChances() override { return ChancesOf(PossibleRewards); }
};

// One chance covers both slots, so their tiers are weighted as a pair: Silver with Gold is a
// different entry from Gold with Silver.
struct FShardSlotTierArangement : FChanceEntry {
    DECLARE_STRUCT(FShardSlotTierArangement, FChanceEntry)
    ECharacterCardTiers Slot1 = ECharacterCardTiers::Silver;
    ECharacterCardTiers Slot2 = ECharacterCardTiers::Silver;
};

/// Which card tiers the main store's shard slots are stocked with.
struct FShardSlotTierArangementChanceTable : FChanceTable {
    DECLARE_STRUCT(FShardSlotTierArangementChanceTable, FChanceTable)
    std::vector<FShardSlotTierArangement> ChanceTable;

    std::vector<float*> GetChances() override { return ChancesOf(ChanceTable); }
};
