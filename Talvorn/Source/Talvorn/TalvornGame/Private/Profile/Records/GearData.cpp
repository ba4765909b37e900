/*
 * Lists for reflection the fields of the gear records: single pieces, the global gear rules with
 * their values per rarity, and the gear sets of AI opponents.
 */
#include "Profile/Records/GearData.h"

#include "Effects/CharacterEffectDefinition.h"

REFLECT(UGearBaseStats) {
    FIELDS(uniqueKey, characterName, coreEffects, gearSlot, rarity, UIData);
}

REFLECT(FGearPointsData) {
    FIELDS(Common, Rare, Epic, Legendary);
}

REFLECT(FModMaterialChanceData) {
    FIELDS(Common, Rare, Epic, Legendary);
}

REFLECT(FRandomGearEffects) {
    FIELDS(Common, Rare, Epic, Legendary);
}

REFLECT(FGearData) {
    FIELDS(MaxGearLevel, GearPointsNeededToLevelUp, IdenticalGearFeedMultiplier, ChanceForModMaterial,
           ExcessGearPointConversionFactor, GearBreakdownCostBaseline, RerollCost, RandomGearEffects,
           LevelsWhereRandomEffectsAreAdded);
}

REFLECT(FAIGearRecord) {
    FIELDS(gearName, randomEffectNames, level);
}

REFLECT(FAIGearSetData) {
    FIELDS(slots);
}

REFLECT(FAIGearSet) {
    // The sets are converted from the record's root, hence this outer level around the slots.
    FIELDS(data);
}
