#pragma once

#include <cstdint>
#include <span>

#include "apiframework/Memory.h"

namespace apiframework {

/// An open file. Each operation returns 0 or an error code.
class File {
public:
    explicit File(std::string_view path) : path_(path) {}
    virtual ~File() = default;

    /// Appends.
    virtual int write(std::span<const std::uint8_t> bytes) = 0;
    virtual int close() = 0;

    const string& getPath() const { return path_; }
    /// As of the last `refreshSize`.
    std::uint64_t getSize() const { return size_; }

    int refreshSize() {
        const int error = status();
        return error != 0 ? error : querySize(size_);
    }

protected:
    /// Whether the file can be used at all.
    virtual int status() = 0;
    virtual int querySize(std::uint64_t& size) = 0;

private:
    string path_;
    std::uint64_t size_ = 0;
};

}  // namespace apiframework
