/*
 * Keeps the operation slots in the player's profile in step with the game data and account level,
 * by refreshing them each time MissionSlots reads them.
 */
#include "Rules/MissionSlots.h"

FJsonObject EmptyMissionSlot() {
    return {{"CharacterID", ""}, {"MissionID", ""}, {"Locked", false}};
}

bool IsOperationUnderWay(FCall& Call, const FDocument& Slot) {
    return !Slot["MissionID"].Text().empty() && Call.Now < Slot["EndTime"].Date();
}

bool IsAwayOnOperation(FCall& Call, const FString& Id) {
    for (const FDocument& Slot : MissionSlots(Call).Children()) {
        // A locked slot holds its character whatever its end time says.
        if (Slot["CharacterID"].Text() == Id && (Slot["Locked"].Bool() || IsOperationUnderWay(Call, Slot))) return true;
    }
    return false;
}

FDocument MissionSlots(FCall& Call) {
    const FDocument Slots = Call.Profile()["remoteMissionData"]["MissionSlots"];
    const FJsonValue& Rules = Call.Data("GameData.Global")["RemoteMissionData"];
    const int64 MaxSlots = Rules["MaxSlots"].AsInteger();
    const FJsonArray& OpensAt = Rules["SlotUnlockLevels"].AsArray();
    for (int64 Slot = 0; Slot < MaxSlots; ++Slot) {
        if (!Slots[size_t(Slot)].Exists()) Slots[size_t(Slot)] = EmptyMissionSlot();
        // A slot past the end of the level list needs level 0. With levels {1, 10} and three
        // slots, the third is open at once.
        const int64 Level = size_t(Slot) < OpensAt.size() ? OpensAt[size_t(Slot)].AsInteger() : 0;
        Slots[size_t(Slot)]["Locked"] = Call.Profile()["accountLevel"].Int() < Level;
    }
    return Slots;
}
