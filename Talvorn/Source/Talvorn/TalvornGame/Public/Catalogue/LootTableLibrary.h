#pragma once

#include "Catalogue/Rewards.h"

struct FLootTable;

/// Finds the loot tables in the game data of its outer, the game instance, and expands them into rewards.
class ULootTableLibrary : public UObject {
    DECLARE_CLASS(ULootTableLibrary, UObject)
public:
    const FLootTable* FindLootTable(FName Key) const;

    static FResolvedRewards GetPossibleRewards(const FLootTable& Table, const UCharacterLibrary* Characters,
                                               const UGearLibrary* Gear, const ULootTableLibrary* LootTables);
    static FResolvedRewards GetGuaranteedRewards(const FLootTable& Table, const UCharacterLibrary* Characters,
                                                 const UGearLibrary* Gear, const ULootTableLibrary* LootTables);

    /// Adds the table's answer to the query. A table that the query is already expanding adds nothing.
    static void Resolve(const FLootTable& Table, FRewardQuery& Query);
};
