/*
 * Finds loot tables by key and flattens them into the rewards that they can give or are sure to
 * give. Both queries run through Resolve, which hands one shared FRewardQuery to each reward in
 * turn; a reward that names another table leads back into Resolve.
 */
#include "Catalogue/LootTableLibrary.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "Profile/OnlineGameDataManager.h"

REFLECT(ULootTableLibrary) {}

const FLootTable* ULootTableLibrary::FindLootTable(FName Key) const {
    const UOnlineGameDataManager& GameData = *GetTypedOuter<UTalvornGameInstance>()->m_OnlineGameDataManager;
    return FindBy(GameData.GetLootTables(), &FLootTable::uniqueKey, Key);
}

FResolvedRewards ULootTableLibrary::GetPossibleRewards(const FLootTable& Table, const UCharacterLibrary* Characters,
                                                       const UGearLibrary* Gear, const ULootTableLibrary* LootTables) {
    FRewardQuery Query{Characters, Gear, LootTables};
    Resolve(Table, Query);
    return Query.Found;
}

FResolvedRewards ULootTableLibrary::GetGuaranteedRewards(const FLootTable& Table, const UCharacterLibrary* Characters,
                                                         const UGearLibrary* Gear,
                                                         const ULootTableLibrary* LootTables) {
    FRewardQuery Query{.Characters = Characters, .Gear = Gear, .LootTables = LootTables, .bGuaranteedOnly = true};
    Resolve(Table, Query);
    return Query.Found;
}

void ULootTableLibrary::Resolve(const FLootTable& Table, FRewardQuery& Query) {
    // OpenLootTables holds the tables being resolved right now. If A leads to B and B back to A,
    // the second A ends here instead of recursing forever.
    if (HasElement(Query.OpenLootTables, Table.uniqueKey)) return;

    Query.OpenLootTables.push_back(Table.uniqueKey);
    for (UReward* Reward : Table.Rewards) {
        if (Reward) Reward->Resolve(Query);
    }
    // Once closed, the table may be resolved again from elsewhere in the same query, and its
    // rewards are then listed again.
    Query.OpenLootTables.pop_back();
}
