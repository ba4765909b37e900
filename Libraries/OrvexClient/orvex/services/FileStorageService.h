#pragma once

#include "orvex/ClientOptions.h"
#include "orvex/filesync/FileStorageSyncTable.h"
#include "orvex/services/Service.h"

namespace orvex {

class FileStorageSyncManager;

/// Keeps local copies of the back end's stored files in step with it.
class FileStorageService final : public Service {
public:
    FileStorageService(Client* client, const FileStorageOptions& options);
    ~FileStorageService() override;

    void get(std::string_view slug, RecordCompletion<FileStorageItem> completion);
    /// Brings the current version of a file into the directory, in ranges of `chunkSize` bytes, resuming what an
    /// earlier sync left. False, with nothing started, for a chunk size of 0, a slug that is under way, or after the
    /// shutdown.
    bool sync(std::string_view slug, std::shared_ptr<apiframework::Directory> directory, std::uint64_t chunkSize,
              FileStorageSyncCompletion completion);

    void update();
    /// Stops the sync; a later `update` calls the function once it has.
    void shutdown(function<void()> onStopped);

private:
    std::unique_ptr<FileStorageSyncManager> manager_;
};

}  // namespace orvex
