#pragma once

#include <optional>

#include "Core/CoreTypes.h"

// Named blocks of bytes in the user folder. A slot's name is a plain file name.

/// Whatever happens meanwhile, the slot holds its old bytes or the new ones.
bool SaveDataToSlot(std::string_view Slot, std::string_view Bytes);
/// Nothing for a slot that is missing, cut off or otherwise damaged.
std::optional<FString> LoadDataFromSlot(std::string_view Slot);
/// False when there was nothing to delete.
bool DeleteSlot(std::string_view Slot);
