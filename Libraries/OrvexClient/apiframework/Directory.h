#pragma once

#include "apiframework/File.h"

namespace apiframework {

/// A place for files, supplied by whoever asks for a file sync. Each operation returns 0 or an error code.
class Directory {
public:
    static constexpr int kNoSuchFile = 2;
    enum class WriteMode { Create, Append };

    virtual ~Directory() = default;

    virtual int open(std::string_view name, std::shared_ptr<File>& file) = 0;
    virtual int openForWriting(std::string_view name, WriteMode mode, std::shared_ptr<File>& file) = 0;
    virtual int rename(std::string_view from, std::string_view to) = 0;
    virtual int remove(std::string_view name) = 0;
    /// In the form in which the back end gives its checksums.
    virtual int md5(std::string_view name, string& checksum) = 0;
};

}  // namespace apiframework
