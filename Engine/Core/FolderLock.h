#pragma once

#include <filesystem>
#include <stdexcept>

#include "Core/CoreTypes.h"

/// Another process, or another part of this one, holds the folder.
class FFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds a folder for as long as it lives, so that a second program started on the same folder refuses to share it.
/// The lock is the system's, and goes with the process however it ends.
class FFolderLock {
public:
    /// Throws `FFolderInUse` when the folder is held already, and `std::runtime_error` when it cannot be locked.
    FFolderLock(const std::filesystem::path& Folder, std::string_view LockName);
    ~FFolderLock();
    FFolderLock(const FFolderLock&) = delete;
    FFolderLock& operator=(const FFolderLock&) = delete;

private:
    int m_File = -1;
};
