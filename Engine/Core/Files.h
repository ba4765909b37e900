#pragma once

#include <filesystem>
#include <optional>

#include "Core/CoreTypes.h"

/// The bytes of a regular file, or nothing when it cannot be read.
std::optional<FString> ReadFile(const std::filesystem::path& Path);

/// Replaces a file that only its owner may read, making its folder if need be. However the process ends, the file
/// holds either the old bytes or the new ones. A failure is logged.
bool WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes);

/// Whether a name can stand for one file of a folder, and for nothing outside it.
bool IsPlainFileName(std::string_view Name);
