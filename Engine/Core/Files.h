#pragma once

#include <filesystem>
#include <optional>

#include "Core/CoreTypes.h"

/// The bytes of a regular file, or nothing when it cannot be read.
std::optional<FString> ReadFile(const std::filesystem::path& Path);

/// What tells that a file was written again or replaced: its times, its size and which file it is. Empty for a file
/// that is not there.
struct FFileStamp {
    int64 Modified = 0;
    int64 Changed = 0;
    int64 Size = 0;
    uint64 Identity = 0;
    bool operator==(const FFileStamp&) const = default;
};
std::optional<FFileStamp> GetFileStamp(const std::filesystem::path& Path);

/// Replaces a file that only its owner may read, making its folder if need be. However the process ends, the file
/// holds either the old bytes or the new ones. A failure is logged.
bool WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes);

/// Whether a name can stand for one file of a folder, and for nothing outside it.
bool IsPlainFileName(std::string_view Name);
