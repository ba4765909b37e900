/*
 * Lists the fields of the chance tables for reflection and holds the arithmetic they share.
 * SumChances and Balance both reach the numbers through the pointers from GetChances, so Balance
 * changes the chances in place.
 */
#include "Profile/Records/ChanceTables.h"

#include "Catalogue/Rewards.h"

REFLECT(FChanceEntry) {
    FIELDS(Chance);
}

REFLECT(FChanceTable) {}

REFLECT(FAmountChance) {
    FIELDS(Amount);
}

REFLECT(FAmountChanceTable) {
    FIELDS(PossibleAmounts);
}

REFLECT(FLootTableCharacterEntry) {
    FIELDS(CharacterName);
}

REFLECT(FCharacterChanceTable) {
    FIELDS(PossibleCharacters);
}

REFLECT(FLootTableGearEntry) {
    FIELDS(GearName);
}

REFLECT(FGearChanceTable) {
    FIELDS(PossibleGear);
}

REFLECT(FShardChanceEntry) {
    FIELDS(CharacterName, MinShardAmount, MaxShardAmount);
}

REFLECT(FShardChanceTable) {
    FIELDS(PossibleShardRewards);
}

REFLECT(FLootTableRewardChanceEntry) {
    FIELDS(Reward);
}

REFLECT(FLootTableRewardChanceTable) {
    FIELDS(PossibleRewards);
}

REFLECT(FShardSlotTierArangement) {
    FIELDS(Slot1, Slot2);
}

REFLECT(FShardSlotTierArangementChanceTable) {
    FIELDS(ChanceTable);
}

float FChanceTable::SumChances() {
    float Sum = 0.0f;
    for (const float* Chance : GetChances()) Sum += *Chance;
    return Sum;
}

// Chances 1 and 3 become 0.25 and 0.75. If the sum is zero or less, four entries get 0.25 each. An
// empty table skips the loop, so its size is never a divisor.
void FChanceTable::Balance() {
    const float Sum = SumChances();
    const std::vector<float*> Chances = GetChances();
    for (float* Chance : Chances) *Chance = Sum > 0.0f ? *Chance / Sum : 1.0f / static_cast<float>(Chances.size());
}
