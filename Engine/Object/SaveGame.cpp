/*
 * Moves a save object between memory and a named slot by way of JSON.
 */
#include "Object/SaveGame.h"

#include "Core/SaveSlots.h"

REFLECT(USaveGame) {
    ABSTRACT();
}

bool USaveGame::SaveToSlot(std::string_view Slot) const {
    return SaveDataToSlot(Slot, WriteJson(ToJson(*this)));
}

void USaveGame::SaveToSlotInBackground(std::string_view Slot) const {
    // The tree is built here, on the calling thread, before the slot function gets it.
    SaveDataToSlotInBackground(Slot, ToJson(*this));
}

USaveGame* USaveGame::LoadFromSlot(std::string_view Slot) {
    const std::optional<FJsonValue> Saved = ParseJson(LoadDataFromSlot(Slot).value_or(""));
    return Saved ? ObjectFromJson<USaveGame>(*Saved) : nullptr;
}
