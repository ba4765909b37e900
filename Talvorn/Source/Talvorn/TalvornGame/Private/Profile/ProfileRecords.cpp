#include "Profile/ProfileRecords.h"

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

bool FGearSlots::Contains(FName GearGuid) const {
    return std::ranges::any_of(std::array{&Equipment, &Head, &Legs, &Torso, &Arms},
                               [&](const FString* Slot) { return EqualsIgnoreCase(*Slot, GearGuid.ToString()); });
}
