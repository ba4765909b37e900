#pragma once

#include "apiframework/Logger.h"
#include "orvex/filesync/FileStorageSyncTable.h"

namespace orvex {

/// The steps of one slug's sync that touch files. Each ends by marking the slug in the table.
class FileStorageSyncWorker {
public:
    using ChunkRequest = std::shared_ptr<apiframework::BaseRequest>;

    FileStorageSyncWorker(std::shared_ptr<FileStorageSyncTable> table, apiframework::Logger& logger,
                          FileDownload download)
        : table_(std::move(table)), logger_(&logger), download_(std::move(download)) {}

    void checkFileStatus();
    void onChunk(const ChunkRequest& request);
    /// The temporary file stays, so that a later sync resumes from it.
    void failChunk(const ChunkRequest& request, std::string_view why);

private:
    void checkDownloadStatus();
    void startWriting(apiframework::Directory::WriteMode mode, std::uint64_t offset);
    /// What is wrong with the reply's Content-Range or its length; empty when nothing is.
    std::string findFault(const apiframework::BaseRequest& request) const;
    void validateDownload();

    void failFile(const string& path, std::string_view why);
    void log(apiframework::LogLevel level, std::string_view text) const;

    std::shared_ptr<FileStorageSyncTable> table_;
    apiframework::Logger* logger_;
    FileDownload download_;
};

}  // namespace orvex
