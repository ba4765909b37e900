/*
 * Reads, stamps and replaces files, reporting a file error by an empty result or false. A
 * replacement is written to a temporary file beside the target, flushed, and renamed over it.
 * FFileDescriptor owns each descriptor on the way and closes it at the end of its scope.
 */
#include "Core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "Core/Log.h"

namespace {

class FFileDescriptor {
public:
    explicit FFileDescriptor(int Descriptor) : m_Descriptor(Descriptor) {}
    FFileDescriptor(const FFileDescriptor&) = delete;
    FFileDescriptor& operator=(const FFileDescriptor&) = delete;
    ~FFileDescriptor() {
        if (IsOpen()) ::close(m_Descriptor);
    }

    bool IsOpen() const { return m_Descriptor >= 0; }
    bool Flush() const { return ::fsync(m_Descriptor) == 0; }

    bool Write(std::string_view Bytes) const {
        // One write may take only some of the bytes, or none when a signal interrupts it, so the
        // loop goes on with whatever is left.
        while (!Bytes.empty()) {
            const ssize_t Written = ::write(m_Descriptor, Bytes.data(), Bytes.size());
            if (Written < 0 && errno != EINTR) return false;
            if (Written > 0) Bytes.remove_prefix(Written);
        }
        return true;
    }

private:
    int m_Descriptor;
};

}  // namespace

std::optional<FFileStamp> GetFileStamp(const std::filesystem::path& Path) {
    struct stat Status {};
    if (::stat(Path.c_str(), &Status) != 0) return std::nullopt;
    const auto Nanoseconds = [](const timespec& Time) { return int64(Time.tv_sec) * 1'000'000'000 + Time.tv_nsec; };
    return FFileStamp{Nanoseconds(Status.st_mtim), Nanoseconds(Status.st_ctim), int64(Status.st_size),
                      uint64(Status.st_ino)};
}

std::optional<FString> ReadFile(const std::filesystem::path& Path) {
    std::error_code Error;
    const uintmax_t Size = std::filesystem::file_size(Path, Error);
    if (Error) return std::nullopt;
    FString Bytes(Size, '\0');
    // A file that shrank since its size was taken fails here instead of giving padded bytes. An
    // empty file gives an empty string, not nothing.
    if (!std::ifstream(Path, std::ios::binary).read(Bytes.data(), std::ssize(Bytes))) return std::nullopt;
    return Bytes;
}

bool WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes) {
    std::error_code Ignored;
    std::filesystem::create_directories(Path.parent_path(), Ignored);

    // It lies in the target's own folder because a rename cannot cross file systems. mkostemp
    // replaces the X's in place, and makes the file with mode 0600.
    FString Temporary = Path.string() + ".XXXXXX";
    const FFileDescriptor File(::mkostemp(Temporary.data(), O_CLOEXEC));
    // The flush must come before the rename, or a power cut could leave the new name on bytes that
    // never reached the disk.
    if (!File.IsOpen() || !File.Write(Bytes) || !File.Flush() || ::rename(Temporary.c_str(), Path.c_str()) != 0) {
        LogWarning("Cannot write {}: {}", Path.string(), std::strerror(errno));
        if (File.IsOpen()) ::unlink(Temporary.c_str());
        return false;
    }
    // The new name survives a power cut only once the folder has been flushed too.
    FFileDescriptor(::open(Path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Flush();
    return true;
}

bool IsPlainFileName(std::string_view Name) {
    // Refusing a leading dot rules out "." and ".." along with hidden names. A zero byte would cut
    // the name short in a system call.
    return !Name.empty() && !Name.starts_with('.') && Name.find('/') == Name.npos && Name.find('\0') == Name.npos;
}
