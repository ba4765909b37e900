/*
 * Lists the fields of the profile's record types for reflection; PlayerProfile.cpp converts stored
 * data into several of them. The only logic is in FGearSlots, which finds the gear in a slot and
 * tells whether a piece is worn at all.
 */
#include "Profile/ProfileRecords.h"

#include "Core/Containers.h"
#include "Core/Strings.h"

REFLECT(FGearSlots) {
    FIELDS(Equipment, Head, Legs, Torso, Arms);
}

REFLECT(FTalentSlot) {
    FIELDS(purchased, talentID, rarity);
}

REFLECT(FCharacterRecord) {
    FIELDS(ID, level, curXP, starRating, shards, gearSlots, talentSlots, lastTwoTalentRerollUTCDays, specialLevels,
           pipRefillsPurchasedToday, mpPipCount);
}

REFLECT(FGearRecord) {
    FIELDS(GUID, ID, level, points, randomEffectNames, New);
}

REFLECT(FStoreChestRecord) {
    FIELDS(itemID, nextAvailabilityTime);
}

REFLECT(FStoreRestockRecord) {
    FIELDS(lastRestockTime, numTimesRestockedInPeriod, lastShardRotationTime, availableShards);
}

REFLECT(FTimedCurrencyPackRecord) {
    FIELDS(itemID, startDate, expirationDate);
}

REFLECT(FTalentReroll) {
    FIELDS(characterID, slotIndex, talentID, rarity);
}

REFLECT(FDailyRecord) {
    FIELDS(date, endsAt, calendarRewardsClaimed, timedCurrencyPacksClaimed, numTimesEnergyRefilled, leagueCheckedIn);
}

REFLECT(FDailyRecordSet) {
    FIELDS(records);
}

REFLECT(FPlayerFTUEProgress) {
    FIELDS(tutorialIndex, bCompleted, completedTutorials);
}

FString FGearSlots::GetGuid(EGearSlotType Slot) const {
    // EGearSlotType is the index, so the array must follow the order of its enumerators. That
    // order differs from the one in FIELDS, and swapping entries would return another slot's gear.
    return ValueAt(std::array{Head, Torso, Legs, Arms, Equipment}, Slot);
}

bool FGearSlots::Contains(FName GearGuid) const {
    // Compares without regard to case, and goes through pointers so that the five strings are not
    // copied.
    return std::ranges::any_of(std::array{&Equipment, &Head, &Legs, &Torso, &Arms},
                               [&](const FString* Slot) { return EqualsIgnoreCase(*Slot, GearGuid.ToString()); });
}
