#pragma once

#include <optional>

#include "Core/CoreTypes.h"

// Small texts that outlive the process, such as the device's sign-in. Each store is a file in the user folder that only
// its owner can read, and is empty when it cannot be read.

std::optional<FString> GetStoredValue(std::string_view Store, std::string_view Section, std::string_view Key);
bool SetStoredValue(std::string_view Store, std::string_view Section, std::string_view Key, std::string_view Value);
/// False when there was nothing to delete.
bool DeleteStoredValue(std::string_view Store, std::string_view Section, std::string_view Key);
