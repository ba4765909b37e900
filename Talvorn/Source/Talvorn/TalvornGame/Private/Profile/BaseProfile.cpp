/*
 * Reads typed values out of a profile's data on each call and stores none of them. Equipped gear
 * is reached in two steps: the character record holds a GUID for each slot, and FindGearRecord
 * looks that GUID up in the gear collection. A caller that needs to tell a missing record from a
 * default one has to pass bFound.
 */
#include "Profile/BaseProfile.h"

#include "Core/Strings.h"
#include "Profile/OrvexStructConversion.h"

REFLECT(UBaseProfile) {
    CONFIG("Game");
    FUNCTIONS(GetAvatar, GetDisplayName, GetGearCollection, GetEquippedGear);
}

REFLECT(UOnlineProfile) {}
REFLECT(UArenaSeasonParticipantObject) {}

namespace {

constexpr std::string_view GearPath = "collection.gearArr";

}  // namespace

TAssetPtr<UTexture2D> UBaseProfile::GetAvatar() const {
    return FOrvexValueUtils::GetString(GetServerData(), "avatar");
}

FString UBaseProfile::GetDisplayName() const {
    return FOrvexValueUtils::GetString(GetData(), "displayName");
}

std::vector<FName> UBaseProfile::GetMultiplayerTeam() const {
    return FOrvexValueUtils::GetNameArray(GetServerData(), "teamSets.Multiplayer");
}

FString UBaseProfile::GetArenaSegmentID() const {
    return FOrvexValueUtils::GetString(GetServerData(), "arenaSegmentID");
}

FCharacterRecord UBaseProfile::GetCharacterRecord(FName CharacterId, bool* bFound) const {
    // The character's id is the last part of the path, so characterArr is read by key and not by
    // position.
    const FString Path = "collection.characterArr." + CharacterId.ToString();
    return ConvertOrvexFieldToStruct<FCharacterRecord>(GetServerData(), Path, bFound);
}

std::vector<FGearRecord> UBaseProfile::GetGearCollection() const {
    return ConvertOrvexFieldToStructArray<FGearRecord>(GetServerData(), GearPath);
}

std::vector<FGearRecord> UBaseProfile::GetEquippedGear(FName CharacterId) const {
    const FGearSlots Slots = GetCharacterRecord(CharacterId).gearSlots;
    std::vector<FGearRecord> Equipped;
    // Slots are visited in enum order, and one without matching gear leaves no gap, so an index in
    // the result does not tell the slot.
    for (int32 Slot = 0; Slot < NumGearSlots; ++Slot) {
        bool bFound = false;
        FGearRecord Gear = FindGearRecord(Slots.GetGuid(EGearSlotType(Slot)), &bFound);
        if (bFound) Equipped.push_back(std::move(Gear));
    }
    return Equipped;
}

FGearRecord UBaseProfile::GetEquippedGearInSlot(FName CharacterId, EGearSlotType Slot, bool* bFound) const {
    return FindGearRecord(GetCharacterRecord(CharacterId).gearSlots.GetGuid(Slot), bFound);
}

FGearRecord UBaseProfile::FindGearRecord(const FString& GearGuid, bool* bFound) const {
    // Clearing the flag first makes both ways of finding nothing report false. The pointer itself
    // may be null.
    if (bFound) *bFound = false;
    // An empty GUID must stop here, or it would match an entry whose own GUID reads as empty.
    if (GearGuid.empty()) return {};

    apiframework::List* Collection = FOrvexValueUtils::GetList(GetServerData(), GearPath);
    for (int32 Index = 0; Index < FOrvexValueUtils::ListNum(Collection); ++Index) {
        const orvex::ValueView Entry = FOrvexValueUtils::ListGet(Collection, Index);
        // GUIDs are compared without regard to case. The first match wins, and only that entry is
        // converted to a record.
        if (!EqualsIgnoreCase(FOrvexValueUtils::GetString(Entry, "GUID"), GearGuid)) continue;
        if (bFound) *bFound = true;
        return ConvertOrvexValueToStruct<FGearRecord>(Entry);
    }
    return {};
}

int32 UArenaSeasonParticipantObject::GetArenaRating() const {
    return FOrvexValueUtils::GetInt(GetData(), "arenaRating");
}
