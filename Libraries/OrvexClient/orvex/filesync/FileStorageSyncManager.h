#pragma once

#include "apiframework/AsyncFunction.h"
#include "apiframework/Downloader.h"
#include "orvex/filesync/FileStorageSyncWorker.h"

namespace orvex {

class FileStorageService;

/// Moves each slug through its steps: the requests on the thread that updates the client, the file work on the
/// scheduler's.
class FileStorageSyncManager : public HookAllocated {
public:
    FileStorageSyncManager(Client& client, FileStorageService& service, std::int32_t maxConcurrent);
    /// Waits for the file step under way. No completion is called.
    ~FileStorageSyncManager();

    bool sync(FileStorageSyncRecord record) { return table_->isRunning() && table_->add(std::move(record)); }
    void update();
    /// Ends the sync for the life of the client. A later `update` calls the function, once the worker has stopped.
    void shutdown(function<void()> onStopped);

private:
    void requestItem(const string& slug, const FileDownload& download);
    void onItemResponse(const string& slug, FileDownload download, const std::shared_ptr<FileStorageItem>& item,
                        Request& request);
    void requestChunk(const FileDownload& download);
    void onChunkResponse(const FileDownload& download, apiframework::BaseRequest& request);
    void schedule(const FileDownload& download, function<void(FileStorageSyncWorker&)> step);

    FileStorageService& service_;
    apiframework::Logger& logger_;
    std::weak_ptr<const void> clientLifetime_;
    std::shared_ptr<apiframework::AsyncFunctionScheduler> scheduler_;
    apiframework::Downloader downloader_;
    std::shared_ptr<FileStorageSyncTable> table_;
    function<void()> onStopped_;
};

}  // namespace orvex
