#pragma once

#include <optional>

#include "Core/CoreTypes.h"
#include "Core/Json.h"

// Named blocks of bytes in the user folder. A slot's name is a plain file name.

/// Whatever happens meanwhile, the slot holds its old bytes or the new ones.
bool SaveDataToSlot(std::string_view Slot, std::string_view Bytes);
/// The same on a thread of its own, for a large slot that the caller need not wait for; a failure is only logged.
/// Slots are written in the order given, and every other function here first waits for what is still to be written.
void SaveDataToSlotInBackground(std::string_view Slot, FJsonValue Tree);
/// Waits until everything given to `SaveDataToSlotInBackground` has been written.
void FinishSavingSlots();
/// Nothing for a slot that is missing, cut off or otherwise damaged.
std::optional<FString> LoadDataFromSlot(std::string_view Slot);
/// False when there was nothing to delete.
bool DeleteSlot(std::string_view Slot);
