#include "Rules/MissionSlots.h"

namespace {

constexpr int64 LastSlotOpensAtLevel = 5;

}  // namespace

FJsonObject EmptyMissionSlot() {
    return {{"CharacterID", ""}, {"MissionID", ""}, {"Locked", false}};
}

bool IsOperationUnderWay(FCall& Call, const FDocument& Slot) {
    return !Slot["MissionID"].Text().empty() && Call.Now < Slot["EndTime"].Date();
}

bool IsAwayOnOperation(FCall& Call, const FString& Id) {
    for (const FDocument& Slot : MissionSlots(Call).Children()) {
        if (Slot["CharacterID"].Text() == Id && (Slot["Locked"].Bool() || IsOperationUnderWay(Call, Slot))) return true;
    }
    return false;
}

FDocument MissionSlots(FCall& Call) {
    const FDocument Slots = Call.Profile()["remoteMissionData"]["MissionSlots"];
    const int64 MaxSlots = Call.Data("GameData.Global")["RemoteMissionData"]["MaxSlots"].AsInteger();
    for (int64 Slot = 0; Slot < MaxSlots; ++Slot) {
        if (!Slots[size_t(Slot)].Exists()) Slots[size_t(Slot)] = EmptyMissionSlot();
        Slots[size_t(Slot)]["Locked"] =
            Slot == MaxSlots - 1 && Call.Profile()["accountLevel"].Int() < LastSlotOpensAtLevel;
    }
    return Slots;
}
