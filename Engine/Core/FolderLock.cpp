/*
 * Takes an exclusive flock on a file inside the folder and keeps the descriptor open, since
 * closing it releases the lock.
 */
#include "Core/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

FFolderLock::FFolderLock(const std::filesystem::path& Folder, std::string_view LockName) {
    const std::filesystem::path Path = Folder / LockName;
    m_File = ::open(Path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (m_File < 0) throw std::runtime_error(fmt::format("Cannot make {}", Path.string()));
    // LOCK_NB fails at once instead of waiting. A throwing constructor runs no destructor, hence
    // the close by hand.
    if (::flock(m_File, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_File);
        throw FFolderInUse(fmt::format("{} is in use by another run; give each its own folder.", Folder.string()));
    }
}

FFolderLock::~FFolderLock() {
    ::close(m_File);
}
